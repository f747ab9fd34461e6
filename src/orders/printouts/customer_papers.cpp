#include "orders/printouts/customer_papers.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/numbers.h"
#include "core/session.h"
#include "core/sql/one_moment.h"
#include "data/admin/firm_settings.h"
#include "data/admin/users.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/vat_rates.h"
#include "data/orders/offers.h"
#include "data/orders/order_amounts.h"
#include "data/orders/order_number.h"
#include "orders/printouts/customer_paper_queries.h"
#include "orders/printouts/order_paper.h"

namespace {

constexpr int WithoutPrices = 1;

// How one paper for a customer differs from the others.
struct CustomerPaperShape {
    CustomerPaperTables Tables;
    QString Title; // which the customer's own symbol of the order follows
    // The lines summed per currency under them; the prices are always those less each line's discount.
    bool SumsLines = false;
    // Closed by the footer that the user who prints it keeps for his offers, in place of a signature; and nothing is
    // printed without a line.
    bool HasUsersFooter = false;
    // Without a due date nothing of it is printed, where an order prints its caption alone.
    bool OmitsMissingDueDate = false;
    bool CentresTitle = false;
    double TitlePoints = Rpt::DocumentTitlePoints;
    double TopMargin = 10;
    double BottomMargin = 10;
};

const CustomerPaperShape TAPrintOrder{
    .Tables = CustomerOrderTables,
    .Title = "Potwierdzenie przyjęcia zamówienia - ",
    .SumsLines = true,
    .CentresTitle = true,
    .BottomMargin = 15,
};

const CustomerPaperShape TAPrintEmOrder{
    .Tables = OfferTables,
    .Title = "Oferta - ",
    .HasUsersFooter = true,
    .OmitsMissingDueDate = true,
    .CentresTitle = true,
    .TitlePoints = 16,
    .TopMargin = 15,
};

// The sums of the lines in one currency.
struct CurrencyTotal {
    QString Code;
    OrderAmounts Amounts;
    bool HasLines = false;
};

// The buyer's currency first. A buyer without a currency of its own trades in the base one, and so do both kinds of
// line.
class CurrencyTotals {
public:
    CurrencyTotals(const QString& buyerCode, const QString& baseCode)
    {
        m_totals.push_back({buyerCode.isEmpty() ? baseCode : buyerCode});
        if (m_totals.front().Code != baseCode)
            m_totals.push_back({baseCode});
    }

    const QString& CodeOf(const CustomerPaperLine& line) const
    {
        return (line.UseValut ? m_totals.front() : m_totals.back()).Code;
    }

    void Add(const CustomerPaperLine& line, const OrderAmounts& amounts)
    {
        CurrencyTotal& total = line.UseValut ? m_totals.front() : m_totals.back();
        total.Amounts.Net += amounts.Net;
        total.Amounts.Gross += amounts.Gross;
        total.HasLines = true;
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const CurrencyTotal& total : m_totals) {
            if (total.HasLines)
                texts << "Razem " + total.Code + "; netto: " + FormatDecimal2(total.Amounts.Net) +
                             " brutto: " + FormatDecimal2(total.Amounts.Gross);
        }
        return texts;
    }

private:
    std::vector<CurrencyTotal> m_totals;
};

QString TitleOf(const CustomerPaperShape& shape, const CustomerPaperHeader& header)
{
    // Without the customer's symbol the title does not end in a dash.
    const QString reference = header.AgentCode.trimmed();
    const QString title = reference.isEmpty() ? shape.Title.trimmed().chopped(1).trimmed() : shape.Title + reference;
    return title + "\n(" + FormatOrderNumber(header.Number, header.Code) + ')';
}

std::vector<OrderPaperParty> PartiesOf(const CustomerPaperHeader& header)
{
    std::vector<OrderPaperParty> parties{{"Nabywca:", header.Buyer.Agent, header.Buyer.PersonName}};
    if (header.Receiver.Id != header.Buyer.Id) {
        AgentHeader receiver = header.Receiver.Agent;
        receiver.NIP.clear();
        parties.push_back({"Odbiorca:", receiver, header.Receiver.PersonName});
    }
    return parties;
}

// Prices the lines and sums them.
void AddLines(OrderPaper& paper, const CustomerPaperShape& shape, const CustomerPaperHeader& header,
              const std::vector<CustomerPaperLine>& lines)
{
    const QString baseCode = GetBaseValutCodeName().value_or(CodeName{}).Code;
    const TPercent defaultVat = GetDefaultVat().value_or(Vat{}).Percent;
    CurrencyTotals totals(header.BuyerValut, baseCode);
    for (const CustomerPaperLine& line : lines) {
        OrderPaperLine printed{.Name = (line.Sign + ' ' + line.Name).trimmed(),
                               .Unit = line.Unit,
                               .Count = line.Count,
                               .DoneDate = line.DoneDate};
        const TMoney price = DiscountedOrderPrice(line.Price, line.Discount);
        if (paper.ShowsPrices && price > 0) {
            printed.Price = FormatDecimal2(price) + ' ' + totals.CodeOf(line);
            if (shape.SumsLines)
                totals.Add(line, OrderLineAmounts({.Count = line.Count,
                                                   .Price = line.Price,
                                                   .Discount = line.Discount,
                                                   .VatPercent = line.HasVat ? line.VatPercent : defaultVat}));
        }
        paper.Lines.push_back(printed);
    }
    paper.Totals = totals.Texts();
}

// The one who prints it signs it.
QString Signer()
{
    const QString name = GetUserContact(CurrentUserId).value_or(UserContact{}).PersonName.trimmed();
    return name.isEmpty() ? "Podpis" : name;
}

OrderPaper ReadCustomerPaper(const CustomerPaperShape& shape, TId id, int kind)
{
    const std::optional<CustomerPaperHeader> header = LoadCustomerPaperHeader(shape.Tables, id);
    if (!header)
        throw Error(OrderDeletedText);
    OrderPaper paper{.Number = FormatOrderNumber(header->Number, header->Code),
                     .Title = TitleOf(shape, *header),
                     .CentresTitle = shape.CentresTitle,
                     .TitlePoints = shape.TitlePoints,
                     .IssuePlace = GetStaticValue(TStaticKey::InvoicePlace),
                     .IssueDate = Today(),
                     .Parties = PartiesOf(*header),
                     .ShowsPrices = kind != WithoutPrices,
                     .Info = QString(header->Info).replace("\r\n", "\n").replace('\r', '\n'),
                     .TopMargin = shape.TopMargin,
                     .BottomMargin = shape.BottomMargin};
    if (header->DoneDate != 0 || !shape.OmitsMissingDueDate)
        paper.Dates = {{"Termin dostawy: ", header->DoneDate != 0 ? FormatDate(header->DoneDate) : QString()}};
    if (shape.HasUsersFooter) {
        paper.Footer = GetUserSignature(CurrentUserId).replace("\r\n", "\n").replace('\r', '\n');
        paper.PrintsWithoutLines = false;
    } else {
        paper.Signatures = {{Signer()}};
    }
    AddLines(paper, shape, *header, LoadCustomerPaperLines(shape.Tables, id, header->Buyer.Id));
    return paper;
}

// The header and the lines of one moment: an order or offer deleted or changed meanwhile is printed as it was.
OrderPaper CustomerPaper(const CustomerPaperShape& shape, TId id, int kind)
{
    return ReadAtOneMoment([&] { return ReadCustomerPaper(shape, id, kind); });
}

} // namespace

void PrintCustomerOrder(TId orderId, int kind)
{
    Rpt::Preview(OrderPaperReport(CustomerPaper(TAPrintOrder, orderId, kind)));
}

void PrintOffer(TId offerId)
{
    Rpt::Preview(OrderPaperReport(CustomerPaper(TAPrintEmOrder, offerId, 0)));
}
