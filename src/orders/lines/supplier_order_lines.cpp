#include "orders/lines/supplier_order_lines.h"

#include "data/orders/supplier_order_lines.h"
#include "entries/orders.h"
#include "orders/lines/order_lines_window.h"

namespace {

using Line = TExOrderContainData;
using Row = ShownLine<Line>;

constexpr QColor SupplierColor{0x00, 0x80, 0x00};

std::optional<OrderLinesHeading> LinesHeading(const std::optional<ExOrderLinesHeading>& heading)
{
    if (!heading)
        return std::nullopt;
    return OrderLinesHeading{.Number = heading->Number,
                             .Code = heading->Code,
                             .BuyerCode = heading->AgentCode,
                             .BuyerName = heading->AgentName,
                             .PriceValutId = heading->ValutId};
}

QString ExportHeading(TId exOrderId)
{
    const std::optional<ExOrderLinesHeading> heading = GetExOrderLinesHeading(exOrderId);
    if (!heading)
        return {};
    const QString lineEnd = "\r\n";
    return "Dostawca\t" + heading->AgentCode + " - " + heading->AgentName + lineEnd + "Adres\t" +
           ExportedAgentAddress(heading->Address, heading->Domestic) + lineEnd + "Kontakt\t" + heading->Contact +
           lineEnd + "Info\t" + heading->Info + lineEnd + lineEnd + "Zamówienie\t" +
           FormatOrderNumber(heading->Number, heading->Code) + lineEnd + lineEnd;
}

class TAExOrderContain : public OrderLinesWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::SupplierOrdersView, TRight::SupplierOrdersEdit,
                                            TRight::OrderGeneration};

    explicit TAExOrderContain(TId exOrderId)
        : OrderLinesWindow({
              .Name = "TAExOrderContain",
              .Caption = "Składniki zamówienia do dostawcy...",
              .MinimumSize = {460, 300},
              .EditRights = SupplierLineEditRights,
              .Heading = [exOrderId] { return LinesHeading(GetExOrderLinesHeading(exOrderId)); },
              .Load = [exOrderId] { return LoadExOrderLineRows(exOrderId); },
              .Quantities =
                  {
                      LineQuantityColumn("Zamówiono", &Line::Count),
                      LineQuantityColumn("Przeznaczono", &Line::Reserved)
                          .OnlyIf(PositiveQuantity(&Line::Reserved))
                          .Hint("Przeznaczono na zlecenia produkcyjne lub zamówienia odbiorców/na magazyn"),
                      LineQuantityColumn("Przyjęto", &Line::Done)
                          .OnlyIf(PositiveQuantity(&Line::Done))
                          .Hint("Przyjeto do magazynu - PZ"),
                  },
              .Trailing = {Col::Text("Kod dostawcy", [](const Row& row) { return row.Data.Sign; })},
              .Edit = [exOrderId, items = std::make_shared<OfferedItems>(PurchasedKinds)](
                          TId itemId) { return ExecuteExOrderContainEdit(exOrderId, itemId, 0, items); },
              .AddHint = "Dodaj zamawiany składnik:\n- surowiec\n- towar\n- narzędzie\n- usługę obcą",
              .Delete = [exOrderId](const TDatabaseIdArray& items) { return DeleteExOrderLines(exOrderId, items); },
              .Source = {.Run =
                             [exOrderId](TId itemId) {
                                 ExecuteReservationWait(itemId, exOrderId, TReservationMode::ExOrderSupply);
                             },
                         .Ready = [] { return bool(ExecuteReservationWait); }},
              .SourceCaption = "Przeznacz",
              .SourceHint = "Przeznacz zamawiane składniki na:\n- zlecenia produkcyjne\n- zamówienia odbiorców\n- "
                            "zamówienia wewnętrzne na magazyn",
              .Discounts = false,
              .VatColumn = false,
              .ValutBeforeGross = true,
              .ExportHeading = [exOrderId] { return ExportHeading(exOrderId); },
              .RefreshCaption = "Odśwież",
              .AgentColor = SupplierColor,
          })
    {
        OrderMenu({"BtnAdd", "BtnDelete", "BtnEdit", "MnuRefresh", "BtnReserve"});
    }
};

} // namespace

void ExecuteSupplierOrderContain(TId exOrderId)
{
    if (const auto window = BuildWindow<TAExOrderContain>(exOrderId))
        window->ShowModal();
}
