#pragma once
#include <QListWidgetItem>
#include <QMetaType>
#include <QString>

// What a preview entry carries besides its full name. Entries copy it as they move
// between lists, so it lives as long as any list holds the entry.
struct TFontData {
    QString FamilyName;
    QString FileName;
    bool operator==(const TFontData&) const = default;
};
Q_DECLARE_METATYPE(TFontData)

inline TFontData fontDataOf(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).value<TFontData>();
}

inline QListWidgetItem* previewEntry(const QString& fullName, const TFontData& data)
{
    auto* item = new QListWidgetItem(fullName);
    item->setData(Qt::UserRole, QVariant::fromValue(data));
    return item;
}
