#include "analysis/stock/item_groups.h"

#include "core/item_code.h"

const QStringList ItemGroupingCaptions{"&wg typów", "Poziom &1 xx-...", "Poziom &2 xx-xx-...",
                                       "Poziom &3 xx-xx-xx-..."};

Sql ItemGroupColumns(TItemGrouping grouping)
{
    switch (grouping) {
    case TItemGrouping::ByKind:
        return Sql("A.WordType,'','','',''");
    case TItemGrouping::Level1:
        return Sql("A.WordType,A.Code,'','',A.Name");
    case TItemGrouping::Level2:
        return Sql("A.WordType,A.Code,B.Code,'',B.Name");
    case TItemGrouping::Level3:
        break;
    }
    return Sql("A.WordType,A.Code,B.Code,C.Code,C.Name");
}

Sql ItemGroupOrder(TItemGrouping grouping)
{
    switch (grouping) {
    case TItemGrouping::ByKind:
        return Sql("A.WordType");
    case TItemGrouping::Level1:
        return Sql("A.WordType,A.Code");
    case TItemGrouping::Level2:
        return Sql("A.WordType,A.Code,B.Code");
    case TItemGrouping::Level3:
        break;
    }
    return Sql("A.WordType,A.Code,B.Code,C.Code");
}

QString ItemGroupCode(TItemGrouping grouping, const ItemGroupKey& key)
{
    if (grouping == TItemGrouping::ByKind)
        return DefStockTable[static_cast<TStockType>(key.Kind)].Symbol;
    QStringList levels{key.A};
    if (grouping >= TItemGrouping::Level2)
        levels.push_back(key.B);
    if (grouping >= TItemGrouping::Level3)
        levels.push_back(key.C);
    return levels.join('-');
}

QString ItemGroupName(TItemGrouping grouping, const ItemGroupKey& key)
{
    return grouping == TItemGrouping::ByKind ? DefIndexTable[key.Kind].Name : key.Name;
}

bool ItemGroupFitsMask(TItemGrouping grouping, const ItemGroupKey& key, const QString& mask)
{
    if (grouping == TItemGrouping::ByKind)
        return true;
    const QString code = BuildIndexCode(key.A.leftJustified(2), key.B.leftJustified(2), key.C.leftJustified(2), "");
    QString pattern = mask;
    pattern.replace(QChar(0x2022), ' ');
    return MatchCodeMask(pattern, code) || MatchCodeMask(code, pattern);
}
