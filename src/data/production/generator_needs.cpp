#include "data/production/generator_needs.h"

#include "core/numbers.h"
#include "data/orders/order_quantity.h"
#include "data/technology/cards.h"

#include <algorithm>
#include <deque>

namespace {

// The positions of each item's elements, in list order.
template <class List>
QHash<TId, std::vector<int>> PositionsByItem(const List& list)
{
    QHash<TId, std::vector<int>> positions;
    for (int i = 0; i < std::ssize(list); ++i)
        positions[list[i].ItemId].push_back(i);
    return positions;
}

TWaitKind AllocationKind(TSupplyKind kind)
{
    switch (kind) {
    case TSupplyKind::ExOrder:
        return TWaitKind::FromExOrder;
    case TSupplyKind::Commision:
        return TWaitKind::FromCommision;
    case TSupplyKind::Stock:
        break;
    }
    return TWaitKind::FromStock;
}

bool SameWaits(const TWaitList& a, const TWaitList& b)
{
    return std::ranges::equal(a, b, [](const WaitElement& x, const WaitElement& y) {
        return x.SourceId == y.SourceId && x.Count == y.Count && x.Kind == y.Kind;
    });
}

bool IsBought(TIndexKind kind)
{
    using enum TIndexKind;
    return kind == RawMaterial || kind == Goods || kind == Tool || kind == ExternalService;
}

} // namespace

void ReduceByIncomingSupply(GeneratorObjects& objects, TAvailableList incoming)
{
    const QHash<TId, std::vector<int>> sources = PositionsByItem(incoming);
    for (TDestRecord& line : objects.Lines) {
        if (objects.Objects[line.Object].Kind != TGeneratorObjectKind::Stock || line.Count <= 0)
            continue;
        for (const int i : sources.value(line.ItemId)) {
            const TQuantity taken = std::min(incoming[i].Available, line.Count);
            incoming[i].Available -= taken;
            line.Count -= taken;
        }
    }
}

void KeepTickedMinimums(TAvailableList& supply, const GeneratorObjects& objects)
{
    QSet<std::pair<TId, TId>> ticked;
    for (const TDestRecord& line : objects.Lines) {
        const TGroupRecord& object = objects.Objects[line.Object];
        if (line.Selected && object.Kind == TGeneratorObjectKind::Stock)
            ticked.insert({object.Id, line.ItemId});
    }
    for (SupplySource& source : supply) {
        if (source.Kind == TSupplyKind::Stock && !ticked.contains({source.SourceId, source.ItemId}))
            source.Deficit = -source.Available;
    }
}

GeneratorSelection BuildGeneratorSelection(const GeneratorObjects& objects)
{
    GeneratorSelection selection;
    QHash<TId, int> positions;
    for (const TDestRecord& line : objects.Lines) {
        if (!line.Selected || line.Count <= 0)
            continue;
        auto found = positions.constFind(line.ItemId);
        if (found == positions.constEnd()) {
            found = positions.insert(line.ItemId, int(selection.size()));
            selection.push_back({.ItemId = line.ItemId});
        }
        const TGroupRecord& object = objects.Objects[line.Object];
        if (object.Kind == TGeneratorObjectKind::Stock)
            continue;
        GeneratorNeed& need = selection[*found];
        need.Requirement += line.Count;
        need.Demands.push_back({.SourceId = object.Id,
                                .Count = line.Count,
                                .Kind = object.Kind == TGeneratorObjectKind::CustomerOrder ? TWaitKind::CustomerOrder
                                                                                           : TWaitKind::Commision,
                                .Retail = object.Retail});
    }
    return selection;
}

Result<TDatabaseIdArray> ExplosionOrder(const GeneratorSelection& selection, const GeneratorCards& cards, bool expand)
{
    // The items in the order they are met: the selection, then each layer of components by id.
    TDatabaseIdArray items;
    QHash<TId, int> positions;
    const auto add = [&](TId item) {
        if (!positions.contains(item)) {
            positions.insert(item, int(items.size()));
            items.push_back(item);
        }
    };
    for (const GeneratorNeed& need : selection)
        add(need.ItemId);
    if (expand) {
        for (size_t layerStart = 0; layerStart < items.size();) {
            const size_t layerEnd = items.size();
            TDatabaseIdArray components;
            for (size_t i = layerStart; i < layerEnd; ++i) {
                for (const GeneratorCardLine& line : cards.value(items[i]))
                    components.push_back(line.ComponentId);
            }
            std::ranges::sort(components);
            for (const TId component : components)
                add(component);
            layerStart = layerEnd;
        }
    }
    // Each item one level below the deepest card it stands on.
    const int count = int(items.size());
    std::vector<std::vector<int>> below(count);
    std::vector<int> parents(count, 0);
    if (expand) {
        for (int i = 0; i < count; ++i) {
            for (const GeneratorCardLine& line : cards.value(items[i])) {
                const int child = positions.value(line.ComponentId);
                if (std::ranges::find(below[i], child) == below[i].end()) {
                    below[i].push_back(child);
                    ++parents[child];
                }
            }
        }
    }
    std::vector<int> levels(count, 0);
    std::deque<int> ready;
    for (int i = 0; i < count; ++i) {
        if (parents[i] == 0)
            ready.push_back(i);
    }
    int placed = 0;
    for (; !ready.empty(); ++placed) {
        const int i = ready.front();
        ready.pop_front();
        for (const int child : below[i]) {
            levels[child] = std::max(levels[child], levels[i] + 1);
            if (--parents[child] == 0)
                ready.push_back(child);
        }
    }
    if (placed < count)
        return Refuse(LimitLoopText);
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::ranges::stable_sort(order, {}, [&](int i) { return levels[i]; });
    TDatabaseIdArray ordered;
    ordered.reserve(count);
    for (const int i : order)
        ordered.push_back(items[i]);
    return ordered;
}

TWorkList NetGeneratorNeeds(const GeneratorSelection& selection, const TDatabaseIdArray& order, TAvailableList& supply,
                            const GeneratorCards& cards, bool expand)
{
    QHash<TId, const GeneratorNeed*> needs;
    for (const GeneratorNeed& need : selection)
        needs.insert(need.ItemId, &need);
    TWorkList lines;
    lines.reserve(order.size());
    QHash<TId, int> positions;
    for (const TId item : order) {
        positions.insert(item, int(lines.size()));
        TWorkData& line = lines.emplace_back();
        line.ItemId = item;
        if (const GeneratorNeed* need = needs.value(item)) {
            line.Requirement = need->Requirement;
            line.Demands = need->Demands;
        }
    }
    const QHash<TId, std::vector<int>> sources = PositionsByItem(supply);
    for (int i = 0; i < std::ssize(lines); ++i) {
        TWorkData& line = lines[i];
        line.Serial = -(i + 1);
        const std::vector<int> own = sources.value(line.ItemId);
        TQuantity required = line.Requirement;
        for (const int s : own) {
            if (supply[s].Kind == TSupplyKind::Stock && supply[s].Deficit > 0) {
                required += supply[s].Deficit;
                supply[s].Deficit = 0;
            }
        }
        // What may be served from stock, and the rest: minimums and retail demand.
        TQuantity fromStock = 0;
        for (const WaitElement& demand : line.Demands) {
            if (!demand.Retail)
                fromStock += demand.Count;
        }
        TQuantity rest = required - fromStock;
        for (const int s : own) {
            SupplySource& source = supply[s];
            if (source.Available <= 0)
                continue;
            TQuantity taken = 0;
            if (source.Kind == TSupplyKind::Stock) {
                // Stock taken below the minimum has to be replenished.
                taken = std::min(fromStock, source.Available);
                source.Deficit += taken;
                if (source.Deficit > 0) {
                    rest += source.Deficit;
                    source.Deficit = 0;
                }
                fromStock -= taken;
            } else {
                // Incoming goods serve the rest first, then what stock could serve.
                const TQuantity forRest = std::clamp<TQuantity>(rest, 0, source.Available);
                const TQuantity forStock = std::clamp<TQuantity>(fromStock, 0, source.Available - forRest);
                rest -= forRest;
                fromStock -= forStock;
                taken = forRest + forStock;
            }
            source.Available -= taken;
            line.Allocations.push_back(
                {.SourceId = source.SourceId, .Count = taken, .Kind = AllocationKind(source.Kind)});
        }
        line.Requirement = rest + fromStock;
        if (line.Requirement <= 0 || !expand)
            continue;
        for (const GeneratorCardLine& card : cards.value(line.ItemId)) {
            const TQuantity q = card.NoMul ? card.Count
                                           : RoundDiv(Wide(line.Requirement) * card.Count,
                                                      Wide(QuantityScale) * std::max<qint64>(card.TechCount, 1));
            const int component = positions.value(card.ComponentId, -1);
            if (q <= 0 || component <= i)
                continue;
            lines[component].Demands.push_back({.SourceId = line.Serial, .Count = q, .Kind = TWaitKind::Commision});
            lines[component].Requirement += q;
        }
    }
    return lines;
}

void CarryOverDecisions(TWorkList& fresh, const TWorkList& shown)
{
    std::ranges::stable_sort(fresh, {}, &TWorkData::ItemId);
    QHash<TId, const TWorkData*> before;
    for (const TWorkData& line : shown)
        before.insert(line.ItemId, &line);
    for (TWorkData& line : fresh) {
        const TWorkData* old = before.value(line.ItemId);
        if (!old)
            continue;
        line.AgentId = old->AgentId;
        line.UnitId = old->UnitId;
        line.ValutId = old->ValutId;
        line.Price = old->Price;
        line.Count = old->Count;
        line.OrderCount = old->OrderCount;
        line.DueDate = old->DueDate;
        line.UseKwant = old->UseKwant;
        line.Excluded = old->Excluded;
        line.AgentName = old->AgentName;
        line.ValutCode = old->ValutCode;
        line.UnitCode = old->UnitCode;
        line.Carried = true;
    }
}

TQuantity ProposalOrderCount(const TWorkData& line, TQuantity count)
{
    return OrderedQuantity(count, {line.Nominator, line.Denominator}, {line.MinValue, line.DivValue}, !line.UseKwant);
}

void PriceGeneratorProposals(TWorkList& proposals, const GeneratorPricing& pricing)
{
    for (TWorkData& line : proposals) {
        const auto item = pricing.Items.constFind(line.ItemId);
        if (item == pricing.Items.constEnd())
            continue;
        line.Kind = item->Kind;
        if (IsBought(line.Kind) && line.AgentId == ProducedSupplier)
            line.AgentId = 0;
        line.Nominator = line.Denominator = line.MinValue = line.DivValue = 1;
        line.DelayDays = 0;
        line.BaseUnitId = item->UnitId;
        line.Code = item->Code;
        line.Name = item->Name;
        line.BaseUnitCode = item->UnitCode;
        if (!line.Carried) {
            line.UseKwant = false;
            line.AgentName.clear();
            line.ValutCode = pricing.BaseValutCode;
            line.UnitCode = item->UnitCode;
        }
        if (line.UnitId == 0)
            line.UnitId = item->UnitId;
        if (line.ValutId == 0)
            line.ValutId = pricing.BaseValutId;
        // A price of 0 that the user kept or typed is what the user saw.
        if (line.Price == 0 && !line.Carried)
            line.Price = item->Price;
        const std::vector<GeneratorSupplierTerms> terms = pricing.Terms.value(line.ItemId);
        line.SeveralSuppliers = terms.size() > 1;
        const auto chosen = std::ranges::find_if(
            terms, [&](const GeneratorSupplierTerms& row) { return line.AgentId == 0 || row.AgentId == line.AgentId; });
        if (line.AgentId != ProducedSupplier && chosen != terms.end()) {
            line.AgentId = chosen->AgentId;
            line.ValutId = chosen->ValutId;
            line.UnitId = chosen->UnitId;
            line.MinValue = chosen->MinValue;
            line.DivValue = chosen->DivValue;
            line.DelayDays = chosen->DelayDays;
            line.AgentName = chosen->AgentName;
            line.ValutCode = chosen->ValutCode;
            line.UnitCode = chosen->UnitCode;
            if (!line.Carried) {
                line.Price = chosen->Price;
                line.UseKwant = true;
            }
        }
        if (line.UnitId != line.BaseUnitId) {
            const auto recount = pricing.Recounts.constFind({line.ItemId, line.UnitId});
            if (recount != pricing.Recounts.constEnd()) {
                line.Nominator = recount->Nominator;
                line.Denominator = recount->Denominator;
            }
        }
        if (line.Requirement > 0) {
            line.Count = std::max(line.Count, line.Requirement);
            line.OrderCount = std::max(line.OrderCount, ProposalOrderCount(line, line.Count));
        } else {
            line.Count = line.OrderCount = 0;
        }
    }
}

bool SelectionUnchanged(const GeneratorSelection& a, const GeneratorSelection& b)
{
    return std::ranges::equal(a, b, [](const GeneratorNeed& x, const GeneratorNeed& y) {
        return x.ItemId == y.ItemId && x.Requirement == y.Requirement && SameWaits(x.Demands, y.Demands);
    });
}

bool ProposalsUnchanged(const TWorkList& a, const TWorkList& b)
{
    return std::ranges::equal(a, b, [](const TWorkData& x, const TWorkData& y) {
        return x.ItemId == y.ItemId && x.AgentId == y.AgentId && x.ValutId == y.ValutId && x.UnitId == y.UnitId &&
               x.Nominator == y.Nominator && x.Denominator == y.Denominator && x.Requirement == y.Requirement &&
               x.MinValue == y.MinValue && x.DivValue == y.DivValue && x.Price == y.Price && x.UseKwant == y.UseKwant &&
               x.OrderCount == y.OrderCount && SameWaits(x.Demands, y.Demands) &&
               SameWaits(x.Allocations, y.Allocations);
    });
}

std::vector<GeneratorReservation> PairGeneratorReservations(const TWorkList& proposals)
{
    std::vector<GeneratorReservation> reservations;
    for (const TWorkData& line : proposals) {
        TWaitList allocations = line.Allocations;
        TWaitList demands = line.Demands;
        std::ranges::stable_sort(allocations, std::greater{}, &WaitElement::Kind);
        std::ranges::stable_sort(demands, {}, &WaitElement::Retail);
        size_t a = 0;
        size_t d = 0;
        TQuantity supplyLeft = 0;
        TQuantity demandLeft = 0;
        while (true) {
            while (supplyLeft <= 0 && a < allocations.size())
                supplyLeft = allocations[a++].Count;
            while (demandLeft <= 0 && d < demands.size())
                demandLeft = demands[d++].Count;
            if (supplyLeft <= 0 || demandLeft <= 0)
                break;
            const WaitElement& supply = allocations[a - 1];
            const WaitElement& demand = demands[d - 1];
            const TQuantity u = std::min(supplyLeft, demandLeft);
            if (demand.SourceId > 0 && supply.SourceId > 0) {
                GeneratorReservation reservation{.ItemId = line.ItemId, .Count = u};
                (demand.Kind == TWaitKind::CustomerOrder ? reservation.OrderId : reservation.CommisionId) =
                    demand.SourceId;
                (supply.Kind == TWaitKind::FromExOrder     ? reservation.ExOrderId
                 : supply.Kind == TWaitKind::FromCommision ? reservation.ExCommisionId
                                                           : reservation.ExStockId) = supply.SourceId;
                reservations.push_back(reservation);
            }
            supplyLeft -= u;
            demandLeft -= u;
        }
    }
    return reservations;
}
