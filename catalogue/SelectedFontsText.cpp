// The Show All Selected page's drawing as text: each font's name, then its sample, then what it lacks.
#include "catalogue/MissingCharactersLine.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "session/Session.h"
#include "widgets/SpinEdit.h"

QString ShowAllSelectedPage::selectedFontsText() const
{
    // A size out of range draws nothing, so there is nothing to read either.
    if (!spnSelected->valueInRange())
        return QString();
    QStringList lines;
    const QString sample = session.texts.sample;
    const QStringList fonts = selectedScreenFonts();
    const FontListLayout rows = rowLayout(spnSelected->value());
    for (int row = 0; row < int(fonts.size()); ++row) {
        lines << fonts[row] << sample;
        if (rows.hasNote(row))
            lines << missingCharactersLine(writableSampleOf(fonts[row]).missing, [](const QString&) { return true; });
    }
    return lines.join('\n');
}
