// Opens the face with FreeType from the file's bytes and asks fontconfig for the pattern it would list.
#include "platform/FontconfigFaceCheck.h"
#include "platform/NativeName.h"
#include <QCoreApplication>
#include <QFile>
#include <fcntl.h>
#include <ft2build.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

// fcfreetype.h needs FreeType's and fontconfig's own header before it.
#include <fontconfig/fontconfig.h>

#include <fontconfig/fcfreetype.h>

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(FontconfigFaceCheck)
};

// Fonts come nowhere near it; a bigger file is not read into memory.
constexpr qint64 kMaxCheckedSize = 512LL * 1024 * 1024;

// The bytes of a regular file named by its native bytes; nothing for anything else.
std::optional<QByteArray> regularFileBytes(const QString& path)
{
    const int fd = ::open(NativeName::encode(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxCheckedSize) {
        QByteArray read(qsizetype(info.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < read.size()) {
            const ssize_t n = ::read(fd, read.data() + done, size_t(read.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        if (done == read.size())
            bytes = read;
    }
    ::close(fd);
    return bytes;
}

QString freeTypeReason(FT_Error error)
{
    const char* text = FT_Error_String(error);
    return text ? QString::fromUtf8(text) : Tr::tr("error %1").arg(error);
}
}

QString fontconfigFaceRefusal(const QString& path, int index)
{
    const std::optional<QByteArray> bytes = regularFileBytes(path);
    if (!bytes || bytes->isEmpty())
        return Tr::tr("The file cannot be read, or is larger than a font can be.");
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return Tr::tr("The font reader could not be started.");
    QString refusal;
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes->constData()),
                                              FT_Long(bytes->size()), FT_Long(index), &face);
    if (error != 0) {
        refusal = Tr::tr("Its face %1 cannot be opened: %2.").arg(index).arg(freeTypeReason(error));
    } else {
        const QByteArray file = NativeName::encode(path);
        FcPattern* pattern =
            FcFreeTypeQueryFace(face, reinterpret_cast<const FcChar8*>(file.constData()), unsigned(index), nullptr);
        FcChar8* family = nullptr;
        if (!pattern || FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch)
            refusal = Tr::tr("Its face %1 is not one the font list can read.").arg(index);
        if (pattern)
            FcPatternDestroy(pattern);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return refusal;
}
