#include "orders/requests/request_paper.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/one_moment.h"
#include "data/orders/offer_requests.h"
#include "data/orders/order_number.h"
#include "orders/printouts/order_paper.h"
#include "ui/message_dialog.h"

namespace {

const QString ByHand = "....................................";

// The items and quantities asked for, in the supplier's units and without prices.
OrderPaper RequestPaper(const OfferRequestPaperHeader& header, TId requestId)
{
    const QString number = FormatOrderNumber(header.Number, header.Code);
    OrderPaper paper{.Number = number,
                     .Title = "Proszę o ofertę:\nZapytanie ofertowe " + number,
                     .SelfCaption = "Zamawiający:",
                     .Parties = {{.Caption = "Adresat:",
                                  .Agent = header.Supplier,
                                  .PersonName = header.PersonName,
                                  .ShowsTaxNumber = false}},
                     .ShowsDates = false,
                     .ShowsPrices = false,
                     .Info = QString(header.Info).replace("\r\n", "\n").replace('\r', '\n'),
                     .Dates = {{"Data wystawienia: ", header.SendDate != 0 ? FormatDate(header.SendDate) : QString()},
                               {"Data otrzymania: ", ByHand}},
                     .Signatures = {{"Podpis wystawiającego"}, {"Podpis zatwierdzającego"}},
                     .TopMargin = 15};
    for (const OfferRequestPaperLine& line : LoadOfferRequestPaperLines(requestId))
        paper.Lines.push_back(
            {.Name = (line.Sign + ' ' + line.Name).trimmed(), .Unit = line.Unit, .Count = line.Count});
    return paper;
}

} // namespace

void PrintDocImOrder(TId requestId)
{
    // The request and its lines of one moment: one deleted or changed meanwhile is printed as it was.
    const OrderPaper paper = ReadAtOneMoment([&] {
        const std::optional<OfferRequestPaperHeader> header = LoadOfferRequestPaperHeader(requestId);
        if (!header)
            throw Error(OrderDeletedText);
        return RequestPaper(*header, requestId);
    });
    if (paper.Lines.empty()) {
        ShowInfo("Wydruk pusty");
        return;
    }
    Rpt::Preview(OrderPaperReport(paper));
}
