// A fontconfig pattern's string values as text.
#pragma once
#include <QString>
#include <QStringList>

struct _FcPattern;
using FcPattern = _FcPattern;

// Every value of the object, in the pattern's order.
QStringList patternStrings(FcPattern* pattern, const char* object);
// The first value of the object; empty when it has none.
QString patternString(FcPattern* pattern, const char* object);
