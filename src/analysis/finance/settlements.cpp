#include "analysis/finance/settlements.h"

#include "analysis/finance/settlement_queries.h"
#include "analysis/finance/settlement_rules.h"
#include "analysis/frame/analysis_window.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "finance/purchases/purchase_invoice_window.h"
#include "masterdata/dictionaries/currency_list.h"
#include "report/print_composite.h"
#include "sales/invoices/invoice_windows.h"
#include "ui/controls.h"

namespace {

constexpr int PurchaseKind = 0; // the places of "&Rodzaj"
constexpr int SalesKind = 1;

TDay YearBefore(TDay day)
{
    return ToDay(ToDate(day).addMonths(-12));
}

std::optional<qint64> OverdueOf(const TPaymentsRecord& row)
{
    return OverdueDays(row.Remainder, row.PayDate, Today());
}

ColumnsOf<TPaymentsRecord> SettlementColumns()
{
    return {
        Col::Code("Kontrahent", &TPaymentsRecord::AgentCode),
        Col::Code("NIP", &TPaymentsRecord::NIP),
        Col::Code("Numer/symbol", &TPaymentsRecord::Number),
        Col::Date("Data dok.", &TPaymentsRecord::RegDate).Left(),
        Col::Date("Data wpływu", &TPaymentsRecord::IncDate).Left(),
        Col::Date("Termin płatności", &TPaymentsRecord::PayDate).Left(),
        Col::Integer("Opóźnienie", [](const TPaymentsRecord& row) { return OverdueSortKey(OverdueOf(row)); })
            .OnlyIf([](const TPaymentsRecord& row) { return OverdueOf(row).value_or(-1) >= 0; }),
        Col::Money("Wartość", &TPaymentsRecord::Value),
        Col::Money("Do rozliczenia", &TPaymentsRecord::Remainder),
        Col::Code("Konto", &TPaymentsRecord::Account),
    };
}

// What the printout says of its filters.
struct SettlementTexts {
    QString Period;
    QString Agent;
    QString Valut;
    QString Kinds;
};

// Two lines to an invoice, in the list's order; which invoices it holds stands at the right.
void PrintPaymentSettlements(const SettlementTexts& texts, const std::vector<TPaymentsRecord>& rows)
{
    using namespace Rpt;
    Table table{CodeColumn("numer/symbol / Kontrahent"), CodeColumn("Data dok. / NIP"),
                CodeColumn("Termin płatności / konto"), PriceColumn("Wartość brutto").Sum(),
                PriceColumn("do rozliczenia").Sum()};
    for (const TPaymentsRecord& row : rows)
        table.Add({Stack{Text(row.Number), Text(row.AgentCode)}, Stack{Text(FormatDate(row.RegDate)), Text(row.NIP)},
                   Stack{Text(FormatDate(row.PayDate)), Text(row.Account)}, row.Value, row.Remainder});
    table.AddTotal("Razem: ");
    const QString title = "Analiza rozliczeń";
    Report report(title);
    report.Add(Title(title))
        .Add(Filters({{"Za okres: ", texts.Period}, {"Kontrahent: ", texts.Agent}, {"Waluta: ", texts.Valut}}))
        .Add(Filters({{"Dla faktur: ", texts.Kinds}}).Right())
        .Add(std::move(table));
    Preview(report);
}

// How the window is opened: free, for one contractor, or to choose the invoice that a payment settles.
struct SettlementsSetup {
    TId LockedAgentId = 0;
    bool Chooser = false;
    TDay Date = GetSystemDate(); // the period starts a year earlier
    bool Purchases = false;
    TId AgentId = 0;
    TId ValutId = 0;
};

class TAAnalizePayments : public AnalysisWindow<TPaymentsRecord> {
public:
    static constexpr TRights RequiredRights = TRight::SettlementsAnalysis;

    explicit TAAnalizePayments(const SettlementsSetup& setup = {})
        : AnalysisWindow({
              .Name = "TAAnalizePayments",
              .Caption = "Analiza rozliczeń ...",
              .MinimumSize = {560, 320},
              .FirstSize = {1040, 540},
              .Columns = SettlementColumns(),
              .Load = [this] { return LoadSettlements(Filter()); },
              .Sums = {{"ESumValue", "Razem wartość", &TPaymentsRecord::Value, 2},
                       {"ESumRemind", "Razem do rozliczenia", &TPaymentsRecord::Remainder, 2}},
              .SumsUnit = [this] { return GetValutCodeName(EValut->Value()); },
              .SumsShown = [this] { return EValut->Value() > 0; },
              .View = [](const TPaymentsRecord& row) { return View(row); },
              .ViewHint = "Pokaż dokument",
              .Print = [this] { PrintPaymentSettlements(Texts(), VList->SortedRows()); },
          })
    {
        EPeriod = new PeriodFilter(YearBefore(setup.Date), 0, {"&Od daty", "D&o daty"});
        EKind->SetValue(setup.Purchases ? PurchaseKind : SalesKind);
        if (!setup.Chooser) {
            Remember(EKind);
            Remember(BtnFiltrA);
            Remember(BtnFiltrB);
        } else {
            BtnFiltrA->SetValue(true);
            BtnFiltrB->SetValue(false);
        }
        KeepOneChecked(BtnFiltrA, BtnFiltrB);
        EValut->SelectById(GetBaseValutId());
        // The contractor brings his currency; the sums are then in the currency chosen.
        EAgent->OnChange += [this] {
            if (EAgent->Value() != 0) {
                const auto valut = GetAgentValut(EAgent->Value());
                EValut->SelectById(valut ? valut->Id : 0);
            }
        };
        EValut->OnChange += [this] { ShowSums(); };
        EKind->OnChange += [this] { EAgent->SelectById(EAgent->Value(), true); };

        AddHeader(Row{EPeriod, Captioned("Termin płatności", EPayDate), Captioned("&Rodzaj", EKind), Stretch{}});
        AddHeader(Row{Captioned("&Kontrahent", EAgent).Width(20),
                      Captioned("&Waluta", EValut).Warn([this] { return EValut->Value() == 0; }).Width(12),
                      Column{Stretch{}, BtnFiltrA}, Column{Stretch{}, BtnFiltrB}, Stretch{}});
        ReloadOn(EPeriod, DefaultDelayMs);
        ReloadOn(EPayDate, DefaultDelayMs);
        ReloadOn(EKind, DefaultDelayMs);
        ReloadOn(EAgent, DefaultDelayMs);
        ReloadOn(EValut, DefaultDelayMs);
        ReloadOn(BtnFiltrA, DefaultDelayMs);
        ReloadOn(BtnFiltrB, DefaultDelayMs);

        Command* history = AddButton({.Name = "BtnHistory",
                                      .Caption = "Zapłaty",
                                      .Key = Qt::Key_F4,
                                      .Icon = Icon::History,
                                      .Hint = "Historia zapłat za fakturę",
                                      .Enabled = WithRow([] { return bool(ExecutePaymentHistory); }),
                                      .Run = [this] { ShowHistory(); }});
        SetHint(history->ButtonWithKey(), "Historia płatności");

        if (setup.LockedAgentId != 0) {
            LockFilter(EAgent, setup.LockedAgentId);
        } else if (setup.AgentId != 0) {
            EAgent->SelectById(setup.AgentId);
        }
        if (setup.Chooser && setup.ValutId != 0)
            EValut->SelectById(setup.ValutId);
    }

private:
    SettlementFilter Filter() const
    {
        return {.Which = IsPurchase() ? TSettledInvoice::Purchase : TSettledInvoice::Sales,
                .From = EPeriod->From(),
                .To = EPeriod->To(),
                .PayDate = EPayDate->Value(),
                .AgentId = EAgent->Value(),
                .ValutId = EValut->Value(),
                .Unsettled = BtnFiltrA->Value(),
                .Settled = BtnFiltrB->Value()};
    }

    bool IsPurchase() const { return EKind->Value() == PurchaseKind; }

    // The list is not read again afterwards.
    static bool View(const TPaymentsRecord& row)
    {
        if (row.Which == TSettledInvoice::Purchase)
            EditInvoiceExKeepSeller(row.Id);
        else
            EditInvoiceById(row.Id);
        return false;
    }

    void ShowHistory()
    {
        const TPaymentsRecord row = Focused();
        const CodeName valut = GetValutCodeName(EValut->Value()).value_or(CodeName{});
        ExecutePaymentHistory(row.Number, valut.Code, valut.Name, row.Which, row.Id);
        VList->setFocus();
    }

    SettlementTexts Texts() const
    {
        const CodeName agent = GetAgentCodeName(EAgent->Value()).value_or(CodeName{});
        const CodeName valut = GetValutCodeName(EValut->Value()).value_or(CodeName{});
        const bool all = BtnFiltrA->Value() && BtnFiltrB->Value();
        const QString kinds = all ? "wszystkich" : BtnFiltrA->Value() ? "tylko nierozliczonych" : "tylko rozliczonych";
        return {.Period = SettlementPeriodText(EPeriod->From(), EPeriod->To(), EPayDate->Value()),
                .Agent = PartyText(agent.Code, agent.Name),
                .Valut = valut.Code + " (" + valut.Name + ")",
                .Kinds = kinds + (IsPurchase() ? " Zakup" : " Sprzedaż")};
    }

    PeriodFilter* EPeriod = nullptr;
    DateEdit* EPayDate = new DateEdit("EPayDate");
    TComboBox* EKind = new TComboBox("EKind", {"Zakup", "Sprzedaż"});
    TAutoAdjust* EAgent = new TAutoAdjust("EAgent", ModeAgentLookup([this] { return IsPurchase(); }, AgentRole::Any));
    TAutoAdjust* EValut = new TAutoAdjust("EValut", ValutLookup());
    TCheckBox* BtnFiltrA = new TCheckBox("BtnFiltrA", "Nierozliczone", true);
    TCheckBox* BtnFiltrB = new TCheckBox("BtnFiltrB", "Rozliczone", true);
};

} // namespace

void ShowAnalizePayments()
{
    ShowSingle<TAAnalizePayments>();
}

void ExecuteAnalizePaymentsFor(TId agentId)
{
    RunModal<TAAnalizePayments>(SettlementsSetup{.LockedAgentId = agentId});
}

std::optional<InvoiceToSettle> PickInvoiceToSettleFor(TDay date, TPaymentKind kind, TId agentId, TId valutId)
{
    const auto window = BuildWindow<TAAnalizePayments>(SettlementsSetup{.Chooser = true,
                                                                        .Date = date,
                                                                        .Purchases = kind == TPaymentKind::CashOut,
                                                                        .AgentId = agentId,
                                                                        .ValutId = valutId});
    if (!window)
        return std::nullopt;
    const std::optional<TPaymentsRecord> row = window->Pick();
    if (!row)
        return std::nullopt;
    return InvoiceToSettle{.AgentId = row->AgentId, .ValutId = row->ValutId, .InvoiceId = row->Id, .Which = row->Which};
}
