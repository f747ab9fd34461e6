#include "orders/offers/offer_list.h"

#include "core/numbers.h"
#include "data/orders/offers.h"
#include "entries/orders.h"
#include "orders/customer/order_editor.h"
#include "orders/frame/order_list_window.h"
#include "orders/offers/offer_editor.h"
#include "ui/message_dialog.h"

namespace {

using Row = TEmOrderData;

enum TCopyTarget { ToOffer, ToOrder };

ColumnsOf<Row> Columns()
{
    return {
        Col::Integer("Nr", &Row::Number)
            .Format([](qint64 number) { return QString::number(number); })
            .Style({.FixedPitch = true}),
        Col::Code("Symbol", &Row::Code),
        Col::Text("Nabywca", &Row::PayAgentName),
        Col::Text("Odbiorca", &Row::AgentName),
        Col::Text("Symbol obcy", &Row::AgentCode).Style({.FixedPitch = true}),
        Col::Date("Data rejestracji", &Row::RegDate).Style({.FixedPitch = true}),
        Col::Date("Termin realizacji", &Row::DoneDate).Style({.FixedPitch = true}),
    };
}

QString Caption(const Row& offer)
{
    return QString::number(offer.Number) + '-' + offer.Code;
}

RowDetails ReadDetails(const Row& offer)
{
    const std::vector<OrderLineTerms> lines = LoadOfferTerms(offer.Id);
    if (lines.empty())
        return {.Caption = Caption(offer)};
    const OrderAmounts total = OrderTotal(lines);
    return {.Caption = Caption(offer),
            .Values = {offer.AgentKey, FormatDecimal2(total.Net), FormatDecimal2(total.Gross),
                       FormatDecimal1(offer.Discount) + '%'}};
}

// A new header proposed from the offer's, with its lines copied once the header is saved.
std::optional<TId> CopyOffer(TId offerId, int target)
{
    const Offer source = GetOffer(offerId).value_or(Offer{});
    const Offer preset{.Code = source.Code,
                       .AgentId = source.AgentId,
                       .PayAgentId = source.PayAgentId,
                       .AgentCode = source.AgentCode,
                       .DoneDate = source.DoneDate,
                       .Info = source.Info};
    const std::optional<TId> id = target == ToOffer ? EditEmOrderPreset(preset) : EditOrderWithPresets(preset);
    if (!id)
        return std::nullopt;
    const Result<> copied = target == ToOffer ? CopyOfferToOffer(offerId, *id) : CopyOfferToOrder(offerId, *id);
    if (!copied)
        ShowError(copied.error());
    return id;
}

class TAEmOrders : public OrderListWindow<Row> {
public:
    static constexpr TRights RequiredRights{TRight::CustomerOrdersView, TRight::CustomerOrdersEdit,
                                            TRight::DocumentsEdit, TRight::Invoicing};

    TAEmOrders()
        : OrderListWindow({
              .List = {.Name = "TAEmOrders",
                       .Caption = "Zapytania ofertowe odbiorców ...",
                       .MinimumSize = {640, 330},
                       .Columns = Columns(),
                       .Load = LoadOfferList,
                       .Actions = {.Edit = EditEmOrder,
                                   .Delete = DeleteOffer,
                                   .DeleteRights = OrderEditRights,
                                   .AddCaption = "Nowe",
                                   .RefreshCaption = "Odswież"}},
              .Details = {.Names = {"Nazwa", "Netto", "Brutto", "Rabat"}, .Shown = {0, 1}, .NameWidth = 82},
              .ReadDetails = ReadDetails,
              .Lines = {.Run = [](TId id) { ExecuteEmOrderContain(id); },
                        .Ready = [] { return bool(ExecuteEmOrderContain); }},
              .LinesMenuCaption = "Treść",
              .Print = {.Choices = {{"BtnPrint", "Drukuj", "Drukuj dokument", 0}},
                        .Run = [](TId id, int) { PrintDocEmOrder(id); },
                        .Ready = [] { return bool(PrintDocEmOrder); }},
              .Transfer = {.Choices = {{"MnuImCopy", "Do &zapytania", "Skopiuj na inne zapytanie ofertowe", ToOffer},
                                       {"MnuExCopy", "Do za&mówienia", "Skopiuj na zamówienie od odbiorcy", ToOrder}},
                           .Run =
                               [this](TId id, int target) {
                                   const std::optional<TId> copy = CopyOffer(id, target);
                                   if (copy && target == ToOffer)
                                       Reload(copy);
                               }},
              .TransferHint = "Kopiuj do zamówień",
          })
    {
        SetFirstSize({1000, 560});
        OrderMenu({"BtnAdd", "BtnEdit", "BtnList", "BtnDelete", "MnuRefresh", "BtnPrint"});
    }
};

} // namespace

void ShowOffers()
{
    ShowSingle<TAEmOrders>();
}
