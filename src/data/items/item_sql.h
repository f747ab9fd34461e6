// The pieces of SQL through which a query reaches an item's four catalogue levels (aliases A to D) and its unit (U).
//
//   struct Line { ItemLabel Item; TQuantity Count; };
//   SelectAll<Line>("select %s,F.Count from flow F %s order by %s",
//                   ItemLabelColumns(), JoinItem("F.VocabularyId"), ItemCodeLevels());
//
// A second item in the same query takes a prefix: with "P" its aliases are PA to PD and PU.
#pragma once

#include "core/definitions/kinds.h"
#include "core/sql/statement.h"
#include "core/types.h"

// What a list or a printout shows of an item.
struct ItemLabel {
    TId Id = 0;
    QString Code; // the full code text, trimmed
    QString Name;
    QString UnitCode; // empty for an item without a unit
    TIndexKind Kind{};

    bool operator==(const ItemLabel&) const = default;
};

// The columns that fill an ItemLabel.
Sql ItemLabelColumns(SqlFormat<> prefix = "");
// One column: the full code text, trimmed; empty where a left join found no item.
Sql ItemCodeColumn(SqlFormat<> prefix = "");
// Four columns, to fill an ItemCode or to order by.
Sql ItemCodeLevels(SqlFormat<> prefix = "");

// The whole catalogue, for a "from".
Sql ItemTables();
// The items with their groups, whose top one gives the kind, but not their units.
Sql ItemGroupTables();
// Joins the item whose id is in the column. The unit is always a left join.
Sql JoinItem(SqlFormat<> idColumn, SqlFormat<> prefix = "");
Sql LeftJoinItem(SqlFormat<> idColumn, SqlFormat<> prefix = "");
// JoinItem without the unit.
Sql JoinItemLevels(SqlFormat<> idColumn, SqlFormat<> prefix = "");

// Locks on A to D and U, for the list of a LockedWrite that reads items. They are write locks, as everywhere.
Sql ItemReadLocks();

Sql ItemKindCondition(TIndexKinds kinds, SqlFormat<> prefix = "");
// The items whose code fits a mask. A mask is laid out like the code text: a blank, or a position past its end, stands
// for any character, and "_" for a blank. The separators are not looked at.
Sql ItemMaskCondition(const QString& mask, SqlFormat<> prefix = "");
