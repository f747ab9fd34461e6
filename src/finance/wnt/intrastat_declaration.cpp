#include "finance/wnt/intrastat_declaration.h"

#include "core/dates.h"
#include "core/definitions/rights.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "finance/wnt/intrastat_queries.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/window.h"

#include <unordered_map>

namespace {

constexpr int LoadDelayMs = 1000;
constexpr int DescriptionColumn = 1;

ColumnsOf<ListedIntrastat> DeclarationColumns()
{
    using Row = ListedIntrastat;
    const auto code = [](const QString& title, CodeOf Row::*field, const QString& hint) {
        return Col::Code(title, [field](const Row& row) { return (row.*field).Code; }).Hint(hint);
    };
    const auto quantity = [](const QString& title, TQuantity Row::*field, const QString& hint) {
        return Col::Quantity(title, field).Format([](qint64 value) { return FormatFixed(value, 3, 2); }).Hint(hint);
    };
    return {
        Col::Integer("9", &Row::Position).Hint("9. Nr pozycji"),
        Col::Text("10", &Row::GoodsInfo).Hint("10. Opis towaru"),
        code("11", &Row::Shipping, "11. Kod kraju wysylki"),
        code("12", &Row::TCondition, "12. Kod warunków dostawy"),
        code("13", &Row::Transaction, "13. Kod rodzaju tranzakcji"),
        code("14", &Row::Goods, "14. Kod towaru"),
        code("15", &Row::Transport, "15. Kod rodzaju transportu"),
        code("16", &Row::Origin, "16. Kod kraju pochozenia"),
        quantity("17", &Row::Weight, "17. Masa netto (kg)"),
        quantity("18", &Row::Count, "18. Ilość w uzupełniającej jednostce miary"),
        Col::Money("19", &Row::Netto).Hint("19. Wartość fakturowa w PLN"),
        Col::Money("20", &Row::Value).Hint("20. Wartość statystyczna w PLN"),
    };
}

class TAAnalizeIntrastat : public Window {
public:
    static constexpr TRights RequiredRights = TRight::SettlementsRegistration;

    TAAnalizeIntrastat() : Window("TAAnalizeIntrastat", "Deklaracja Intrastat przywóz ...", {630, 350})
    {
        const QString hint = "1. Okres sprawozdawczy\nMiesiąc/Rok\n\n* wprowadzony dzień zostanie zignorowany";
        EFromDate->SetValue(Today());
        Remember(EFromDate);
        Remember(VList);
        auto* refresh = AddCommand(
            {.Name = "MnuRefresh", .Caption = "Odswież", .Key = Qt::Key_F5, .Icon = Icon::Refresh, .Run = [this] {
                 Load();
             }});
        SetPopupMenu(VList, {refresh});
        SetLayout(Column{
            Row{FormItem(new TLabel("CPeriod", "1. Okres sprawozdawczy : ")).Hint(hint),
                Captioned("&Data", FormItem(EFromDate).Hint(hint)).Name("GDate").Valid([this] { return m_dateValid; }),
                Stretch{}},
            Captioned("&Lista", FormItem(VList).MinLines(10)).Name("GList").Warn([this] { return m_stale; }).Grow(),
            Row{Stretch{},
                Captioned("6.  Łączna wartość fakturowa w PLN : ",
                          FormItem(ESumNetto).Hint("Suma kolumny:\n19. Wartość fakturowa w PLN")),
                Captioned("7. Łączna wartość statystyczna w PLN : ",
                          FormItem(ESumValue).Hint("Suma kolumny:\n20. Wartość statystyczna w PLN")),
                Captioned("8. Łączna liczba pozycji : ", ECount)},
        });
        EFromDate->OnChange += [this] { FollowDate(); };
        // Emptying a date half typed changes no value, and the field takes the working date all the same.
        EFromDate->OnTyped += [this] {
            if (EFromDate->IsBlank())
                FollowDate();
        };
        OnShownAgain += [this] {
            if (m_dateValid)
                Load();
        };
        VList->OnSort += [this] { Renumber(); };
        // The Intrastat lines written in another window of this workstation show at once.
        OnChangesNoticed += [this] {
            if (m_dateValid && !m_timer->IsPending())
                Load();
        };
        SetFirstSize({1000, 520});
        Load();
    }

private:
    void FollowDate()
    {
        m_timer->Stop();
        m_stale = true;
        m_dateValid = EFromDate->Value() > 0 && EFromDate->IsComplete();
        if (EFromDate->IsBlank()) {
            EFromDate->SetValue(GetSystemDate());
            return;
        }
        if (m_dateValid)
            m_timer->Start(LoadDelayMs);
    }

    void Load()
    {
        m_timer->Stop();
        const std::optional<TId> focus = VList->Focused() ? std::optional(VList->Focused()->Id) : std::nullopt;
        const TDay day = EFromDate->Value() > 0 ? EFromDate->Value() : GetSystemDate();
        const TDay to = LastDayOfMonth(day);
        std::vector<ListedIntrastat> positions = LoadIntrastatDeclaration(FirstDayOfMonth(day), to);
        TMoney netto = 0;
        TMoney value = 0;
        for (const ListedIntrastat& position : positions) {
            netto += position.Netto;
            value += position.Value;
        }
        ESumNetto->SetValue(netto);
        ESumValue->SetValue(value);
        ECount->SetValue(qint64(positions.size()));
        VList->SetRows(std::move(positions), focus);
        if (!VList->Focused() && !VList->IsEmpty())
            VList->FocusIndex(0);
        Renumber();
        EFromDate->SetValue(to);
        m_dateValid = true;
        m_stale = false;
    }

    // The positions are numbered down the list as it is sorted.
    void Renumber()
    {
        std::unordered_map<TId, int> positions;
        for (int position = 1; const ListedIntrastat& row : VList->SortedRows())
            positions[row.Id] = position++;
        VList->ChangeRows([&](ListedIntrastat& row) { row.Position = positions[row.Id]; });
    }

    bool m_dateValid = true;
    bool m_stale = false;
    Timer* m_timer = AddReloadTimer([this] { Load(); });
    DateEdit* EFromDate = new DateEdit("EFromDate");
    ListView<ListedIntrastat>* VList =
        new ListView<ListedIntrastat>("VList", DeclarationColumns(), {.SortColumn = DescriptionColumn});
    MoneyEdit* ESumNetto = new MoneyEdit("ESumNetto", {.Signed = true, .Info = true});
    MoneyEdit* ESumValue = new MoneyEdit("ESumValue", {.Signed = true, .Info = true});
    TIntegerEdit* ECount = new TIntegerEdit("ECount", {.Info = true});
};

} // namespace

void ShowIntrastatDeclaration()
{
    if (auto* window = ShowSingle<TAAnalizeIntrastat>())
        window->HideOnClose();
}
