#include "finance/wnt/wnt_printout.h"

#include "core/dates.h"
#include "core/definitions/kinds.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/vat_rates.h"
#include "data/finance/ue_invoice_amounts.h"
#include "data/finance/ue_invoices.h"
#include "data/items/items.h"
#include "data/items/trade_conditions.h"
#include "report/print_composite.h"
#include "sales/printouts/invoice_sheet.h"

using namespace Rpt;

namespace {

constexpr int LabelColumns = 5; // "Lp" to "Cena"

// The rate as a number is written, without trailing zeros: "4,3".
QString RateText(TRate rate)
{
    QString text = FormatDecimal6(rate);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(','))
        text.chop(1);
    return text;
}

Block NameBlock(const UeInvoiceItem& line, TId agentId)
{
    const QString alterName = GetIndexAlterName(line.ToBe.VocabularyId);
    const QString second =
        !alterName.isEmpty() ? alterName : GetIndexSign({.AgentId = agentId, .VocabularyId = line.ToBe.VocabularyId});
    return Text(second.isEmpty() ? line.Item.Name : line.Item.Name + "\n{" + second + '}');
}

struct RateTotals {
    Vat Rate;
    UeLineAmounts Amounts;
};

// Each entry of the totals takes two lines: its values, then an empty one.
void AddSum(Table& table, const QString& label, const UeLineAmounts& amounts, const QString& vatCode, bool bold)
{
    const QString emptyLine(QChar(0x00A0));
    table.AddSummary({Text(label + '\n' + emptyLine).Right().Span(LabelColumns), amounts.NetInCurrency, amounts.Net,
                      vatCode, amounts.Gross - amounts.Net, amounts.Gross},
                     {.Bold = bold, .Color = TPrintColor::Payment});
}

Table LinesTable(const UeInvoice& invoice, const QString& valut, const QString& base, UeLineAmounts& total)
{
    Table table{NumberColumn("Lp"),
                TextColumn("Nazwa"),
                QuantityColumn("Ilość"),
                ShortColumn("J.m."),
                MoneyColumn("Cena\n" + valut),
                MoneyColumn("Wartość\n" + valut),
                MoneyColumn("Wartość netto\n" + base),
                ShortColumn("%").Center().Under("Podatek"),
                MoneyColumn("wartość").Under("Podatek"),
                MoneyColumn("Wartość brutto\n" + base)};
    std::vector<RateTotals> rates;
    for (const Vat& vat : LoadVatRows())
        rates.push_back({.Rate = vat});
    std::ranges::stable_sort(rates, [](const RateTotals& a, const RateTotals& b) {
        return std::tuple(-a.Rate.Percent, a.Rate.Code) < std::tuple(-b.Rate.Percent, b.Rate.Code);
    });
    for (const UeInvoiceItem& line : invoice.Lines) {
        const UeLineAmounts amounts = UeLineAmountsOf(line.ToBe.Count, line.ToBe.Price, invoice.Recount, line.Percent);
        const auto rate = std::ranges::find(rates, line.ToBe.VatId, [](const RateTotals& r) { return r.Rate.Id; });
        if (rate != rates.end()) {
            rate->Amounts += amounts;
            total += amounts;
        }
        table.Add({NameBlock(line, invoice.AgentId), line.ToBe.Count, line.Item.UnitCode, line.ToBe.Price,
                   amounts.NetInCurrency, amounts.Net, rate != rates.end() ? rate->Rate.Code : QString(), amounts.Vat,
                   amounts.Gross});
    }
    AddSum(table, "Razem:", total, {}, true);
    QString label = "W tym:";
    for (const RateTotals& rate : rates) {
        if (rate.Amounts.Net == 0 && rate.Amounts.Gross == 0)
            continue;
        AddSum(table, label, rate.Amounts, rate.Rate.Code, false);
        label.clear();
    }
    return table;
}

Block SellerOf(const UeInvoice& invoice)
{
    const AgentHeader agent = GetAgentInvoiceHeader(invoice.AgentId).value_or(AgentHeader{});
    return Party("Sprzedawca:", agent.Name, {ArrangedAddress(agent), "NIP: " + agent.NIP});
}

Report InvoiceUeReport(const UeInvoice& invoice)
{
    const QString number = FormatUeInvoiceNumber(invoice.Number, invoice.RegDate);
    const QString valut = GetValutCodeName(invoice.ValutId).value_or(CodeName{}).Code;
    const QString base = GetBaseValut().value_or(Valut{}).Code;
    UeLineAmounts total;
    Table lines = LinesTable(invoice, valut, base, total);
    Report report(number, {.FirstPage = 1, .PrintTime = false});
    report
        .Add(DocumentTitle(
            InvoiceInfoTable[TInvoiceType::WNT].Name + ' ' + number,
            Fields{{"Data: ", FormatDate(invoice.RegDate)}, {"Data dokumentu dostawy: ", FormatDate(invoice.GetDate)}}
                .Right()
                .Color(TPrintColor::DatesAndPlaces),
            Fields{{"Dokument dostawy:", invoice.Code}}.Color(TPrintColor::Additional)))
        .Add(Beside{
            Party("Nabywca:", GetIdentityName(),
                  {GetStaticValue(TStaticKey::Street), GetStaticValue(TStaticKey::City), "NIP: " + GetIdentityInfo()}),
            SellerOf(invoice)})
        .Add(std::move(lines))
        .Add(Fields{{"Przeliczono po kursie: ", RateText(invoice.Recount) + ' ' + base + '/' + valut}}.Color(
            TPrintColor::Payment))
        .Add(Remarks(invoice.Info))
        .Add(AmountDue("Ogółem do zapłaty: ", FormatDecimal2(total.Gross) + ' ' + base).Color(TPrintColor::Payment))
        .Add(Signatures({{"Nazwisko i podpis wystawiającego"}}));
    return report;
}

} // namespace

// The invoice with its seller, currency and the names of its items, of one moment.
void PrintDocInvoiceUe(TId invoiceId)
{
    Preview(ReadAtOneMoment([&] {
        const std::optional<UeInvoice> invoice = LoadUeInvoice(invoiceId);
        if (!invoice)
            throw Error("Faktura WNT została skasowana");
        return InvoiceUeReport(*invoice);
    }));
}
