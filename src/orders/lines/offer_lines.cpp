#include "orders/lines/offer_lines.h"

#include "data/orders/offer_lines.h"
#include "orders/customer/order_editor.h"
#include "orders/lines/order_lines_window.h"
#include "orders/offers/offer_editor.h"

namespace {

using Line = TEmOrderContainData;
using Row = ShownLine<Line>;

const CellStyle Fixed{.FixedPitch = true};

class TAEmOrderContain : public OrderLinesWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::CustomerOrdersView, TRight::CustomerOrdersEdit};

    explicit TAEmOrderContain(TId offerId)
        : OrderLinesWindow({
              .Name = "TAEmOrderContain",
              .Caption = "Składniki zapytania odbiorcy ...",
              .MinimumSize = {450, 230},
              .EditRights = OrderEditRights,
              .Heading = [offerId] { return GetOfferLinesHeading(offerId); },
              .Load = [offerId] { return LoadOfferLineRows(offerId); },
              .Quantities = {Col::Quantity("Ilość", [](const Row& row) { return row.Data.Count; }).Style(Fixed)},
              .Trailing =
                  {Col::Date("Termin", [](const Row& row) { return qint64(row.Data.DoneDate); }).Dotted().Style(Fixed),
                   Col::Text("Uwagi", [](const Row& row) { return row.Data.Info; })},
              .Edit = [offerId, items = std::make_shared<OfferedItems>(OrderedKinds)](
                          TId itemId) { return ExecuteEmOrderContainEdit(offerId, itemId, items); },
              .Delete = [offerId](const TDatabaseIdArray& items) { return DeleteOfferLines(offerId, items); },
              .Gross = false,
              .CurrencyFirst = true,
              .BuyerPriceMark = "*",
              .BasePriceMark = " ",
              .EditShownForOneOnly = true,
          })
    {
        SetFirstSize({960, 420});
    }
};

const OrderLineEditorShape OfferLineEditor{
    .Name = "TAEmOrderContainEdit",
    .Setting = GetOfferLineSetting,
    .Line = GetEmOrderRequest,
    .Insert = InsertOfferLine,
    .Update = UpdateOfferLine,
    .EditHeader = [](TId offerId) { EditEmOrder(offerId); },
    .CurrencyPriceWithoutDiscount = true,
};

} // namespace

std::optional<TId> ExecuteEmOrderContainEdit(TId offerId, TId itemId, SharedOfferedItems items)
{
    return EditOrderLineWith(OfferLineEditor, offerId, itemId, std::move(items));
}

void ExecuteOfferContain(TId offerId)
{
    if (const auto window = BuildWindow<TAEmOrderContain>(offerId))
        window->ShowModal();
}
