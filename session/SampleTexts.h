// SampleTexts, the sample texts and the heading font: the Edit Sample Text page owns them, the others read them.
#pragma once
#include <QObject>
#include <QString>
#include <array>

// The texts as the Edit Sample Text page's boxes hold them now, saved or not. That page
// writes them as the boxes change; pages and print jobs read them.
class SampleTexts : public QObject {
    Q_OBJECT
public:
    QString HeadingFontName;
    // Two fixed alphabet lines and the sample line as the last print job took it.
    std::array<QString, 3> SampleLines;
    // The one-line sample (the Edit page's Sample box).
    QString sample;
    // The title of the Sample Text report.
    QString title;
    // The Text Paragraphs report's text, as the box holds it (line feeds).
    QString paragraphs;
    // The twelve size lines of the Full Page Sample, 8 to 60 points.
    std::array<QString, 12> fullPageLines;

    void notifyChanged() { emit changed(); }

    // The Main page chose a new heading font: the settings file keeps it.
    void chooseHeadingFont(const QString& face)
    {
        HeadingFontName = face;
        emit headingFontChosen(face);
    }

signals:
    void changed();
    void headingFontChosen(const QString& face);
};
