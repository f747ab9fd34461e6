#include "core/definitions/fixed_texts.h"
#include "data/documents/ledger/movements.h"

#include <algorithm>
#include <set>

namespace {

struct Case {
    const LedgerEntry& Entry;
    const LedgerFacts& Facts;
    const Movements& Moves;
    const StockBook& Stock;
};

Result<> CheckSourceRows(const Case& c)
{
    Quantities taken;
    for (const Movement& move : c.Moves) {
        if (move.Source && (taken[move.Source->Id] += move.Quantity()) > move.Source->DisposedCount)
            return Refuse(DisposableValueExceededText);
    }
    return {};
}

// A line free to take from anywhere could use up the portion that a later line has chosen.
Result<> CheckChoiceOrder(const Case& c)
{
    std::set<TId> takenFreely;
    for (const Movement& move : c.Moves) {
        if (!move.TakesStock())
            continue;
        if (move.Line->DetailId <= 0)
            takenFreely.insert(move.ItemId());
        else if (takenFreely.contains(move.ItemId()))
            return Refuse(IndicationOrderText);
    }
    return {};
}

Result<> CheckChosenPortions(const Case& c)
{
    Quantities taken;
    for (const Movement& move : c.Moves) {
        if (!move.TakesStock() || move.Line->DetailId <= 0)
            continue;
        const std::vector<StockPortion> portions = c.Stock.Portions(c.Entry.Document.StockId, move.ItemId());
        const auto chosen = std::ranges::find(portions, move.Line->DetailId, &StockPortion::Id);
        if (chosen == portions.end() || (taken[chosen->Id] += move.Quantity()) > chosen->Count)
            return Refuse(IndicationSumExceededText);
    }
    return {};
}

Result<> CheckAvailability(const Case& c)
{
    const TDocument& document = c.Entry.Document;
    Quantities needed;
    for (const Movement& move : c.Moves) {
        if (move.TakesStock())
            needed[move.ItemId()] += move.Quantity();
        else if (PriceCorrectedKinds.Has(document.DocType))
            needed[move.ItemId()] -= move.Quantity();
    }
    for (const auto& [itemId, quantity] : needed) {
        if (quantity <= 0)
            continue;
        const TQuantity reserved =
            ReservedForOthers(c.Facts.Reservations, document.StockId, itemId, ConsumerOf(c.Entry));
        if (quantity > c.Stock.Count(document.StockId, itemId) - reserved)
            return Refuse(StockShortageText);
    }
    return {};
}

// A supplier may deliver more than was ordered; a customer order takes no more than it lacks.
Result<> CheckOrderLines(const Case& c)
{
    Quantities issued;
    for (const Movement& move : c.Moves) {
        // A correction has fitted its lines to the order already.
        if (!move.FromOrder || c.Entry.IsCorrection)
            continue;
        const auto found = c.Facts.OrderLines.find(move.ItemId());
        if (found == c.Facts.OrderLines.end())
            return Refuse(OrderDeletedText);
        const OrderLine& line = found->second;
        if (c.Entry.Rule.Effect == OrderEffect::Sale && (issued[line.ItemId] += move.Count) > line.Count - line.Done)
            return Refuse(UnissuedQuantityExceededText);
    }
    return {};
}

Result<> CheckCardLines(const Case& c)
{
    if (c.Entry.Rule.Effect != OrderEffect::CardIssue)
        return {};

    // Reductions come first and make room for the added lines.
    Quantities issued;
    for (const Movement& move : c.Moves) {
        const TFlowItem& line = *move.Line;
        if (move.Source) {
            issued[move.Source->RequestId] += CardCount(*move.Source, move.Count);
        } else if (line.RequestId > 0) {
            const auto card = c.Facts.CardLines.find(line.RequestId);
            if (card == c.Facts.CardLines.end() || card->second.ItemId != line.RequirementItemId)
                return Refuse(CommisionChangedText);
            if ((issued[line.RequestId] += line.ConvertedCount) > card->second.Open)
                return Refuse(UnissuedQuantityExceededText);
        }
    }
    return {};
}

Result<> CheckOutput(const Case& c)
{
    const TQuantity received = NetCount(c.Entry.Document.Lines);
    if (c.Entry.Rule.Effect != OrderEffect::Output || received <= 0)
        return {};

    const OutputFacts& order = c.Facts.Output;
    const bool tolerant = c.Entry.Document.AllowOver;
    if (order.Done + received > order.Count + (tolerant ? order.Count / 4 : 0))
        return Refuse(tolerant ? CommisionQuantityFarExceededText : CommisionQuantityExceededText);
    return {};
}

Result<> CheckStocktaking(const Case& c)
{
    if (c.Facts.ItemCounted)
        return Refuse(StocktakingInProgressText);
    return {};
}

} // namespace

Result<> CheckMovements(const LedgerEntry& entry, const LedgerFacts& facts, const Movements& movements,
                        const StockBook& stock)
{
    for (const auto check : {CheckSourceRows, CheckChoiceOrder, CheckChosenPortions, CheckAvailability, CheckOrderLines,
                             CheckCardLines, CheckOutput, CheckStocktaking}) {
        if (Result<> passed = check({entry, facts, movements, stock}); !passed)
            return passed;
    }
    return {};
}
