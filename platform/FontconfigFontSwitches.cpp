// The reject rules' file, written whole and atomically, and fontconfig asked about the faces of a file.
#include "platform/FontconfigFontSwitches.h"
#include "platform/AtomicFile.h"
#include "platform/NativeName.h"
#include "platform/RejectRules.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>

// Keeps the list of switched-off fonts as a rules file in the user's fontconfig folder, and tells
// which faces and families a font file holds. switchedOff reads the whole list and setSwitchedOff
// replaces it, so changing one font means passing all the others back too. listedFaces answers
// from the loaded configuration, while faceName and families read the font file itself and so can
// still name a font the configuration leaves out.
QString FontconfigFontSwitches::rulesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/fontconfig/conf.d/80-glyphara-switched-off.conf";
}

QList<SwitchedOffFont> FontconfigFontSwitches::switchedOff()
{
    QFile file(rulesFile());
    // A missing file, a folder in its place and an unreadable file all give an empty list, the
    // same as nothing switched off.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return RejectRules::fromConfigText(file.readAll());
}

namespace {
// XML cannot hold control characters, nor a name's bytes that are not UTF-8: a rule
// with them would make fontconfig drop the whole file.
bool fitsConfigText(const QString& file)
{
    for (const QChar c : file)
        if (c.unicode() < 0x20 || c.isSurrogate())
            return false;
    return true;
}
}

// On failure the reason goes through the error pointer, which is written without a check and so
// must not be null; on success it is left alone.
bool FontconfigFontSwitches::setSwitchedOff(const QList<SwitchedOffFont>& fonts, QString* error)
{
    // Every name is checked before the disk is touched, so a single bad one refuses the whole list
    // and leaves the earlier rules in force.
    for (const SwitchedOffFont& font : fonts)
        if (!fitsConfigText(font.file)) {
            *error = QObject::tr("the name of %1 holds characters that a fontconfig file cannot hold")
                         .arg(NativeName::display(font.file));
            return false;
        }
    const QString path = rulesFile();
    const QString folder = QFileInfo(path).absolutePath();
    // The folder may not exist yet for a user without fontconfig settings; mkpath makes the
    // missing parents too and succeeds when it is already there.
    if (!QDir().mkpath(folder)) {
        *error = QObject::tr("the folder %1 could not be made").arg(folder);
        return false;
    }
    QString reason;
    if (AtomicFile::replaceContents(path, RejectRules::configText(fonts), &reason))
        return true;
    *error = QObject::tr("%1 could not be written: %2").arg(path, reason);
    return false;
}

// Gives the distinct face indexes in ascending order, or an empty list when the configuration has
// no face of this file.
QList<int> FontconfigFontSwitches::listedFaces(const QString& file)
{
    QList<int> indexes;
    const QByteArray encoded = NativeName::encode(file);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(encoded.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
        // The same face can be listed more than once, so an index already taken is passed over.
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* listedFile = nullptr;
            int index = 0;
            // The list matches file names ignoring case; only this very file counts.
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &listedFile) == FcResultMatch &&
                QByteArray(reinterpret_cast<const char*>(listedFile)) == encoded &&
                FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch && !indexes.contains(index))
                indexes << index;
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

QString FontconfigFontSwitches::faceName(const QString& file, int index)
{
    const QByteArray encoded = NativeName::encode(file);
    int count = 0;
    // An unreadable file or an index it does not have gives no pattern, and the bare file name
    // stands in. The count is a required output that is not used.
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(encoded.constData()), index, nullptr, &count);
    if (!face)
        return QFileInfo(file).fileName();
    FcChar8* family = nullptr;
    FcChar8* style = nullptr;
    // Family "Sample" with style "Bold" gives "Sample Bold"; without a family the style follows
    // the file name instead.
    QString name = FcPatternGetString(face, FC_FAMILY, 0, &family) == FcResultMatch
                       ? QString::fromUtf8(reinterpret_cast<const char*>(family))
                       : QFileInfo(file).fileName();
    if (FcPatternGetString(face, FC_STYLE, 0, &style) == FcResultMatch)
        name += ' ' + QString::fromUtf8(reinterpret_cast<const char*>(style));
    // The family and style pointers lead into this pattern, so it is released only once the name
    // is built.
    FcPatternDestroy(face);
    return name;
}

QStringList FontconfigFontSwitches::families(const SwitchedOffFont& font)
{
    // A whole file's rule covers every face and named instance in it: fontconfig reads
    // them all at once for an index of -1.
    const QByteArray encoded = NativeName::encode(font.file);
    FcFontSet* set = FcFontSetCreate();
    // The test is whether an index is present, not its value: a held 0 asks for the first face
    // alone, not the whole file.
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(encoded.constData()),
                       font.index ? unsigned(*font.index) : unsigned(-1), nullptr, nullptr, set);
    QStringList names;
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        // A face may carry several family names, for instance one per language, so values are read
        // until none is left. Names that differ only in case count once, in the first spelling
        // met.
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
            if (const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
                !names.contains(name, Qt::CaseInsensitive))
                names << name;
    }
    FcFontSetDestroy(set);
    return names;
}
