// The groups in which the stock printouts sum items: by item kind, or by the first one, two or three levels of the
// catalogue. The radio group of such a printout offers them in this order.
#pragma once

#include "core/definitions/kinds.h"
#include "core/sql/statement.h"

#include <QStringList>

enum class TItemGrouping { ByKind, Level1, Level2, Level3 };

// "&wg typów", "Poziom &1 xx-...", "Poziom &2 xx-xx-...", "Poziom &3 xx-xx-xx-...".
extern const QStringList ItemGroupingCaptions;

// A group as the columns of ItemGroupColumns fill it.
struct ItemGroupKey {
    TIndexKind Kind{};
    QString A; // the level codes the grouping has, the others empty
    QString B;
    QString C;
    QString Name; // of the deepest level; empty by kinds

    bool operator==(const ItemGroupKey&) const = default;
};

// Over the catalogue's aliases A to D: the five columns of an ItemGroupKey, and the same without the name to group
// and to order by.
Sql ItemGroupColumns(TItemGrouping grouping);
Sql ItemGroupOrder(TItemGrouping grouping);

// By kinds the symbol of the warehouse kind of the same number ("SUR", "HAN" ...), else the level codes joined by
// "-" ("01-02").
QString ItemGroupCode(TItemGrouping grouping, const ItemGroupKey& key);
// By kinds the kind's name, else the group's.
QString ItemGroupName(TItemGrouping grouping, const ItemGroupKey& key);
// Whether a group belongs to what an item mask picks: a group under the mask as well as one within which the mask
// picks. The groups by kinds always do.
bool ItemGroupFitsMask(TItemGrouping grouping, const ItemGroupKey& key, const QString& mask);
