#include "data/items/item_sql.h"

#include "core/item_code.h"

namespace {

Sql JoinGroups(const Sql& join, const Sql& prefix)
{
    return Sql(" %0:s vocabulary3 %1:sC on %1:sC.Id=%1:sD.Parent %0:s vocabulary2 %1:sB on %1:sB.Id=%1:sC.Parent"
               " %0:s vocabulary1 %1:sA on %1:sA.Id=%1:sB.Parent ",
               join, prefix);
}

Sql JoinLevels(const Sql& join, const Sql& idColumn, const Sql& prefix)
{
    return Sql(" %0:s vocabulary4 %1:sD on %1:sD.Id=%2:s", join, prefix, idColumn) + JoinGroups(join, prefix);
}

Sql JoinUnit(const Sql& prefix)
{
    return Sql("left join unit %0:sU on %0:sU.Id=%0:sD.UnitId ", prefix);
}

// A stored code has lost its trailing blanks, so it is padded back to the width of its part of the mask. Its blanks are
// then spelt as the mask spells them, which also lets an item with "_" in its code fit a mask made from that code.
Sql LevelFits(const Sql& column, const QString& part)
{
    if (part.trimmed().isEmpty())
        return {};
    return Sql("replace(rpad(%s,%d,' '),' ','_') like '%s'", column, part.size(),
               EscapeLikePattern(part).replace(' ', '_'));
}

} // namespace

Sql ItemLabelColumns(SqlFormat<> prefix)
{
    return Sql("%0:sD.Id,%1:s,%0:sD.Name,%0:sU.Code,%0:sA.WordType", Sql(prefix), ItemCodeColumn(prefix));
}

Sql ItemCodeColumn(SqlFormat<> prefix)
{
    return Sql("trim(insert(concat(%0:sA.Code,'-',%0:sB.Code,'-',%0:sC.Code,'-',rpad(%0:sD.Code,12,' ')),20,0,' '))",
               Sql(prefix));
}

Sql ItemCodeLevels(SqlFormat<> prefix)
{
    return Sql("%0:sA.Code,%0:sB.Code,%0:sC.Code,%0:sD.Code", Sql(prefix));
}

Sql ItemTables()
{
    return ItemGroupTables() + JoinUnit({});
}

Sql ItemGroupTables()
{
    return Sql("vocabulary4 D") + JoinGroups(Sql("join"), {});
}

Sql JoinItem(SqlFormat<> idColumn, SqlFormat<> prefix)
{
    return JoinItemLevels(idColumn, prefix) + JoinUnit(Sql(prefix));
}

Sql LeftJoinItem(SqlFormat<> idColumn, SqlFormat<> prefix)
{
    return JoinLevels(Sql("left join"), Sql(idColumn), Sql(prefix)) + JoinUnit(Sql(prefix));
}

Sql JoinItemLevels(SqlFormat<> idColumn, SqlFormat<> prefix)
{
    return JoinLevels(Sql("join"), Sql(idColumn), Sql(prefix));
}

Sql ItemReadLocks()
{
    return Sql("vocabulary1 A write,vocabulary2 B write,vocabulary3 C write,vocabulary4 D write,unit U write");
}

Sql ItemKindCondition(TIndexKinds kinds, SqlFormat<> prefix)
{
    return Sql("%sA.WordType in (%s)", Sql(prefix), kinds);
}

Sql ItemMaskCondition(const QString& mask, SqlFormat<> prefix)
{
    const QString text = mask.leftJustified(IndexCodeLength);
    const Sql alias(prefix);
    const Sql all =
        Sql::Join({LevelFits(alias + Sql("A.Code"), text.mid(0, 2)), LevelFits(alias + Sql("B.Code"), text.mid(3, 2)),
                   LevelFits(alias + Sql("C.Code"), text.mid(6, 2)),
                   LevelFits(alias + Sql("D.Code"), text.mid(9, 10) + text.mid(20, 2))},
                  " and ");
    return all.IsEmpty() ? Sql("true") : all;
}
