// The Show All Selected page's drawing as text: each font's name, then its sample.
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
    for (const QString& name : selectedScreenFonts())
        lines << name << sample;
    return lines.join('\n');
}
