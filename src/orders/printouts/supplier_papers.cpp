#include "orders/printouts/supplier_papers.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/vat_rates.h"
#include "data/orders/order_amounts.h"
#include "data/orders/order_number.h"
#include "orders/printouts/order_mail.h"
#include "orders/printouts/order_paper.h"
#include "orders/printouts/supplier_paper_queries.h"
#include "sales/printouts/invoice_sheet.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/message_dialog.h"

#include <QUrl>

namespace {

// What the kind says on paper and in the letter.
struct SupplierPaperWords {
    QString Title;
    QString PaperHeading;
    QString MailHeading;
    bool ShowsPrices = false;
};

SupplierPaperWords WordsOf(int kind)
{
    const bool isOrder = (kind & 2) != 0;
    return {.Title = isOrder ? "Zamówienie" : "Zapytanie ofertowe",
            .PaperHeading = isOrder ? "Zamawiam:" : "Proszę o ofertę:",
            .MailHeading = isOrder ? "Zamawiam produkty" : "Proszę o ofertę na produkty",
            .ShowsPrices = (kind & 1) != 0};
}

// What the paper of a supplier order has of its own beside the words of its kind.
struct SupplierPaperShape {
    QString SelfCaption;
    QString PartyCaption;
    std::vector<Rpt::Signature> Signatures;
};

const SupplierPaperShape TAPrintExOrder{
    .SelfCaption = "Zamawiający:",
    .PartyCaption = "Adresat:",
    .Signatures = {{"Podpis wystawiającego zamówienie"},
                   {"Podpis zatwierdzającego zamówienie"},
                   {"Podpis osoby uprawnionej do odbioru zamówienia"},
                   {"Data otrzymania:"}},
};

// An order and its lines, of one moment: one deleted or changed meanwhile is printed or mailed as it was.
struct SupplierPaper {
    SupplierPaperHeader Header;
    std::vector<SupplierPaperLine> Lines;
};

SupplierPaperHeader ReadHeader(TId exOrderId)
{
    std::optional<SupplierPaperHeader> header = LoadSupplierPaperHeader(exOrderId);
    if (!header)
        throw Error(OrderDeletedText);
    // An order that names no currency is in the base one.
    if (header->ValutCode.isEmpty())
        header->ValutCode = GetBaseValutCodeName().value_or(CodeName{}).Code;
    return *std::move(header);
}

SupplierPaper ReadPaper(TId exOrderId)
{
    return ReadAtOneMoment([&] {
        SupplierPaperHeader header = ReadHeader(exOrderId);
        std::vector<SupplierPaperLine> lines = LoadSupplierPaperLines(exOrderId, header.AgentId);
        return SupplierPaper{std::move(header), std::move(lines)};
    });
}

QString LineName(const SupplierPaperLine& line)
{
    return (line.Sign + ' ' + line.Name).trimmed();
}

// A rate of 0 % is a rate: only an item without one takes the default rate.
void AddLines(OrderPaper& paper, const SupplierPaperHeader& header, const std::vector<SupplierPaperLine>& lines)
{
    const TPercent defaultVat = GetDefaultVat().value_or(Vat{}).Percent;
    OrderAmounts total;
    for (const SupplierPaperLine& line : lines) {
        paper.Lines.push_back({.Name = LineName(line),
                               .Unit = line.Unit,
                               .Count = line.Count,
                               .Price = paper.ShowsPrices ? FormatDecimal4(line.Price) : QString()});
        const OrderAmounts amounts =
            ExOrderLineAmounts(line.Count, line.Price, line.HasVat ? line.VatPercent : defaultVat);
        total.Net += amounts.Net;
        total.Gross += amounts.Gross;
    }
    if (paper.ShowsPrices && !lines.empty())
        paper.Totals = {"Razem " + header.ValutCode + "; netto: " + FormatDecimal2(total.Net) +
                        " brutto: " + FormatDecimal2(total.Gross)};
}

// The printed address in two lines: the street, then the post code and city, or a foreign address's first line and
// the rest.
std::pair<QString, QString> AddressLines(const AgentHeader& agent)
{
    const QStringList lines = WithLineFeeds(PrintedAddress(agent)).split('\n');
    return {lines.value(0), lines.mid(1).join(", ")};
}

} // namespace

void PrintSupplierOrder(TId exOrderId, int kind)
{
    const SupplierPaper read = ReadPaper(exOrderId);
    const SupplierPaperHeader& header = read.Header;
    const SupplierPaperWords words = WordsOf(kind);
    const QString number = FormatOrderNumber(header.Number, header.Code);
    // The supplier is addressed by name and address alone, and the date of sending stands over the signatures.
    OrderPaper paper{.Number = number,
                     .Title = words.Title + ' ' + number,
                     .CentresTitle = true,
                     .SelfCaption = TAPrintExOrder.SelfCaption,
                     .Parties = {{.Caption = TAPrintExOrder.PartyCaption,
                                  .Agent = header.Agent,
                                  .PersonName = header.PersonName,
                                  .ShowsTaxNumber = false}},
                     .ShowsDates = false,
                     .ShowsPrices = words.ShowsPrices,
                     .PriceCaption = "Cena " + header.ValutCode,
                     .LinesHeading = words.PaperHeading,
                     .Info = WithLineFeeds(header.Info),
                     .Dates = {{"Data wystawienia: ", header.SendDate != 0 ? FormatDate(header.SendDate) : QString()}},
                     .Signatures = TAPrintExOrder.Signatures};
    AddLines(paper, header, read.Lines);
    Rpt::Report report = OrderPaperReport(paper);
    // An order without lines has nothing to print, which the preview says. The page is filed on its left.
    report.Options.SkipEmpty = true;
    report.Options.LeftMargin = 15;
    Rpt::Preview(std::move(report));
}

void MailSupplierOrder(TId exOrderId, int kind)
{
    const SupplierPaper read = ReadPaper(exOrderId);
    const SupplierPaperHeader& header = read.Header;
    const SupplierPaperWords words = WordsOf(kind);
    const auto [supplierAdres, supplierCity] = AddressLines(header.Agent);
    OrderMail mail{.Address = header.Email,
                   .Title = words.Title + ' ' + QString::number(header.Number) + '-' + header.Code,
                   .Subtitle = words.MailHeading,
                   .FirmInfo = GetStaticValue(TStaticKey::HeaderInfo),
                   .SelfName = GetIdentityName(),
                   .SelfAdres = GetStaticValue(TStaticKey::Street),
                   .SelfCity = GetStaticValue(TStaticKey::City),
                   .SelfNIP = GetIdentityInfo(),
                   .SupplierName = header.Agent.Name,
                   .SupplierAdres = supplierAdres,
                   .SupplierCity = supplierCity,
                   .Info = header.Info,
                   .ShowsPrices = words.ShowsPrices};
    for (const SupplierPaperLine& line : read.Lines)
        mail.Lines.push_back(
            {.Code = line.Sign, .Name = line.Name, .Unit = line.Unit, .Count = line.Count, .Price = line.Price});
    if (!OpenUrl(QUrl::fromEncoded(OrderMailLink(mail), QUrl::StrictMode)))
        ShowError("Nie można uruchomić programu pocztowego");
}
