// The filter tree, the coverage bound, the family's class and the collection commands.
#include "catalogue/FilterPanel.h"
#include "platform/LanguageCoverage.h"
#include "session/Session.h"
#include "widgets/SpinEdit.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Turns ticks in a tree into a FontFilter and back, and keeps the user's class choices and named
// collections in one store. Ticks are the filter's only record, apart from the coverage bound and
// heldFamilies, so filter() reads the widgets afresh on each call. Changes are announced by
// filterChanged(), while code that rewrites many boxes blocks the tree's signals and announces
// once. Changes to the store go through saveStore(), followed by refreshCollections() where the
// list of collections is affected. The language rows are filled in when the index reports that it
// is ready.
enum Kind { Languages, Classes, Formats, Variable, Installed, State };
// What a box stands for: a language tag, the number of a class or format, or a bool for the last
// three kinds. filter() and setFilter() convert it back according to the kind.
constexpr int kValueRole = Qt::UserRole;

// Indexed by the number of the FaceClass, so the order must follow that enum. The macro only marks
// the text for translation; tr() looks it up when it is shown, in the context named here, which
// must stay the class's name.
const char* const kClassNames[kFaceClassCount] = {
    QT_TRANSLATE_NOOP("FilterPanel", "Unclassified"), QT_TRANSLATE_NOOP("FilterPanel", "Serif"),
    QT_TRANSLATE_NOOP("FilterPanel", "Sans serif"),   QT_TRANSLATE_NOOP("FilterPanel", "Slab serif"),
    QT_TRANSLATE_NOOP("FilterPanel", "Monospace"),    QT_TRANSLATE_NOOP("FilterPanel", "Script"),
    QT_TRANSLATE_NOOP("FilterPanel", "Display"),      QT_TRANSLATE_NOOP("FilterPanel", "Symbol"),
};
// Indexed by the number of the FaceFormat in the same way. Entry 0 gets no box, as buildKinds()
// starts from 1.
const char* const kFormatNames[kFaceFormatCount] = {
    QT_TRANSLATE_NOOP("FilterPanel", "Other"),        QT_TRANSLATE_NOOP("FilterPanel", "TrueType"),
    QT_TRANSLATE_NOOP("FilterPanel", "OpenType/CFF"), QT_TRANSLATE_NOOP("FilterPanel", "Type 1"),
    QT_TRANSLATE_NOOP("FilterPanel", "Bitmap"),
};

// The item joins the tree as it is made, so setting its state and data makes the tree send
// itemChanged; callers that run after the constructor's connections need to block that.
QTreeWidgetItem* tickable(QTreeWidgetItem* parent, const QString& text, const QVariant& value)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, kValueRole, value);
    return item;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}

FilterPanel::FilterPanel(Session& session_, QWidget* parent) : QFrame(parent), session(session_)
{
    setObjectName("filterPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    lblIndexStatus = label("lblIndexStatus", tr("Filters wait for the font index"), this);
    lblIndexStatus->setWordWrap(true);
    column->addWidget(boldLabel("lblFilters", tr("Filters"), this));
    column->addWidget(lblIndexStatus);
    treFilters = new QTreeWidget(this);
    treFilters->setObjectName("treFilters");
    treFilters->setAccessibleName(tr("Filters"));
    treFilters->setHeaderHidden(true);
    column->addWidget(treFilters, 1);
    // Run before itemChanged is connected, so making the boxes does not announce a filter.
    buildKinds();

    auto* coverageRow = new QHBoxLayout;
    auto* coverageCaption = label("lblCoverage", tr("Least coverage, %:"), this);
    spnCoverage = numberBox("spnCoverage", coverageCaption, 50, 100, 90, this);
    coverageRow->addWidget(coverageCaption);
    coverageRow->addWidget(spnCoverage);
    column->addLayout(coverageRow);

    auto* classCaption = label("lblFamilyClass", tr("This family's class:"), this);
    cboFamilyClass = new QComboBox(this);
    cboFamilyClass->setObjectName("cboFamilyClass");
    classCaption->setBuddy(cboFamilyClass);
    column->addWidget(classCaption);
    column->addWidget(cboFamilyClass);

    auto* collectionCaption = label("lblCollections", tr("Collection:"), this);
    cboCollections = new QComboBox(this);
    cboCollections->setObjectName("cboCollections");
    collectionCaption->setBuddy(cboCollections);
    edtCollectionName = new QLineEdit(this);
    edtCollectionName->setObjectName("edtCollectionName");
    edtCollectionName->setAccessibleName(tr("Name of the collection to save"));
    edtCollectionName->setPlaceholderText(tr("Name to save under"));
    cmdSaveFilter = button("cmdSaveFilter", tr("Save Filter"), this);
    cmdHoldChosen = button("cmdHoldChosen", tr("Save Chosen"), this);
    cmdDeleteCollection = button("cmdDeleteCollection", tr("Delete"), this);
    cmdSelectMatching = button("cmdSelectMatching", tr("Select Matching"), this);
    cmdExportCollections = button("cmdExportCollections", tr("Export..."), this);
    cmdImportCollections = button("cmdImportCollections", tr("Import..."), this);
    column->addWidget(collectionCaption);
    column->addWidget(cboCollections);
    column->addWidget(edtCollectionName);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(cmdSaveFilter);
    saveRow->addWidget(cmdHoldChosen);
    column->addLayout(saveRow);
    auto* useRow = new QHBoxLayout;
    useRow->addWidget(cmdSelectMatching);
    useRow->addWidget(cmdDeleteCollection);
    column->addLayout(useRow);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(cmdExportCollections);
    fileRow->addWidget(cmdImportCollections);
    column->addLayout(fileRow);

    connect(treFilters, &QTreeWidget::itemChanged, this, [this] { emit filterChanged(); });
    // The bound counts only together with languages, so moving it with no language ticked
    // announces nothing.
    connect(spnCoverage, &SpinEdit::changed, this, [this] {
        if (!filter().languages.isEmpty())
            emit filterChanged();
    });
    // `activated` comes only from a choice by the user, so rows set in code by showFamily() or
    // refreshCollections() do not come back as choices.
    connect(cboFamilyClass, &QComboBox::activated, this, &FilterPanel::chooseFamilyClass);
    // Row 0 is passed as an empty name and not by its caption, which is translated text and no
    // collection's name.
    connect(cboCollections, &QComboBox::activated, this,
            [this](int row) { chooseCollection(row == 0 ? QString() : cboCollections->itemText(row)); });
    connect(cmdSaveFilter, &QPushButton::clicked, this, &FilterPanel::saveFilterCollection);
    connect(cmdHoldChosen, &QPushButton::clicked, this, &FilterPanel::holdChosenClicked);
    connect(cmdDeleteCollection, &QPushButton::clicked, this, &FilterPanel::deleteCollection);
    connect(cmdSelectMatching, &QPushButton::clicked, this, &FilterPanel::selectMatchingClicked);
    connect(cmdExportCollections, &QPushButton::clicked, this, &FilterPanel::exportCollections);
    connect(cmdImportCollections, &QPushButton::clicked, this, &FilterPanel::importCollections);
    connect(&session.index, &FontIndex::progress, this, [this](int done, int total) {
        lblIndexStatus->setText(tr("Indexing the fonts: %1 of %2 files").arg(done).arg(total));
    });
    // The order matters: the languages are filled first because ticks on languages the index no
    // longer has disappear there, and filter() is then asked for what is left. fillLanguages() is
    // silent, so the signal has to be sent here. The family is shown again because its found class
    // comes from the index.
    connect(&session.index, &FontIndex::ready, this, [this] {
        lblIndexStatus->setText(tr("%n faces indexed", nullptr, int(session.index.faces().size())));
        fillLanguages();
        showFamily(currentFamily);
        if (!filter().isEmpty())
            emit filterChanged();
    });
    refreshCollections();
}

void FilterPanel::buildKinds()
{
    // In the order of Kind, because kindItem() uses the enumerator as the row number. A new kind
    // has to go in the same place in both.
    const QString kinds[] = {tr("Languages"), tr("Class"), tr("Format"), tr("Variable"), tr("Installed"), tr("State")};
    for (const QString& kind : kinds)
        new QTreeWidgetItem(treFilters, {kind});
    // Starts at 1: class 0 is the unclassified one and is not offered as a filter.
    for (int c = 1; c < kFaceClassCount; ++c)
        tickable(kindItem(Classes), tr(kClassNames[c]), c);
    for (int f = 1; f < kFaceFormatCount; ++f)
        tickable(kindItem(Formats), tr(kFormatNames[f]), f);
    tickable(kindItem(Variable), tr("Variable"), true);
    tickable(kindItem(Variable), tr("Not variable"), false);
    // The value answers "installed for this user?", so the system's fonts carry false.
    tickable(kindItem(Installed), tr("For every user (system)"), false);
    tickable(kindItem(Installed), tr("For this user"), true);
    // The value answers "switched off?", so the box for fonts that are on carries false.
    tickable(kindItem(State), tr("Switched on"), false);
    tickable(kindItem(State), tr("Switched off"), true);
}

QTreeWidgetItem* FilterPanel::kindItem(int kind) const
{
    return treFilters->topLevelItem(kind);
}

void FilterPanel::fillLanguages()
{
    // Each box made below would otherwise send itemChanged, and so a filterChanged of its own.
    const QSignalBlocker quiet(treFilters);
    QTreeWidgetItem* languages = kindItem(Languages);
    // Ticks are remembered by tag before the rows are deleted, since the row numbers may differ
    // afterwards. A ticked language that the index no longer lists is dropped.
    QStringList ticked;
    for (int i = 0; i < languages->childCount(); ++i)
        if (languages->child(i)->checkState(0) == Qt::Checked)
            ticked << languages->child(i)->data(0, kValueRole).toString();
    // takeChildren() hands the items over to the caller, so they must be deleted here.
    qDeleteAll(languages->takeChildren());
    QList<std::pair<QString, QString>> named;
    for (const QString& tag : session.index.languages())
        named.append({languageName(tag), tag});
    // Sorted by the name shown, by the rules of the user's locale; the tag only travels along as
    // the value.
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    for (const auto& [name, tag] : named)
        tickable(languages, name, tag)->setCheckState(0, ticked.contains(tag) ? Qt::Checked : Qt::Unchecked);
}

// Each kind's ticks are gathered in a list of their own, and a kind without ticks leaves its list
// empty. With both "Variable" and "Not variable" ticked, `variable` holds true and false.
FontFilter FilterPanel::filter() const
{
    FontFilter filter;
    filter.minimumCoverage = spnCoverage->value();
    // Held families have no boxes, so they are carried over from the last setFilter(), the only
    // place that sets them.
    filter.families = heldFamilies;
    for (int kind = Languages; kind <= State; ++kind) {
        QTreeWidgetItem* parent = kindItem(kind);
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->checkState(0) != Qt::Checked)
                continue;
            const QVariant value = parent->child(i)->data(0, kValueRole);
            switch (kind) {
            case Languages:
                filter.languages << value.toString();
                break;
            case Classes:
                filter.classes << FaceClass(value.toInt());
                break;
            case Formats:
                filter.formats << FaceFormat(value.toInt());
                break;
            case Variable:
                filter.variable << value.toBool();
                break;
            case Installed:
                filter.userInstalled << value.toBool();
                break;
            // Only State is left here; a kind added to the enum needs a case of its own, or its
            // values would land in switchedOff.
            default:
                filter.switchedOff << value.toBool();
            }
        }
    }
    return filter;
}

void FilterPanel::setFilter(const FontFilter& wanted)
{
    {
        // Both widgets are quiet until the end of this block, so listeners hear of the whole
        // filter once and not of each box while it is half set.
        const QSignalBlocker quiet(treFilters);
        const QSignalBlocker quietCoverage(spnCoverage);
        spnCoverage->setValue(wanted.minimumCoverage);
        heldFamilies = wanted.families;
        for (int kind = Languages; kind <= State; ++kind) {
            QTreeWidgetItem* parent = kindItem(kind);
            for (int i = 0; i < parent->childCount(); ++i) {
                const QVariant value = parent->child(i)->data(0, kValueRole);
                // Every box is set, on or off, so nothing of the previous filter remains. With
                // `formats` holding only format 1, the "TrueType" box is ticked and the other
                // formats are cleared.
                const bool on = kind == Languages   ? wanted.languages.contains(value.toString())
                                : kind == Classes   ? wanted.classes.contains(FaceClass(value.toInt()))
                                : kind == Formats   ? wanted.formats.contains(FaceFormat(value.toInt()))
                                : kind == Variable  ? wanted.variable.contains(value.toBool())
                                : kind == Installed ? wanted.userInstalled.contains(value.toBool())
                                                    : wanted.switchedOff.contains(value.toBool());
                parent->child(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    emit filterChanged();
}

// Fills the class box so that the row number is the class number: row 0 is "As found" and rows
// from 1 on follow FaceClass. chooseFamilyClass() turns the row straight back into a class, so no
// row may be put in between. An empty family leaves the box empty and disabled.
void FilterPanel::showFamily(const QString& family)
{
    currentFamily = family;
    const QSignalBlocker quiet(cboFamilyClass);
    cboFamilyClass->clear();
    cboFamilyClass->setEnabled(!family.isEmpty());
    if (family.isEmpty())
        return;
    // The first face with a known class speaks for the family; if there is none, the row reads "As
    // found: Unclassified".
    FaceClass found = FaceClass::Unknown;
    for (const IndexedFace* face : session.index.facesOf(family))
        if (face->faceClass != FaceClass::Unknown) {
            found = face->faceClass;
            break;
        }
    cboFamilyClass->addItem(tr("As found: %1").arg(tr(kClassNames[int(found)])));
    for (int c = 1; c < kFaceClassCount; ++c)
        cboFamilyClass->addItem(tr(kClassNames[c]));
    // Choices are kept under the case-folded name, so "DejaVu Sans" and "dejavu sans" share one.
    // Every use of classChoices must fold the name alike.
    const auto chosen = store.classChoices.constFind(family.toCaseFolded());
    cboFamilyClass->setCurrentIndex(chosen == store.classChoices.cend() ? 0 : int(*chosen));
}

void FilterPanel::chooseFamilyClass(int row)
{
    if (currentFamily.isEmpty())
        return;
    // Going back to "As found" removes the entry instead of storing class 0, so the family follows
    // the index again.
    if (row <= 0)
        store.classChoices.remove(currentFamily.toCaseFolded());
    else
        store.classChoices.insert(currentFamily.toCaseFolded(), FaceClass(row));
    saveStore();
    // A new class can change what matches only while a class is ticked.
    if (!filter().classes.isEmpty())
        emit filterChanged();
}

void FilterPanel::saveStore()
{
    // Without a face index there is no file to write to, and the store lives only as long as the
    // panel.
    if (!session.platform.faceIndex)
        return;
    QString error;
    if (!store.save(session.platform.faceIndex->collectionsFile(), &error))
        session.platform.dialogs->messageDlg(error, MsgType::Error, MsgButtons::Ok);
}

// Loads the store from its file before listing it, so a change in memory must be saved first or
// the older contents of the file are read back.
void FilterPanel::refreshCollections()
{
    if (session.platform.faceIndex) {
        QString error;
        if (!store.load(session.platform.faceIndex->collectionsFile(), &error))
            session.platform.dialogs->messageDlg(error, MsgType::Error, MsgButtons::Ok);
    }
    const QSignalBlocker quiet(cboCollections);
    // Read before clear() empties the box; the row is found again by name because its number may
    // have moved.
    const QString shown = cboCollections->currentText();
    cboCollections->clear();
    cboCollections->addItem(tr("(every font)"));
    for (const Collection& collection : std::as_const(store.collections))
        cboCollections->addItem(collection.name);
    // findText() gives -1 for a collection that is gone, which becomes row 0, every font.
    cboCollections->setCurrentIndex(qMax(0, cboCollections->findText(shown)));
}

void FilterPanel::saveFilterCollection()
{
    const QString name = edtCollectionName->text().trimmed();
    if (name.isEmpty()) {
        session.platform.dialogs->messageDlg(tr("Type a name for the collection first."), MsgType::Information,
                                             MsgButtons::Ok);
        return;
    }
    FontFilter ticked = filter();
    // Only the ticks and the coverage bound are saved here; a list of held families is kept by
    // holdFamilies() instead.
    ticked.families.clear();
    store.put({name, ticked});
    saveStore();
    refreshCollections();
    cboCollections->setCurrentIndex(cboCollections->findText(name));
}

// Saves a collection that is a plain list of families: the rest of its filter stays at the
// defaults, whatever is ticked at the moment.
void FilterPanel::holdFamilies(const QStringList& families)
{
    const QString name = edtCollectionName->text().trimmed();
    if (name.isEmpty() || families.isEmpty()) {
        session.platform.dialogs->messageDlg(tr("Type a name and select the fonts to keep in the collection first."),
                                             MsgType::Information, MsgButtons::Ok);
        return;
    }
    FontFilter held;
    held.families = families;
    store.put({name, held});
    saveStore();
    refreshCollections();
    cboCollections->setCurrentIndex(cboCollections->findText(name));
}

void FilterPanel::chooseCollection(const QString& name)
{
    const Collection* collection = store.find(name);
    // An empty or unknown name gives the default filter, which clears the ticks and the held
    // families.
    setFilter(collection ? collection->filter : FontFilter{});
}

void FilterPanel::deleteCollection()
{
    const int row = cboCollections->currentIndex();
    // Row 0 is "(every font)" and -1 means no row; neither is a collection that can be deleted.
    if (row <= 0)
        return;
    store.remove(cboCollections->itemText(row));
    saveStore();
    refreshCollections();
    cboCollections->setCurrentIndex(0);
    // The deleted collection's filter may still be in force, so it is lifted as well.
    setFilter({});
}

void FilterPanel::exportCollections()
{
    Dialogs& dialogs = *session.platform.dialogs;
    const QString path =
        dialogs.chooseFileToSave(tr("Export Collections"), tr("Collections.json"), tr("Collections (*.json)"));
    // An empty path means that no file was chosen, which ends the command without a message.
    if (path.isEmpty())
        return;
    QString error;
    if (!store.exportTo(path, &error))
        dialogs.messageDlg(error, MsgType::Error, MsgButtons::Ok);
}

void FilterPanel::importCollections()
{
    Dialogs& dialogs = *session.platform.dialogs;
    const QString path = dialogs.chooseFileToOpen(tr("Import Collections"), tr("Collections (*.json)"));
    if (path.isEmpty())
        return;
    QString error;
    // A failed import returns before saveStore(), so the collections file is not rewritten.
    if (!store.importFrom(path, &error)) {
        dialogs.messageDlg(error, MsgType::Error, MsgButtons::Ok);
        return;
    }
    // Saved before the refresh, which reads the file again and would otherwise lose what was just
    // imported. The ticks are left as they are.
    saveStore();
    refreshCollections();
}
