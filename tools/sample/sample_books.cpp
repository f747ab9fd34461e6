#include "sample_books.h"

#include "sample_firm.h"

#include "core/dates.h"
#include "core/sql/sql.h"
#include "data/admin/state.h"
#include "data/admin/users.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_schemes.h"
#include "data/finance/book_entries.h"
#include "data/finance/book_events.h"
#include "data/finance/cash_reports.h"
#include "data/finance/intrastat_codes.h"
#include "data/finance/ue_invoices.h"

namespace {

constexpr TMoney Zloty = MoneyScale;

TId EventCoded(const QString& code)
{
    return SelectValue("select Id from bookevent where Code='%s'", code);
}

} // namespace

void OpenBooks()
{
    OrThrow(InsertUser({.Name = "ewa",
                        .PersonName = "Ewa Kowalczyk",
                        .Rights = {TRight::LedgerView, TRight::LedgerEdit, TRight::PurchaseInvoices,
                                   TRight::SettlementsRegistration, TRight::SettlementsAnalysis}},
                       SamplePassword));
    const TId sales =
        OrThrow(InsertBookEvent({.Code = "SPR", .Kind = TBookEventKind::Revenue, .Info = "Sprzedaż mebli"}));
    OrThrow(InsertBookEvent({.Code = "USL", .Kind = TBookEventKind::Revenue, .Info = "Usługi stolarskie"}));
    const TId purchases =
        OrThrow(InsertBookEvent({.Code = "ZAK", .Kind = TBookEventKind::Purchase, .Info = "Zakup materiałów"}));
    OrThrow(InsertBookEvent({.Code = "TRA", .Kind = TBookEventKind::Purchase, .Info = "Transport zakupów"}));
    OrThrow(InsertBookEvent({.Code = "WYN", .Kind = TBookEventKind::Expense, .Info = "Wynagrodzenia"}));
    OrThrow(InsertBookEvent({.Code = "CZY", .Kind = TBookEventKind::Expense, .Info = "Czynsz za warsztat"}));
    OrThrow(SaveBookSettings(
        {.Numbering = TBookNumbering::MonthlyByDocDate, .SalesEventId = sales, .PurchaseEventId = purchases}));
}

void KeepBooks()
{
    const TId supplier = SelectValue("select min(Id) from agent where S=1");
    const TDay today = GetSystemDate();
    const auto enter = [](TDay date, TId agentId, TId eventId, BookAmounts amounts, const QString& code,
                          const QString& info = {}) {
        const BookMonth month = MonthOfDay(date);
        OrThrow(InsertBookEntry({.Month = month.Month,
                                 .Year = month.Year,
                                 .DocDate = date,
                                 .AgentId = agentId,
                                 .BookEventId = eventId,
                                 .Amounts = amounts,
                                 .Code = code,
                                 .Info = info}));
    };
    int number = 0;
    for (BookMonth month = MonthOfDay(today - 13 * 7); month <= MonthOfDay(today); month = month.Next()) {
        ++number;
        const auto day = [&](int day) { return std::min(month.FirstDay() + day - 1, today); };
        enter(day(10), 0, EventCoded("CZY"), {.P13 = 3'200 * Zloty}, QString("CZ/%1").arg(number), "Hala 2");
        enter(day(12), supplier, EventCoded("ZAK"), {.P10 = 12'450 * Zloty}, QString("FZ/%1/TARTAK").arg(number));
        enter(day(12), supplier, EventCoded("TRA"), {.P11 = 640 * Zloty}, QString("FZ/%1/TARTAK/T").arg(number),
              "Dowóz desek");
        if (month < MonthOfDay(today))
            enter(month.LastDay(), 0, EventCoded("WYN"), {.P12 = 18'600 * Zloty}, QString("LP/%1").arg(number),
                  "Lista płac");
    }
}

void RegisterAcquisitions()
{
    const auto code = [](TIntrastatKind kind, const QString& code, const QString& info) {
        return OrThrow(InsertIntrastatCode({.Kind = kind, .Code = code, .Info = info}));
    };
    const TId germany = code(TIntrastatKind::Country, "DE", "Niemcy");
    code(TIntrastatKind::Country, "AT", "Austria");
    const TId terms = code(TIntrastatKind::DeliveryTerms, "DAP", "Dostarczone do miejsca");
    code(TIntrastatKind::DeliveryTerms, "EXW", "Z zakładu");
    const TId purchase = code(TIntrastatKind::Transaction, "11", "Zakup bezwarunkowy");
    const TId hinges = code(TIntrastatKind::Goods, "83024200", "Okucia do mebli");
    const TId road = code(TIntrastatKind::Transport, "3", "Transport drogowy");
    const TId euro = SelectValue("select Id from valut where Code='EUR'");
    const TId supplier = OrThrow(InsertAgent({.Supplier = true,
                                              .Domestic = false,
                                              .Code = "BESCHLAG",
                                              .Name = "Beschlag Werk AG",
                                              .NIP = "DE811234567",
                                              .Adress = "Industriestraße 8\r70565 Stuttgart\rNiemcy",
                                              .Days = 30,
                                              .CountryId = germany,
                                              .ValutId = euro}));
    const TId item = SelectValue("select Id from vocabulary4 where Code='ZAWIAS'");
    const TDay today = GetSystemDate();
    const TDay delivered = today - 6;
    const TId vat = SelectValue("select Id from vat where Code='%s'", QString("23%"));
    const TId invoice = OrThrow(InsertUeInvoice(
        {.AgentId = supplier,
         .Code = "RE-2026-0417",
         .RegDate = today - 5,
         .GetDate = delivered,
         .VatDate = delivered,
         .PayDate = today + 25,
         .ValutId = euro,
         .Recount = 4'285'000,
         .Info = "Zawiasy puszkowe",
         .Lines = {{.ToBe = {.VocabularyId = item, .Count = 400'000, .Price = 1'2000, .VatId = vat}}}}));
    // 400 x 1,20 EUR = 480,00 EUR; at 4,285 it is 2 056,80 PLN.
    OrThrow(InsertIntrastatLine({.UeinvoiceId = invoice,
                                 .Shipping = germany,
                                 .TCondition = terms,
                                 .Transaction = purchase,
                                 .Goods = hinges,
                                 .Transport = road,
                                 .Origin = germany,
                                 .Weight = 36'500,
                                 .Count = 400'000,
                                 .Netto = 2'056'8000,
                                 .Value = 2'120'0000}));
}

void CloseCashMonths()
{
    const TId bookkeeper = SelectValue("select Id from user where Name='ewa'");
    const TId cashBox = SelectValue("select Id from paymentcode where Code='KASA'");
    OrThrow(LockedWrite("userarea write", [&]() -> Result<> {
        InsertUserAreaRow(bookkeeper, cashBox, TAreaKind::PaymentSource);
        return {};
    }));
    const TDay yesterday = GetSystemDate() - 1;
    const TDay first = SelectValue("select coalesce(min(SrcDate),0) from payment where CodeId=%d", cashBox);
    if (first == 0)
        return;
    for (BookMonth month = MonthOfDay(first); month <= MonthOfDay(yesterday); month = month.Next()) {
        const TDay last = std::min(month.LastDay(), yesterday);
        const CashReportProposal proposal = GetCashReportProposal(cashBox, last);
        if (proposal.Count > 0)
            OrThrow(RegisterCashReport(cashBox, last, proposal.FromDate));
    }
}

void SetPostingSchemes()
{
    const auto fixed = [](const QString& code, const QString& name) {
        return OrThrow(InsertAccount({.Kind = int(TAccountKind::Fixed), .Code = code, .Name = name}));
    };
    const TId inputVat = fixed("221", "VAT naliczony");
    const TId outputVat = fixed("222", "VAT należny");
    const TId purchaseSettlement = fixed("300", "Rozliczenie zakupu");
    const TId sales = fixed("700", "Sprzedaż wyrobów");
    const TId contractors =
        SelectValue("select K.Id from accountplan K join accountplan P on P.Id=K.Parent where P.Code='200'");
    const auto scheme = [](TSchemeKind kind, int paramA, TValueKind what, TId debit, TId credit) {
        OrThrow(InsertAccountScheme(
            {.Kind = kind, .Params = {.ParamA = paramA}, .What = what, .Account1Id = debit, .Account2Id = credit}));
    };
    using enum TValueKind;
    const int rawMaterials = int(TSchemeCategory::RawMaterials);
    const int products = int(TSchemeCategory::Products);
    scheme(TSchemeKind::Purchase, GrossSchemeParam, Gross, 0, contractors);
    scheme(TSchemeKind::Purchase, rawMaterials, Net, purchaseSettlement, 0);
    scheme(TSchemeKind::Purchase, int(TSchemeCategory::Other), Net, PurchaseAccountSide, 0);
    scheme(TSchemeKind::Purchase, VatSchemeParam, Vat, inputVat, 0);
    scheme(TSchemeKind::DomesticSale, GrossSchemeParam, Gross, contractors, 0);
    scheme(TSchemeKind::DomesticSale, products, Net, 0, sales);
    scheme(TSchemeKind::DomesticSale, VatSchemeParam, Vat, 0, outputVat);
    scheme(TSchemeKind::PZ, rawMaterials, Value, WarehouseAccountSide, purchaseSettlement);
    scheme(TSchemeKind::RW, 0, Value, ProductionOrderAccountSide, WarehouseAccountSide);
}
