// Whether FreeType opens every face of a font file.
#pragma once
#include <QString>

struct FT_LibraryRec_;

// One FreeType library of its own, so that each checking thread has one.
class FreeTypeFaceCheck {
public:
    FreeTypeFaceCheck();
    ~FreeTypeFaceCheck();
    FreeTypeFaceCheck(const FreeTypeFaceCheck&) = delete;
    FreeTypeFaceCheck& operator=(const FreeTypeFaceCheck&) = delete;
    // Empty when every face of the file opens; otherwise why the first that does not.
    QString problem(const QString& path);

private:
    FT_LibraryRec_* library = nullptr;
};
