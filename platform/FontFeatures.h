// The OpenType layout features of a face, by script and language, with names a reader understands.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

struct FontFeature {
    QByteArray tag; // "liga", "ss01", ...
    QString name;   // the font's own name for a stylistic set or character variant, else the registered one
    bool operator==(const FontFeature&) const = default;
};

// The features of one language system, its substitutions and positionings together, in
// tag order.
struct LanguageFeatures {
    QByteArray script;   // "latn", "DFLT", ...
    QByteArray language; // "dflt" for the script's default language system
    QList<FontFeature> features;
    bool operator==(const LanguageFeatures&) const = default;
};

// Every language system of the face's 'GSUB' and 'GPOS' tables, by script then language;
// none for a file that is not an OpenType font or cannot be read.
QList<LanguageFeatures> readFontFeatures(const QString& path, int faceIndex);

// Every feature of any language system once, in tag order: what a sample may switch.
QList<FontFeature> allFeatures(const QList<LanguageFeatures>& systems);

// The registered name of a feature tag ("Slashed Zero" for "zero"); "Stylistic Set 3" and
// "Character Variant 12" for the numbered ones; the tag itself when it is not registered.
QString registeredFeatureName(const QByteArray& tag);

// A layout feature set on or off against the shaper's default for it.
struct FeatureSetting {
    QByteArray tag;
    bool on = true;
    bool operator==(const FeatureSetting&) const = default;
};

// Whether the shaper applies the feature when nothing is said about it (kerning, standard
// ligatures, mark positioning ...).
bool featureOnByDefault(const QByteArray& tag);
