// The font service over fontconfig and Qt's application fonts.
#pragma once
#include "platform/FontServices.h"
#include "platform/FreeTypeText.h"
#include <QHash>
#include <QList>
#include <vector>

struct _FcPattern;
using FcPattern = _FcPattern;

// The installed fonts as fontconfig reports them, and fonts added for this process
// through Qt's application fonts.
class FontconfigFontServices : public FontServices {
public:
    QStringList screenFontNames() override;
    QStringList installedFamilies() override;
    void enumFontFamilies(const QString& family, const FaceCallback& callback) override;
    std::optional<FaceName> faceOfFullName(const QString& fullName) override;
    std::optional<FaceName> faceOfAddedFile(const QString& path, int index) override;
    std::vector<char32_t> characterCoverage(const QString& family, bool bold, bool italic) override;
    std::optional<TextRaster> fileFaceText(const QString& family, bool bold, bool italic, int pixelSize,
                                           const QString& text) override;
    QList<FaceDetails> installedFaceDetails(const QString& family) override;
    QString faceReadRefusal(const QString& path, int index) override;
    int addFontResource(const QString& path) override;
    int removeFontResource(const QString& path) override;
    int additionCount(const QString& path) const override;
    void broadcastFontChange() override;
    void refresh() override;

    // One face as enumerated: each of its family names with its style name.
    struct Face {
        QStringList families;
        QStringList styles;
        QStringList fullNames;
        FaceMetrics metrics;
        QString file;
        int index = 0;
        int weight = 80; // fontconfig's scale: 80 regular, 200 bold
        bool slanted = false;
        bool fileDrawable = false; // a TrueType outline face
    };
    // The face fileFaceText draws the family in, the nearest to the weight and slope; none
    // where Qt would make the boldness or the slope up, or could not draw it from its file.
    const Face* fileFace(const QString& family, bool bold, bool italic);

private:
    static std::vector<Face> everyFace();
    const std::vector<Face>& installedFacesOf(const QString& family);
    const std::vector<Face>& allInstalledFaces();
    QStringList families;                            // sorted, empty until first asked
    QHash<QString, std::vector<Face>> facesByFamily; // lower-case family -> its installed faces
    std::vector<Face> installedFaces;                // every installed face, listed when needed
    bool installedListed = false;
    QHash<QString, QList<int>> applicationFontIds; // path -> ids, last added last
    QHash<QString, std::vector<Face>> addedFaces;  // path -> faces of that file
    FreeTypeText fileText;
};
