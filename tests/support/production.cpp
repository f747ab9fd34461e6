#include "support/production.h"

#include "core/sql/sql.h"
#include "data/technology/card_editing.h"
#include "support/items.h"
#include "support/ledger.h"

TDatabaseIdArray AddCard(TId productId, const std::vector<TestCardLine>& lines, qint64 units)
{
    Limit card{.VocabularyId = productId, .Count = units};
    TDatabaseIdArray ids;
    for (const TestCardLine& line : lines) {
        const AddedLimitLine added =
            OrThrow(AddLimitLine(card, {.VocabularyId = line.ItemId,
                                        .ParentId = line.Parent < 0 ? 0 : ids.at(line.Parent),
                                        .Count = line.Count,
                                        .Waste = line.Waste,
                                        .Weight = line.Weight ? line.Weight : static_cast<int>(ids.size()) + 1,
                                        .Pmr = line.Pmr,
                                        .NoMul = line.NoMul,
                                        .Info = line.Info}));
        card.Id = added.LimitId;
        ids.push_back(added.ContentId);
    }
    return ids;
}

void AddReplacement(TId cardLineId, TId itemId, TQuantity count, TQuantity forCount)
{
    OrThrow(SaveLimitReplacement({.Key = {cardLineId, itemId}, .Nominator = count, .Denominator = forCount}));
}

TId CommCodeOf(TCommType kind)
{
    static const QStringList codes{"ZP", "ZW", "ZN", "ZS"};
    static const QStringList names{"Produkcja", "Wydziałowe", "Ogólne", "Serwis"};
    const int index = static_cast<int>(kind);
    if (const TId id = SelectValue("select Id from commcode where Code='%s'", codes[index]))
        return id;
    return OrThrow(InsertCommCode({.Code = codes[index], .Name = names[index], .CommType = kind}));
}

TId AddCommision(const TestCommision& order)
{
    return OrThrow(InsertCommision({.CommCodeId = CommCodeOf(order.Kind),
                                    .Code = order.Code,
                                    .VocabularyId = order.ProductId,
                                    .Count = order.Count,
                                    .AgentId = order.AgentId,
                                    .PartId = order.PartId,
                                    .EndDate = order.EndDate,
                                    .CloseDate = order.CloseDate,
                                    .Info = order.Info},
                                   order.UseCompaund));
}

TId RequestOf(TId commisionId, TId itemId)
{
    return SelectValue("select min(Id) from commisionrequest where CommisionId=%d and VocabularyId=%d", commisionId,
                       itemId);
}

TFlowItem CardIssueLine(TId commisionId, TId itemId, TQuantity count)
{
    TFlowItem line = LineOf(itemId, count);
    line.RequestId = RequestOf(commisionId, itemId);
    line.RequirementItemId = itemId;
    line.ConvertedCount = count;
    return line;
}

FrameCard AddFrameCard()
{
    using enum TIndexKind;
    FrameCard card{
        .Frame = AddItem({.Kind = Product, .Code = "RAMA", .Name = "Rama stalowa"}),
        .Cutting = AddItem({.Kind = Operation, .Code = "CIECIE", .Name = "Cięcie", .Unit = "h", .Price = 600'000}),
        .Steel = AddItem({.Code = "STAL", .Name = "Stal S235", .Unit = "kg", .Price = 42'000}),
        .Screw = AddItem({.Code = "SRUBA", .Name = "Śruba M8", .Price = 1'500}),
    };
    card.SteelLine = AddCard(card.Frame,
                             {{.ItemId = card.Cutting, .Count = 500, .Weight = 5, .Pmr = TPmr::Employee, .NoMul = true},
                              {.ItemId = card.Cutting, .Count = 2'500, .Weight = 10, .Pmr = TPmr::Employee},
                              {.ItemId = card.Steel, .Count = 12'500, .Waste = 500, .Weight = 1, .Parent = 1},
                              {.ItemId = card.Screw, .Count = 40'000, .Weight = 2}},
                             10)[2];
    return card;
}
