#include "orders/requests/request_list.h"

#include "core/numbers.h"
#include "data/orders/order_number.h"
#include "entries/orders.h"
#include "orders/frame/order_list_window.h"
#include "orders/requests/request_editor.h"
#include "orders/requests/request_lines.h"
#include "orders/requests/request_paper.h"
#include "ui/message_dialog.h"

namespace {

using Row = TImOrderData;

enum TCopyTarget { ToRequest, ToExOrder };

ColumnsOf<Row> Columns()
{
    const CellStyle fixed{.FixedPitch = true};
    return {
        Col::Integer("Nr", &Row::Number).Format([](qint64 number) { return ZeroPadInt(number, 6); }).Style(fixed),
        Col::Code("Symbol", &Row::Code),
        Col::Code("Dostawca", &Row::AgentKey),
        Col::Date("Wysłano", &Row::SendDate).Dotted().Style(fixed),
        Col::Date("Realizacja", &Row::AcceptDate).Dotted().Style(fixed),
        Col::Text("Status", [](const Row& row) { return OrderStateNames[row.State]; }).SortBy([](const Row& row) {
            return qint64(row.State);
        }),
    };
}

RowDetails ReadDetails(const Row& request)
{
    const OfferRequestSummary summary = GetOfferRequestSummary(request.Id);
    return {.Caption = FormatOrderNumber(request.Number, request.Code),
            .Values = {summary.AgentName, FormatDecimal2(summary.Net), summary.ValutCode}};
}

// A new header proposed from the request's, with its lines copied in one go once the header is saved.
std::optional<TId> CopyRequest(TId requestId, int target)
{
    const OfferRequest source = GetOfferRequest(requestId).value_or(OfferRequest{});
    const std::optional<TId> id =
        target == ToRequest
            ? EditImOrderPreset(
                  {.Code = source.Code, .AgentId = source.AgentId, .ValutId = source.ValutId, .Info = source.Info})
            : EditExOrderPreset(source.Code, source.Info, source.AgentId, source.ValutId);
    if (!id)
        return std::nullopt;
    const Result<> copied =
        target == ToRequest ? CopyOfferRequestToRequest(requestId, *id) : CopyOfferRequestToExOrder(requestId, *id);
    if (!copied)
        ShowError(copied.error());
    return id;
}

class TAImOrders : public OrderListWindow<Row> {
public:
    static constexpr TRights RequiredRights{TRight::SupplierOrdersView, TRight::SupplierOrdersEdit};

    TAImOrders()
        : OrderListWindow({
              .List = {.Name = "TAImOrders",
                       .Caption = "Zapytania ofertowe do dostawców ...",
                       .MinimumSize = {640, 230},
                       .Columns = Columns(),
                       .Load = LoadOfferRequestList,
                       .Actions = {.Edit = EditImOrder,
                                   .Delete = DeleteOfferRequest,
                                   .DeleteRights = OfferRequestEditRights,
                                   .AddCaption = "Nowe",
                                   .RefreshCaption = "Odswież"}},
              .Details = {{"Nazwa", "Netto", "Waluta"}, {0, 1}},
              .ReadDetails = ReadDetails,
              .Lines = {.Run = [](TId id) { ExecuteImOrderContain(id); }},
              .LinesMenuCaption = "Treść",
              .Print = {.Choices = {{"BtnPrint", "Drukuj", "Drukuj dokument", 0}},
                        .Run = [](TId id, int) { PrintDocImOrder(id); }},
              .PrintInMenu = false,
              .Transfer = {.Choices = {{"MnuImCopy", "Do &zapytania", "Skopiuj na inne zapytanie ofertowe", ToRequest},
                                       {"MnuExCopy", "Do za&mówienia", "Skopiuj na zamówienie do dostawcy", ToExOrder}},
                           .Run =
                               [this](TId id, int target) {
                                   const std::optional<TId> copy = CopyRequest(id, target);
                                   if (copy && target == ToRequest)
                                       Reload(copy);
                               },
                           .Offers = [](int target) { return target == ToRequest || bool(EditExOrderPreset); }},
              .TransferHint = "Kopiuj do zamówień",
          })
    {
        // F8 and F9 are the form's own keys, not items of the list's menu.
        OrderMenu({"BtnAdd", "BtnEdit", "BtnList", "BtnDelete", "MnuRefresh"});
        SetFirstSize({760, 520});
    }
};

} // namespace

void ShowOfferRequests()
{
    ShowSingle<TAImOrders>();
}
