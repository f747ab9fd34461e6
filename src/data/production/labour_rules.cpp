#include "data/production/labour_rules.h"

#include "core/input_limits.h"
#include "core/numbers.h"

#include <algorithm>

std::vector<PlannedPart> SplitAgainstCard(const TPRList& lines, std::map<TId, OpenCardLine> card)
{
    std::vector<PlannedPart> parts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TPRItem& line = lines[i];
        if (line.Count == 0)
            continue;
        const auto found = card.find(line.RequestId);
        const bool onCard = line.RequestId > 0 && found != card.end() && found->second.ItemId == line.VocabularyId;
        const TQuantity counted = onCard ? std::clamp<TQuantity>(found->second.Open, 0, line.Count) : 0;
        const auto share = [&](TQuantity part) { return MulDiv(line.EmployerCount, part, line.Count); };
        if (counted > 0) {
            found->second.Open -= counted;
            parts.push_back({i, line.RequestId, counted, share(counted), counted});
        }
        if (const TQuantity rest = line.Count - counted; rest != 0)
            parts.push_back({i, 0, rest, share(rest), 0});
    }
    return parts;
}

TQuantity EmployerShareOfOpen(TQuantity waste, TQuantity open, TQuantity count)
{
    return count == 0 ? 0 : MulDiv(waste, open, count);
}

TSeconds WorkTime(TQuantity count, TSeconds unitTime)
{
    return MulDiv(count, unitTime, 1000);
}

TMoney LabourLineValue(TQuantity count, TMoney price)
{
    return MulDiv(count, price, 1000);
}

TQuantity DetailOperations(const TPRItem& line)
{
    return MulDiv(line.Count, line.OprNominator, std::max<qint64>(line.OprDenominator, 1));
}

Result<> CheckExecutedWorkTime(TSeconds time)
{
    const InputLimit& limit = InputLimits::ExecutedWorkTime;
    if (limit.Holds(time))
        return {};
    return Refuse(OutOfRangeText("Czas wykonania", SecondsToTimeText(limit.Least), SecondsToTimeText(limit.Largest)));
}
