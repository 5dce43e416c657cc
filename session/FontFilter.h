// FontFilter, which families a filter keeps: kinds combine with AND, the values of one kind with OR.
#pragma once
#include "platform/FaceIndex.h"
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

class FontIndex;

// An empty kind asks nothing. A family is kept when one of its faces meets every kind.
struct FontFilter {
    QStringList languages; // fontconfig tags
    int minimumCoverage = 90;
    QList<FaceClass> classes;
    QList<FaceFormat> formats;
    QList<bool> variable;
    QList<bool> userInstalled;
    // The family's state: false for one fontconfig lists (a face of it switched on), true
    // for one with a face switched off. Judged by familiesInState, not by the index, which
    // holds only the faces switched on.
    QList<bool> switchedOff;
    // A held collection's families; a family the index does not know is kept when it is one.
    QStringList families;

    bool isEmpty() const;
    bool operator==(const FontFilter&) const = default;
};

// The class the user gave a family, by case-folded family name, in place of the one found.
using ClassChoices = QHash<QString, FaceClass>;

bool faceMeets(const IndexedFace& face, FaceClass faceClass, const FontFilter& filter);
// The families of the list, in its order, that the filter keeps; a family the index does
// not know (a printer's own font, a family switched off) is kept only by a filter that
// asks nothing of faces. The State kind is left to familiesInState.
QStringList filterFamilies(const QStringList& families, const FontIndex& index, const FontFilter& filter,
                           const ClassChoices& choices);
// The families the State kind keeps: those listed (each with a face switched on), then
// those with a face switched off that are not listed, being switched off wholly.
// No state ticked keeps the listed ones alone. Family names match ignoring case.
QStringList familiesInState(const QStringList& listed, const QStringList& switchedOff, const QList<bool>& states);
// The names case-folded, for matching family names ignoring case.
QSet<QString> caseFoldedNames(const QStringList& names);
// The class a family's faces go by: the user's choice, else the first face's that has one.
FaceClass familyClass(const QString& family, const FontIndex& index, const ClassChoices& choices);

QJsonObject filterToJson(const FontFilter& filter);
FontFilter filterFromJson(const QJsonObject& json);
// Names kept in files and settings for classes and formats.
QString faceClassKey(FaceClass faceClass);
std::optional<FaceClass> faceClassFromKey(const QString& key);
QString faceFormatKey(FaceFormat format);
std::optional<FaceFormat> faceFormatFromKey(const QString& key);
