// What the calculation of minimum stock reads.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QHash>

#include <optional>

// Both figures are whole units.
struct TStockMinIndexRecord {
    TId Id = 0; // of the item
    QString Code;
    QString Name;
    QString UnitCode;
    qint64 MinState = 0;
    std::optional<qint64> Calculated = {};
};
using TStockMinIndexList = std::vector<TStockMinIndexRecord>;

// The warehouse's stock cards whose items fit the mask and are of these kinds.
TStockMinIndexList LoadStockMinimums(TId stockId, const QString& mask, TIndexKinds kinds);
// By item: what was issued to production or sold after the day, less what came back.
QHash<TId, TQuantity> LoadOutflowAfter(TId stockId, TDay day);
