#include "data/technology/card_lines.h"

#include "core/numbers.h"

#include <algorithm>

QString FormatStep(int weight, int ext)
{
    return QString::number(weight) + NumberToLetterSuffix(ext);
}

TQuantity ScaleNorm(TQuantity norm, qint64 cardCount, TQuantity quantity)
{
    return MulDiv(norm, quantity, std::max<qint64>(cardCount, 1) * QuantityScale);
}

TLimitItem ScaleLine(TLimitItem line, qint64 cardCount, TQuantity quantity)
{
    if (!line.NoMul) {
        line.Count = ScaleNorm(line.Count, cardCount, quantity);
        line.Waste = ScaleNorm(line.Waste, cardCount, quantity);
    }
    return line;
}

void NumberSiblings(LimitItems& lines)
{
    TLimitItem* lastMaterial = nullptr;
    TLimitItem* lastOperation = nullptr;
    for (TLimitItem& line : lines) {
        TLimitItem*& last = line.IsMaterial() ? lastMaterial : lastOperation;
        line.Ext = 0;
        if (last && last->Weight == line.Weight && (!line.IsMaterial() || last->ParentId == line.ParentId)) {
            last->Ext = std::max(last->Ext, 1);
            line.Ext = last->Ext + 1;
        }
        last = &line;
    }
}

std::unordered_map<TId, TId> CopyLines(const LimitItems& lines, const std::function<TId(TLimitItem)>& insert)
{
    std::unordered_map<TId, TId> newIds;
    for (TLimitItem line : lines) {
        const auto parent = newIds.find(line.ParentId);
        line.ParentId = parent == newIds.end() ? 0 : parent->second;
        newIds[line.Id] = insert(line);
    }
    return newIds;
}

std::unordered_set<TId> ItemsMadeFrom(TId item, std::vector<MaterialUse> uses)
{
    std::ranges::sort(uses, {}, &MaterialUse::MaterialId);
    std::unordered_set<TId> found{item};
    for (TDatabaseIdArray open{item}; !open.empty();) {
        const TId material = open.back();
        open.pop_back();
        for (const MaterialUse& use : std::ranges::equal_range(uses, material, {}, &MaterialUse::MaterialId)) {
            if (found.insert(use.ProductId).second)
                open.push_back(use.ProductId);
        }
    }
    return found;
}
