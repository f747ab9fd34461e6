#include "orders/requests/request_lines.h"

#include "data/orders/offer_requests.h"
#include "orders/lines/order_lines_window.h"
#include "orders/requests/request_editor.h"

namespace {

using Line = TImOrderContainData;
using Row = ShownLine<Line>;

// The supplier and the request over the lines, as a spreadsheet takes them.
QString ExportHeading(const OfferRequestSupplier& supplier)
{
    const OrderLinesHeading& heading = supplier.Heading;
    const QString end = "\r\n";
    return "Dostawca\t" + heading.BuyerCode + " - " + heading.BuyerName + end + "Adres\t" + supplier.Address + end +
           "Kontakt\t" + supplier.Contact + end + "Info\t" + supplier.Info + end + end + "Zamówienie\t" +
           FormatOrderNumber(heading.Number, heading.Code) + end + end;
}

class TAImOrderContain : public OrderLinesWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::SupplierOrdersView, TRight::SupplierOrdersEdit};

    explicit TAImOrderContain(TId requestId)
        : OrderLinesWindow({
              .Name = "TAImOrderContain",
              .Caption = "Składniki zapytania do dostawcy ...",
              .MinimumSize = {370, 230},
              .EditRights = OfferRequestEditRights,
              .Heading = [requestId]() -> std::optional<OrderLinesHeading> {
                  if (const auto supplier = GetOfferRequestSupplier(requestId))
                      return supplier->Heading;
                  return std::nullopt;
              },
              .Load = [requestId] { return LoadOfferRequestLines(requestId); },
              .Quantities = {Col::Quantity("Zamówiono", [](const Row& row) { return row.Data.Count; })
                                 .Style({.FixedPitch = true})},
              .Trailing = {Col::Code("Kod Dost.", [](const Row& row) { return row.Data.Sign; })},
              .Edit = [requestId, items = std::make_shared<OfferedItems>(RequestedKinds)](
                          TId itemId) { return ExecuteImOrderContainEdit(requestId, itemId, items); },
              .AddHint = "Dodaj składnik zapytania:\n- surowiec, towar, narzędzie\n- usługę obcą",
              .Delete =
                  [requestId](const TDatabaseIdArray& items) { return DeleteOfferRequestLines(requestId, items); },
              .Discounts = false,
              .VatColumn = false,
              .Gross = false,
              .NetCaption = "Wartość netto",
              .NetGrouped = false,
              .ExportHeading =
                  [requestId] {
                      const auto supplier = GetOfferRequestSupplier(requestId);
                      return supplier ? ExportHeading(*supplier) : QString();
                  },
              .Positions = false,
              .EditShownForOneOnly = true,
              .RefreshCaption = "Odśwież",
          })
    {
        SetFirstSize({900, 440});
    }
};

} // namespace

void ExecuteImOrderContain(TId requestId)
{
    if (const auto window = BuildWindow<TAImOrderContain>(requestId))
        window->ShowModal();
}
