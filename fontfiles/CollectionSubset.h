// A font collection written again without some of its faces, so that one family can leave a shared file.
#pragma once
#include <QByteArray>
#include <QSet>
#include <optional>

// The collection ('ttcf') with every face but those at the indexes given: a version 1
// header over the kept faces' offset tables, each followed by the tables it names,
// a table that several kept faces share written once. Nothing when the bytes are no
// collection, a table or offset table lies outside them, or no face would be left.
std::optional<QByteArray> collectionWithoutFaces(const QByteArray& collection, const QSet<int>& dropped);
