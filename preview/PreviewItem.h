// Makes a preview list entry from a full name and its TFontData, and reads the data back.
#pragma once
#include "fontfiles/FontData.h"
#include <QListWidgetItem>

// A preview entry: the font's full name as its text, its TFontData attached.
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
