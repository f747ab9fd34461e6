#include "finance/cash/payment_docs.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/session.h"
#include "data/admin/state.h"
#include "data/dictionaries/contractors.h"
#include "data/finance/cash_flows.h"
#include "entries/finance.h"
#include "finance/cash/payment_docs_queries.h"
#include "masterdata/dictionaries/cash_box_lookup.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_window.h"
#include "ui/open_window.h"
#include "ui/rules.h"

#include <algorithm>

namespace {

constexpr int ReloadDelayMs = 2000;
constexpr TMoney LargestBalance = 9'999'999'999 * MoneyScale / 100;

QString OperationName(const ListedPayment& row)
{
    if (row.Kind == TPaymentKind::Unnumbered)
        return "Kompensata";
    const bool cashIn = row.Kind == TPaymentKind::CashIn;
    if (row.SourceKind == TPaymentSourceKind::CashBox)
        return cashIn ? "KP" : "KW";
    return cashIn ? "Wpływ" : "Wypływ";
}

class TAPaymentDocs : public ListWindow<ListedPayment> {
public:
    static constexpr TRights RequiredRights = TRight::SettlementsRegistration;

    TAPaymentDocs()
        : ListWindow({
              .Name = "TAPaymentDocs",
              .Caption = "Transakcje kas / banków ...",
              .MinimumSize = {620, 340},
              .ListCaption = "&Lista transakcji",
              .Columns = Columns([this] { return m_balanced; }),
              .MarkedColumns = 0,
              .Load = [this] { return Load(); },
              .Actions = {.Add = [this] { return New(); },
                          .Delete = DeletePayment,
                          .AddCaption = "Nowy",
                          .CanAdd = [] { return bool(EditPayment); }},
          })
    {
        EFromDate->SetValue(FirstDayOfYear(GetSystemYear()));
        AddHeader(Row{Captioned("&Od dnia", ReloadOn(EFromDate, ReloadDelayMs)),
                      Captioned("&Do dnia", ReloadOn(EDate, ReloadDelayMs)),
                      Captioned("Ż&ródło", ReloadOn(ESource, ReloadDelayMs)).Width(16),
                      Column{Stretch{}, CSource}.Grow(), Stretch{}});
        AddRule(CSource, [this] { CSource->SetValue(ESource->Item().Long); });
        // A source chosen from its list is shown at once.
        ESource->OnChange += [this] {
            if (std::exchange(m_picked, false))
                Reload();
        };
        SetFooter(Row{Captioned("&Saldo poprzednie", EStart).Hint("Saldo okresu poprzedniego").Width(16),
                      Captioned("Saldo końcowe", EResult), Captioned("Razem wpływy", EIncome),
                      Captioned("Razem wypływy", EOutcome), Captioned("Obroty", EFlows).Visible([] { return false; }),
                      Stretch{}}
                      .Visible([this] { return m_balanced && !IsStale(); })
                      .Name("LSummary"));
        AddRule(EResult,
                [this] { EResult->SetValue(FormatDecimal2(EStart->Value() + m_totals.Income - m_totals.Outcome)); });
        AddViewButton([] { return bool(EditPayment); }, [this] { View(); });
        PlaceBefore(findChild<Command*>("BtnView"), findChild<Command*>("BtnDelete"));
        WarnWhileStale();
        // A change of the filters empties the list until the delayed reload, which focuses the same payment again.
        EFromDate->OnChange += [this] { EmptyUntilReload(); };
        EDate->OnChange += [this] { EmptyUntilReload(); };
        ESource->OnChange += [this] { EmptyUntilReload(); };
        VList->OnLoad += [this] {
            if (VList->Count() > 0 && m_refocus)
                VList->FocusId(*std::exchange(m_refocus, std::nullopt));
        };
        SetFirstSize({1100, 560});
    }

private:
    static ColumnsOf<ListedPayment> Columns(std::function<bool()> balanced)
    {
        using Row = ListedPayment;
        const CellStyle fixedPitch{.FixedPitch = true};
        return {
            Col::Code("Źródło", &Row::SourceCode).ListFont(),
            Col::Text("Operacja", &OperationName).Tight(),
            Col::Code("Numer", [](const Row& row) { return row.Number == 0 ? QString() : QString::number(row.Number); })
                .SortBy(&Row::Number)
                .Right(),
            Col::Date("Z dnia", &Row::SrcDate).Style(fixedPitch),
            Col::Date("Data operacji", &Row::PayDate).Style(fixedPitch),
            Col::Code("Kontrahent", [](const Row& row) { return ShownAgentCode(row.AgentCode); }).ListFont(),
            Col::Code("Waluta", &Row::ValutCode).ListFont(),
            Col::Money("Wpływ", &Row::Value)
                .OnlyIf([](const Row& row) { return row.Kind == TPaymentKind::CashIn; })
                .Style(fixedPitch),
            Col::Money("Wypływ", &Row::Value)
                .OnlyIf([](const Row& row) { return row.Kind == TPaymentKind::CashOut; })
                .Style(fixedPitch),
            Col::Money("Nie rozliczono", &Row::Unsettled)
                .Hint("Saldo rozliczenia płatności")
                .BlankZero()
                .Style(fixedPitch),
            Col::Money("Saldo", &Row::Balance)
                .Hint("Saldo po operacji")
                .SortBy(&Row::SrcDate, &Row::Id)
                .ShownWhen(std::move(balanced))
                .Style(fixedPitch),
            Col::Text("Uwagi", &Row::Info).Style(fixedPitch),
        };
    }

    std::vector<ListedPayment> Load()
    {
        const TId sourceId = ESource->Value();
        const TMoney opening = sourceId != 0 ? GetPaymentCodeBalance(sourceId, EFromDate->Value()) : 0;
        std::vector<ListedPayment> rows = LoadPaymentDocs({.From = EFromDate->Value(),
                                                           .To = EDate->Value() != 0 ? EDate->Value() : Today(),
                                                           .SourceId = sourceId,
                                                           .UserId = CurrentUserId},
                                                          opening);
        m_totals = {};
        for (const ListedPayment& row : rows)
            m_totals.Add(row.Kind, row.Value);
        const bool oneValut = std::ranges::all_of(
            rows, [&rows](const ListedPayment& row) { return row.ValutId == rows.front().ValutId; });
        m_balanced = sourceId != 0 && !rows.empty() && oneValut;
        EStart->SetValue(opening);
        EIncome->SetValue(FormatDecimal2(m_totals.Income));
        EOutcome->SetValue(FormatDecimal2(m_totals.Outcome));
        EFlows->SetValue(FormatDecimal2(m_totals.Income + m_totals.Outcome));
        return rows;
    }

    std::optional<TId> New()
    {
        const std::optional<TId> id = EditPayment(0);
        if (!id)
            return {};
        if (const std::optional<PaymentPlace> payment = GetPaymentSrcDate(*id)) {
            if (EDate->Value() != 0 && EDate->Value() < payment->SrcDate)
                EDate->SetValue(payment->SrcDate);
            if (EFromDate->Value() != 0 && EFromDate->Value() > payment->SrcDate)
                EFromDate->SetValue(payment->SrcDate);
            if (ESource->Value() != 0 && ESource->Value() != payment->CodeId)
                ESource->SetValue(0);
        }
        // The reload that follows focuses the new payment.
        m_refocus.reset();
        return id;
    }

    void EmptyUntilReload()
    {
        if (!IsStale() || VList->Count() == 0)
            return;
        if (const TId focused = VList->FocusedId(); focused != 0)
            m_refocus = focused;
        VList->SetRows({});
    }

    void View()
    {
        const TId id = Focused().Id;
        if (EditPayment(id))
            Reload(id);
    }

    LookupOptions SourceLookup()
    {
        LookupOptions options = PaymentSourceLookup({});
        if (options.Pick) {
            options.Pick = [this, pick = options.Pick](TId id) {
                const std::optional<TId> picked = pick(id);
                m_picked = picked.has_value();
                return picked;
            };
        }
        return options;
    }

    bool m_balanced = false;
    bool m_picked = false;
    std::optional<TId> m_refocus;
    CashTotals m_totals;
    DateEdit* EFromDate = new DateEdit("EFromDate");
    DateEdit* EDate = new DateEdit("EDate");
    TAutoAdjust* ESource = new TAutoAdjust("ESource", SourceLookup());
    TLabel* CSource = new TLabel("CSource", {}, LabelStyle::Bold);
    MoneyEdit* EStart = new MoneyEdit("EStart", {.Max = LargestBalance, .Signed = true});
    TextEdit* EResult = new TextEdit("EResult", {.Chars = 16, .AlignRight = true, .Info = true});
    TextEdit* EIncome = new TextEdit("EIncome", {.Chars = 16, .AlignRight = true, .Info = true});
    TextEdit* EOutcome = new TextEdit("EOutcome", {.Chars = 16, .AlignRight = true, .Info = true});
    TextEdit* EFlows = new TextEdit("EFlows", {.Chars = 16, .AlignRight = true, .Info = true});
};

} // namespace

void ShowPaymentDocs()
{
    ShowSingle<TAPaymentDocs>();
}
