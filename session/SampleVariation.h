// SampleVariation, the variable face's instance or axis setting and the layout features chosen on the Large Sample page.
#pragma once
#include "platform/FontFeatures.h"
#include <QList>
#include <QObject>
#include <QString>

// A family drawn at one point of its design space and with some features switched.
struct VariationChoice {
    QString family;       // empty: nothing chosen
    QString file;         // the face's file and index, the named instance in its high half
    int faceIndex = 0;    // (none there when the axes were moved off every named instance)
    QString instanceName; // the named instance, empty when moved off them
    QList<QByteArray> axisTags;
    QList<double> coordinates;      // design coordinates, one per axis tag
    QList<FeatureSetting> features; // only those set against the shaper's default
    QByteArray script;              // the language system shaped for ("latn", "TRK ");
    QByteArray language;            // empty: the text's own
    bool operator==(const VariationChoice&) const = default;
};

// The Large Sample page writes it as its chooser, axes and feature boxes change; Show All
// Selected and the print jobs read it to draw the family so. It holds for its family
// only: other fonts keep their own faces.
class SampleVariation : public QObject {
    Q_OBJECT
public:
    VariationChoice chosen;

    bool appliesTo(const QString& family) const
    {
        return !chosen.family.isEmpty() && chosen.family.compare(family, Qt::CaseInsensitive) == 0;
    }
    void set(const VariationChoice& choice)
    {
        if (choice == chosen)
            return;
        chosen = choice;
        emit changed();
    }

signals:
    void changed();
};
