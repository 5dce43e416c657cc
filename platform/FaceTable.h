// The installed and added faces, listed once from fontconfig's own sets, and the face a
// family and style resolve to.
#pragma once
#include "platform/Canvas.h"
#include "platform/FaceFileMatch.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

struct _FcConfig;
struct _FcFontSet;
struct _FcPattern;
using FcConfig = _FcConfig;
using FcFontSet = _FcFontSet;
using FcPattern = _FcPattern;

// One table serves the whole program: the screen's samples, the Font Map's coverage and
// the printer all ask it, so a family is looked up among its own faces by name, never by
// matching against every installed face again. It follows fontconfig's present face
// lists: an added or withdrawn file, or a reloaded configuration, shows at the next call.
class FaceTable {
public:
    static FaceTable& shared();
    FaceTable() = default;
    FaceTable(const FaceTable&) = delete;
    FaceTable& operator=(const FaceTable&) = delete;
    ~FaceTable();

    // The face fontconfig gives for the name and style (see matchFaceFile), remembered
    // until the fonts change: a print job or a list of samples asks for each family often.
    FaceFile resolve(const QString& name, const FontStyle& style);
    // The faces that carry the family name, letter case aside, in fontconfig's order.
    // They stay valid until the next call into the table.
    std::vector<FcPattern*> facesNamed(const QString& family);

private:
    void update();
    void index(FcPattern* face);
    void clear();
    bool addedPrefixHolds(const FcFontSet* added) const;
    std::vector<FcPattern*> candidates(const std::vector<const char*>& names, const FcPattern* pattern,
                                       bool& certain) const;
    FcPattern* matchAmongFamily(FcPattern* pattern) const;
    FaceFile matchAnew(const QString& name, const FontStyle& style);

    // Each face is held by a reference, so that a face or configuration fontconfig let go
    // of cannot come back at the same address: a face list that differs from the one
    // indexed shows as different.
    FcConfig* config = nullptr;
    const FcFontSet* systemSet = nullptr;
    int systemFaces = 0;
    std::vector<FcPattern*> faces; // the system's faces, then the added ones
    QHash<QByteArray, QList<int>> byFamily;
    std::vector<int> unsure; // faces with a family name outside plain ASCII
    QHash<QString, FaceFile> resolved;
};
