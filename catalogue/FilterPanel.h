// FilterPanel, beside the Main page's font list: the filters, the current family's class, and the collections.
#pragma once
#include "session/Collections.h"
#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class SpinEdit;
struct Session;

// Ticked values of one kind widen the list (OR); ticks in two kinds narrow it (AND). The
// panel keeps the user's collections and family classes in their file and says why when
// it cannot.
class FilterPanel : public QFrame {
    Q_OBJECT
public:
    FilterPanel(Session& session, QWidget* parent);

    QLabel* lblIndexStatus = nullptr;
    QTreeWidget* treFilters = nullptr;
    SpinEdit* spnCoverage = nullptr;
    QComboBox* cboFamilyClass = nullptr;
    QComboBox* cboCollections = nullptr;
    QLineEdit* edtCollectionName = nullptr;
    QPushButton* cmdSaveFilter = nullptr;
    QPushButton* cmdHoldChosen = nullptr;
    QPushButton* cmdDeleteCollection = nullptr;
    QPushButton* cmdSelectMatching = nullptr;
    QPushButton* cmdExportCollections = nullptr;
    QPushButton* cmdImportCollections = nullptr;

    // The ticked values, or the chosen collection's families with them.
    FontFilter filter() const;
    const ClassChoices& classChoices() const { return store.classChoices; }
    CollectionStore& collections() { return store; }
    // Ticks the values of the filter, and nothing else; raises filterChanged.
    void setFilter(const FontFilter& filter);
    // The class box shows the family's class.
    void showFamily(const QString& family);
    // Saves the ticked filter, or the families given (the list's selection), under the typed name.
    void saveFilterCollection();
    void holdFamilies(const QStringList& families);
    void chooseCollection(const QString& name);
    void deleteCollection();
    // Every collection written to a file the user chooses, or added from one.
    void exportCollections();
    void importCollections();
    // Reads the store again, as after an import.
    void refreshCollections();

signals:
    void filterChanged();
    // Select Matching: the list's entries, which the filter chose, become its selection.
    void selectMatchingClicked();
    // Save Chosen asks the list for its selected families.
    void holdChosenClicked();

private:
    void buildKinds();
    void fillLanguages();
    void chooseFamilyClass(int row);
    void saveStore();
    QTreeWidgetItem* kindItem(int kind) const;
    Session& session;
    CollectionStore store;
    QString currentFamily;
    // A held collection chosen: its families narrow the ticked filter.
    QStringList heldFamilies;
};
