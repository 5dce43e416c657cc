// Opens the file's faces one by one and names FreeType's reason for the first that fails.
#include "platform/FreeTypeFaceCheck.h"
#include "platform/NativeName.h"
#include <QCoreApplication>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {
// Yields the reason text that problem() puts into both of its messages; any code without a case
// still comes out with its number.
QString reasonOf(FT_Error error)
{
    // FT_Error_String returns null when FreeType was built without its error strings, and the
    // switch then supplies the words.
    if (const char* text = FT_Error_String(error))
        return QString::fromUtf8(text);
    switch (error) {
    case FT_Err_Unknown_File_Format:
        return QCoreApplication::translate("FreeTypeFaceCheck", "it is in no format FreeType knows");
    case FT_Err_Invalid_File_Format:
        return QCoreApplication::translate("FreeTypeFaceCheck", "its format is broken");
    case FT_Err_Invalid_Table:
        return QCoreApplication::translate("FreeTypeFaceCheck", "a table is broken");
    case FT_Err_Invalid_Offset:
        return QCoreApplication::translate("FreeTypeFaceCheck", "an offset points outside the file");
    case FT_Err_Cannot_Open_Resource:
        return QCoreApplication::translate("FreeTypeFaceCheck", "the file cannot be opened");
    default:
        return QCoreApplication::translate("FreeTypeFaceCheck", "FreeType error %1").arg(error);
    }
}
}

FreeTypeFaceCheck::FreeTypeFaceCheck()
{
    // The result is not checked here: problem() tells a failed start by the null library.
    FT_Init_FreeType(&library);
}

FreeTypeFaceCheck::~FreeTypeFaceCheck()
{
    if (library)
        FT_Done_FreeType(library);
}

QString FreeTypeFaceCheck::problem(const QString& path)
{
    if (!library)
        return QCoreApplication::translate("FreeTypeFaceCheck", "FreeType could not be started");
    const QByteArray encoded = NativeName::encode(path);
    FT_Face face = nullptr;
    // Face 0 is opened on its own because the number of faces can only be read from an open face.
    FT_Error error = FT_New_Face(library, encoded.constData(), 0, &face);
    if (error)
        return QCoreApplication::translate("FreeTypeFaceCheck", "FreeType cannot open it: %1").arg(reasonOf(error));
    // Copied out first, since FT_Done_Face frees the record that holds it.
    const FT_Long faces = face->num_faces;
    FT_Done_Face(face);
    // A file with one face skips this loop; one with three opens indexes 1 and 2.
    for (FT_Long index = 1; index < faces; ++index) {
        error = FT_New_Face(library, encoded.constData(), index, &face);
        // Messages count fonts from one, so a failure at index 1 is reported as font 2.
        if (error)
            return QCoreApplication::translate("FreeTypeFaceCheck", "FreeType cannot open font %1 of it: %2")
                .arg(index + 1)
                .arg(reasonOf(error));
        FT_Done_Face(face);
    }
    return {};
}
