#include "warehouse/frame/line_rules.h"

#include "core/numbers.h"

#include <algorithm>

std::vector<TQuantity> MissingCounts(const TFlowList& lines, const std::map<TId, ItemAvailability>& stock,
                                     TDirection direction, StockCheck check)
{
    if (check == StockCheck::None)
        return std::vector<TQuantity>(lines.size());

    const auto takenBy = [direction](const TFlowItem& line) {
        return direction == TDirection::Out ? line.Count : -line.Count;
    };
    std::map<TId, TQuantity> broughtIn;
    for (const TFlowItem& line : lines) {
        if (check == StockCheck::ByPriceOrNew && takenBy(line) < 0)
            broughtIn[line.VocabularyId] -= takenBy(line);
    }

    std::vector<TQuantity> missing;
    std::map<std::pair<TId, TMoney>, TQuantity> takenSoFar;
    for (const TFlowItem& line : lines) {
        const ItemAvailability& item = stock.at(line.VocabularyId);
        const bool byPrice = check != StockCheck::ByItem && !item.Averaged;
        TQuantity& taken = takenSoFar[{line.VocabularyId, byPrice ? line.Price : 0}];
        if (takenBy(line) <= 0) {
            taken += check == StockCheck::ByItem ? takenBy(line) : 0;
            missing.push_back(0);
            continue;
        }
        const TQuantity fromNew = std::min(takenBy(line), broughtIn[line.VocabularyId]);
        broughtIn[line.VocabularyId] -= fromNew;
        taken += takenBy(line) - fromNew;
        const TQuantity available = byPrice ? item.AvailableAt(line.Price) : item.Available();
        missing.push_back(fromNew == takenBy(line) ? 0 : std::max<TQuantity>(taken - available, 0));
    }
    return missing;
}

QString OpenCountHint(const TFlowItem& line, const QString& label)
{
    return line.Code + '\r' + label + FormatDecimal3(line.DisposedCount) + ' ' + line.UnitCode;
}

QString CardHint(const TFlowItem& line)
{
    if (line.RequirementItemId == 0)
        return "Poza kartą";
    if (line.RequirementItemId == line.VocabularyId)
        return "Według karty";
    return QString("Zamiast %1 (%2) %3 %4")
        .arg(line.RequirementCode, line.RequirementName, FormatDecimal3(line.ConvertedCount), line.RequirementUnitCode);
}
