#include "warehouse/frame/order_field.h"

#include "entries/production.h"

#include <memory>

namespace {

bool Passes(const CommisionChoice& order, const CommisionLookupFilter& filter)
{
    return (order.Closed ? filter.Closed : filter.Open) &&
           (order.AgentId > 0 ? filter.WithAgent : filter.WithoutAgent) && filter.Kinds.Has(order.CommType);
}

std::optional<TId> PickPassingOrder(TId current, CommisionLookupFilter filter, std::optional<TIndexKind> productKind,
                                    std::optional<TCommTypes> pickedKinds)
{
    if (!PickCommision)
        return {};
    filter.Kinds = pickedKinds.value_or(filter.Kinds);
    return PickCommision(current, [=](const CommisionChoice& order) {
        return Passes(order, filter) && (!productKind || order.ProductKind == productKind);
    });
}

} // namespace

TAutoAdjust* OpenOrClosedOrderEdit(const CommisionLookupFilter& initial, bool fixedPitch,
                                   std::optional<TCommTypes> pickedKinds)
{
    constexpr int ClosedMode = 1;
    const auto filter = std::make_shared<CommisionLookupFilter>(initial);
    LookupOptions options = CommisionLookup(initial);
    options.Load = [filter] { return LoadCommisionLookup(*filter); };
    options.Pick = [filter, pickedKinds](TId current) { return PickPassingOrder(current, *filter, {}, pickedKinds); };
    options.Modes = {{"&Otwarte", "Tylko otwarte zlecenia", Icon::Production},
                     {"&Zamknięte", "Tylko zamknięte zlecenia", Icon::Lock}};
    // Offered both, the edit starts at all the orders, which neither entry of the menu gives back.
    if (initial.Open && initial.Closed) {
        options.NoModeYet = true;
        options.Glyph = Icon::List;
    }
    options.FixedPitch = fixedPitch;
    auto* edit = new TAutoAdjust("ECommision", options);
    edit->Button()->OnChange += [edit, filter] {
        filter->Closed = edit->Button()->Value() == ClosedMode;
        filter->Open = !filter->Closed;
    };
    return edit;
}

LookupOptions CommisionLookup(const CommisionLookupFilter& filter, std::optional<TIndexKind> productKind,
                              std::optional<TCommTypes> pickedKinds)
{
    return {
        .Load =
            [=] {
                return productKind ? LoadCommisionLookupByProductKind(filter, *productKind)
                                   : LoadCommisionLookup(filter);
            },
        .LoadAll = [] { return LoadCommisionLookup({.Closed = true}); },
        .Pick = [=](TId current) { return PickPassingOrder(current, filter, productKind, pickedKinds); },
        .Open = [](TId id) { return EditCommision && EditCommision(id); },
        .Glyph = Icon::Production,
        .Chars = 18,
    };
}

HeaderField ProductionOrderField(std::function<CommisionLookupFilter(const DocumentHeader&)> filterOf, LineTie tie,
                                 std::optional<TIndexKind> productKind)
{
    const auto makeEdit = [filterOf = std::move(filterOf), productKind](const DocumentHeader& document) {
        return new TAutoAdjust("ECommision", CommisionLookup(filterOf(document), productKind));
    };
    return {
        .Caption = "&Zlecenie", .Link = &TDocument::CommisionId, .MakeEdit = makeEdit, .Required = true, .Tie = tie};
}

HeaderField OpenOrClosedOrderField(std::function<CommisionLookupFilter(const DocumentHeader&)> filterOf, LineTie tie)
{
    HeaderField field = ProductionOrderField(filterOf, tie);
    field.MakeEdit = [filterOf](const DocumentHeader& document) { return OpenOrClosedOrderEdit(filterOf(document)); };
    return field;
}
