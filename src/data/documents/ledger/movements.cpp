#include "data/documents/ledger/movements.h"

#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"

#include <algorithm>

namespace {

const QString BadLineText = QStringLiteral("Przynajmniej jedna pozycja ma niepoprawną ilość lub cenę");

bool IsReduction(const LedgerEntry& entry, const TFlowItem& line)
{
    return entry.IsCorrection && line.Id != 0;
}

bool MakesSense(const LedgerEntry& entry, const TFlowItem& line)
{
    if (IsReduction(entry, line))
        return line.Count < 0;
    if (entry.IsCorrection && entry.Rule.Lines == LineRule::Return)
        return false;
    if (line.Count < 0)
        return entry.Rule.Lines == LineRule::Count;
    if (entry.Rule.Lines == LineRule::Receive || entry.Rule.Lines == LineRule::Count)
        return line.Price >= 0;
    return line.ConvertedCount >= 0;
}

// Whether the document may reduce the row or return against it: goods go back only from whom they went to.
bool MayReferTo(const LedgerEntry& entry, const SourceRow& source)
{
    const TDocument& document = entry.Document;
    if (entry.IsCorrection)
        return source.DocumentId == document.ReferenceId;

    const auto agree = [&](DocumentLink link, TId own, TId sources) {
        return !entry.Rule.Required.Has(link) || own == sources;
    };
    return source.DocType == entry.Rule.Source && agree(DocumentLink::Agent, document.AgentId, source.AgentId) &&
           agree(DocumentLink::Commision, document.CommisionId, source.CommisionId) &&
           agree(DocumentLink::Employer, document.EmployerId, source.EmployerId) &&
           agree(DocumentLink::Reference, document.ReferenceId, source.DocumentId);
}

const SourceRow* FindSource(const LedgerEntry& entry, const LedgerFacts& facts, const TFlowItem& line)
{
    const auto found = facts.Sources.find(line.Id);
    if (found == facts.Sources.end() || found->second.ItemId != line.VocabularyId || !MayReferTo(entry, found->second))
        return nullptr;
    return &found->second;
}

StockAction ActionOf(const LedgerEntry& entry, const TFlowItem& line, bool hasSource)
{
    if (entry.Rule.Lines == LineRule::Service)
        return StockAction::None;
    const bool kindBringsIn = DocInfoTable[entry.Document.DocType].Direction == TDirection::In;
    if (kindBringsIn == (line.Count > 0))
        return StockAction::Put;
    return hasSource ? StockAction::TakeAt : StockAction::Take;
}

TMoney PriceAgainst(const LedgerEntry& entry, const TFlowItem& line, const SourceRow& source)
{
    const TDocType kind = entry.Document.DocType;
    const bool worthless = kind == TDocType::PB || (kind == TDocType::PO && line.ZeroPriceAccepted);
    return worthless && !entry.IsCorrection ? 0 : source.Price;
}

TMoney OwnPrice(const LedgerEntry& entry, const LedgerFacts& facts, const TFlowItem& line)
{
    const bool fixed =
        entry.Rule.Lines == LineRule::Service || ValuationRuleOf(facts.Valuations.at(line.VocabularyId)).FixedPrice;
    return fixed ? facts.RecordPrices.at(line.VocabularyId) : line.Price;
}

Result<> CheckExistence(const TFlowList& lines, const LedgerFacts& facts)
{
    const auto any = [&](auto predicate) { return std::ranges::any_of(lines, predicate); };
    const auto isGone = [&](TId itemId) { return !facts.Valuations.contains(itemId); };

    if (any([&](const TFlowItem& line) { return isGone(line.VocabularyId); }))
        return Refuse(IndexDeletedText);
    if (any([&](const TFlowItem& line) { return line.LocationItemId > 0 && isGone(line.LocationItemId); }))
        return Refuse(LocationDeletedText);
    if (any([&](const TFlowItem& line) { return line.PartId > 0 && !facts.Batches.contains(line.PartId); }))
        return Refuse(BatchDeletedText);
    return {};
}

// A line that a correction adds joins the corrected document's order by itself when the order has the item.
// A customer order takes only what it still lacks, and the rest of the line stays outside it.
Movements JoinOrder(const LedgerEntry& entry, const LedgerFacts& facts, const Movements& movements)
{
    Quantities lacking;
    for (const auto& [itemId, line] : facts.OrderLines)
        lacking[itemId] = line.Count - line.Done;
    for (const Movement& movement : movements) {
        if (movement.Source && movement.Source->OrderId == entry.Document.OrderId)
            lacking[movement.ItemId()] += movement.Quantity();
    }

    Movements joined;
    for (Movement movement : movements) {
        if (movement.Source || !facts.OrderLines.contains(movement.ItemId())) {
            joined.push_back(movement);
            continue;
        }
        Movement inside = movement;
        inside.FromOrder = true;
        if (entry.Rule.Effect == OrderEffect::Sale)
            inside.Count = std::clamp<TQuantity>(lacking[movement.ItemId()], 0, movement.Count);
        lacking[movement.ItemId()] -= inside.Count;
        movement.Count -= inside.Count;
        for (const Movement& part : {inside, movement}) {
            if (part.Count != 0)
                joined.push_back(part);
        }
    }
    return joined;
}

// The price of a production receipt that is priced from its order's cost.
std::optional<TMoney> CostPrice(const LedgerEntry& entry, const LedgerFacts& facts)
{
    if (!facts.Cost)
        return std::nullopt;
    const TQuantity open = facts.Output.Count - facts.Output.Done;
    return open > 0 ? MulDiv(*facts.Cost, QuantityScale, std::max(open, NetCount(entry.Document.Lines))) : 0;
}

} // namespace

Result<Movements> PlanMovements(const LedgerEntry& entry, const LedgerFacts& facts)
{
    if (const Result<> exist = CheckExistence(entry.Document.Lines, facts); !exist)
        return Refuse(exist.error());

    const std::optional<TMoney> costPrice = CostPrice(entry, facts);
    Movements movements;
    for (const TFlowItem& line : entry.Document.Lines) {
        if (!MakesSense(entry, line))
            return Refuse(BadLineText);
        const bool hasSource = IsReduction(entry, line) || entry.Rule.Lines == LineRule::Return;
        const SourceRow* source = hasSource ? FindSource(entry, facts, line) : nullptr;
        if (hasSource && !source)
            return Refuse(DisposableValueExceededText);
        movements.push_back({
            .Line = &line,
            .Source = source,
            .Action = ActionOf(entry, line, hasSource),
            .Count = line.Count,
            .Price = source ? PriceAgainst(entry, line, *source) : costPrice.value_or(OwnPrice(entry, facts, line)),
            .FromOrder = line.FromOrder && !hasSource && !entry.IsCorrection && entry.Document.OrderId != 0,
        });
    }

    // A correction first brings in what it may then take. A stocktaking books its shortages before a surplus can
    // change their average price.
    if (entry.IsCorrection)
        movements = JoinOrder(entry, facts, movements);
    std::ranges::stable_partition(
        movements, [&](const Movement& movement) { return movement.TakesStock() != entry.IsCorrection; });
    return movements;
}

TQuantity NetCount(const TFlowList& lines)
{
    TQuantity sum = 0;
    for (const TFlowItem& line : lines)
        sum += line.Count;
    return sum;
}

TQuantity CardCount(const SourceRow& issue, TQuantity count)
{
    return issue.Denominator == 0 ? 0 : MulDiv(count, issue.Nominator, issue.Denominator);
}

ReservationConsumer ConsumerOf(const LedgerEntry& entry)
{
    if (entry.Rule.Lines == LineRule::Return)
        return {};
    return {.OrderId = entry.Rule.Effect == OrderEffect::Sale ? entry.Document.OrderId : 0,
            .CommisionId = entry.Rule.Effect == OrderEffect::CardIssue ? entry.Document.CommisionId : 0};
}
