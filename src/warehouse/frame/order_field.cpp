#include "warehouse/frame/order_field.h"

#include "entries/production.h"

namespace {

bool Passes(const CommisionChoice& order, const CommisionLookupFilter& filter)
{
    return (order.Closed ? filter.Closed : filter.Open) &&
           (order.AgentId > 0 ? filter.WithAgent : filter.WithoutAgent) && filter.Kinds.Has(order.CommType);
}

} // namespace

LookupOptions CommisionLookup(const CommisionLookupFilter& filter)
{
    return {
        .Load = [filter] { return LoadCommisionLookup(filter); },
        .LoadAll = [] { return LoadCommisionLookup({.Closed = true}); },
        .Pick = [filter](TId current) -> std::optional<TId> {
            if (!PickCommision)
                return {};
            return PickCommision(current, [filter](const CommisionChoice& order) { return Passes(order, filter); });
        },
        .Open = [](TId id) { return EditCommision && EditCommision(id); },
        .Glyph = Icon::Production,
        .Chars = 18,
    };
}

HeaderField ProductionOrderField(std::function<CommisionLookupFilter(const DocumentHeader&)> filterOf, LineTie tie)
{
    const auto makeEdit = [filterOf = std::move(filterOf)](const DocumentHeader& document) {
        return new TAutoAdjust("ECommision", CommisionLookup(filterOf(document)));
    };
    return {
        .Caption = "&Zlecenie", .Link = &TDocument::CommisionId, .MakeEdit = makeEdit, .Required = true, .Tie = tie};
}
