#include "warehouse/trade/trade_header.h"

#include "data/dictionaries/warehouses.h"
#include "entries/orders.h"
#include "masterdata/partners/contractor_list.h"

namespace {

constexpr int FieldWidth = 20;

TAutoAdjust* MakeAgentEdit(TradeSide side)
{
    const bool isSupplier = side == TradeSide::Supplier;
    LookupOptions options = AgentLookup({.Role = isSupplier ? AgentRole::Supplier : AgentRole::Receiver});
    options.Chars = FieldWidth;
    return new TAutoAdjust(isSupplier ? "ESupplier" : "EReceiver", options);
}

TAutoAdjust* MakeOrderEdit(TradeSide side, bool openOnly, const TDocument& document)
{
    const auto& pick = side == TradeSide::Supplier ? PickExOrder : PickOrder;
    LookupOptions options{
        .Load = [=, &document] { return LoadAgentOrderLookup(side, document.AgentId, openOnly); },
        .LoadAll = [=, &document] { return LoadAgentOrderLookup(side, document.AgentId, false); },
        .Open = side == TradeSide::Supplier ? EditExOrder : EditOrder,
        .Glyph = Icon::Order,
        .Chars = FieldWidth,
    };
    const auto accepts = [openOnly, &document](const OrderChoice& order) {
        return order.AgentId == document.AgentId && (order.IsOpen || !openOnly);
    };
    if (pick)
        options.Pick = [=](TId current) {
            return pick({.Current = current, .ShowClosed = !openOnly, .Accepts = accepts});
        };
    return new TAutoAdjust("EOrder", options);
}

} // namespace

std::vector<HeaderField> TradeHeader(TradeSide side, bool isReturn)
{
    return {
        {.Caption = side == TradeSide::Supplier ? "&Dostawca" : "&Odbiorca",
         .Link = &TDocument::AgentId,
         .MakeEdit = [side](const DocumentHeader&) { return MakeAgentEdit(side); },
         .Required = true,
         .Tie = LineTie::FixedByLines},
        {.Caption = "&Zamówienie",
         .Link = &TDocument::OrderId,
         .MakeEdit = [=](const DocumentHeader& document) { return MakeOrderEdit(side, !isReturn, document); },
         .Tie = LineTie::FixedByLines,
         .Dependent = true},
    };
}

TIndexKinds ItemKindsOfStock(TId stockId)
{
    const auto type = GetStockType(stockId);
    return type ? DefStockTable[*type].IndexKinds : TIndexKinds();
}
