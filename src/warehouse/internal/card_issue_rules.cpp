#include "warehouse/internal/card_issue_rules.h"

#include <algorithm>
#include <map>

TAddInfoList FilterCardLines(TAddInfoList lines, int step, const QString& workCentre)
{
    const QString branch = QString(workCentre).remove(' ') + '-';
    std::erase_if(lines, [&](const TAddInfo& line) {
        if (line.ParentCode.isEmpty())
            return false;
        return (step > 0 && line.ParentWeight > step) ||
               (!workCentre.isEmpty() && !QString(line.ParentCode).remove(' ').startsWith(branch));
    });
    return lines;
}

TFlowItem ProposedIssue(const TAddInfo& cardLine)
{
    TFlowItem line = LineOfItem(cardLine.Item);
    line.Count = line.ConvertedCount = std::min(cardLine.Need, cardLine.StockHere);
    line.DisposedCount = cardLine.Need;
    line.RequestId = cardLine.RequestId;
    line.RequirementItemId = cardLine.Item.Id;
    line.RequirementCode = cardLine.Item.Code;
    line.RequirementName = cardLine.Item.Name;
    line.RequirementUnitCode = cardLine.Item.UnitCode;
    return line;
}

TFlowList AutomaticIssue(const TAddInfoList& cardLines, bool fromDeposit)
{
    TFlowList lines;
    for (const TAddInfo& cardLine : cardLines) {
        if (fromDeposit || cardLine.Deposit <= 0)
            lines.push_back(ProposedIssue(cardLine));
    }
    return lines;
}

std::optional<int> FindIssueOf(const TFlowList& lines, const TAddInfo& cardLine)
{
    const TQuantity proposed = ProposedIssue(cardLine).Count;
    std::optional<int> best;
    int bestScore = 0;
    for (int index = 0; index < std::ssize(lines); ++index) {
        const TFlowItem& line = lines[index];
        const int score = line.VocabularyId != cardLine.Item.Id ? 1 : line.ConvertedCount != proposed ? 2 : 3;
        if (line.RequestId == cardLine.RequestId && score >= bestScore) {
            best = index;
            bestScore = score;
        }
    }
    return best;
}

std::vector<CardLineState> CardLineStates(const TFlowList& lines)
{
    std::vector<CardLineState> states;
    std::map<TId, TQuantity> issued;
    for (const TFlowItem& line : lines) {
        const TQuantity need = std::max<TQuantity>(line.DisposedCount - issued[line.RequestId], 0);
        issued[line.RequestId] += line.ConvertedCount;
        if (line.RequestId == 0 || line.ConvertedCount > need)
            states.push_back(CardLineState::Surplus);
        else
            states.push_back(line.ConvertedCount < need ? CardLineState::Shortfall : CardLineState::AsOnCard);
    }
    return states;
}
