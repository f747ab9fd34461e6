#include "analysis/production/complaint_state.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/production/complaint_state_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "report/print_composite.h"
#include "ui/open_window.h"

namespace {

const QString ReclamationTitle = "Stan realizacji reklamacji";

// The rows in the order in which they were read, whatever the list's sorting, and with their zeros.
void PrintReclamationState(TDay from, TDay to, const QString& sumText, const TReclamationList& rows)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                ShortColumn("J.m."),
                QuantityColumn("Wydano do naprawy"),
                QuantityColumn("Przyjęto z naprawy"),
                QuantityColumn("W toku"),
                PriceColumn("Wartość")};
    table.Striped = true;
    for (const TReclamationRecord& row : rows)
        table.Add(
            {row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Issued, row.Returned(), row.InRepair, row.Value});
    table.AddSummary({Text("Razem:").Right().Span(6), Text(sumText).Right()}, {.Bold = true});
    Preview(TableReport(ReclamationTitle, {{"Za okres: ", PeriodText(from, to)}}, std::move(table)));
}

class TAAnalizeReclamation : public AnalysisWindow<TReclamationRecord> {
public:
    static constexpr TRights RequiredRights = TRight::Complaints;

    TAAnalizeReclamation()
        : AnalysisWindow({
              .Name = "TAAnalizeReclamation",
              .Caption = "Stan realizacji reklamacji (rozliczanie RW) ...",
              .MinimumSize = {500, 296},
              .FirstSize = {900, 500},
              .ListCaption = "&Lista wyrobów",
              .Columns = Columns(),
              .List = {.ByIndex = true, .SortColumn = Unsorted},
              .Load = [this] { return LoadComplaintState({.From = EPeriod->From(), .To = EPeriod->To()}); },
              .Sums = {{"ESum", "Suma", &TReclamationRecord::Value}},
              // Emptied while a reload waits; an empty list sums to 0,0000.
              .SumsShown = [this] { return !IsStale(); },
              .Export = false,
              .Print = [this] { PrintReclamationState(EPeriod->From(), EPeriod->To(), SumText(), VList->Rows()); },
          })
    {
        EPeriod->EFrDate->setToolTip("Data rejestracji dokumentów RW od dnia");
        EPeriod->EToDate->setToolTip("Data rejestracji dokumentów RW do dnia");
        AddFilter(EPeriod, EPeriod);
    }

private:
    static ColumnsOf<TReclamationRecord> Columns()
    {
        using Row = TReclamationRecord;
        return {
            Col::Code("Indeks", [](const Row& row) { return row.Item.Code; }).Width(22),
            Col::Text("Nazwa", [](const Row& row) { return row.Item.Name; }),
            Col::Text("J.m.", [](const Row& row) { return row.Item.UnitCode; }).Tight(),
            Col::Quantity("Wydano do naprawy", &Row::Issued).BlankZero(),
            Col::Quantity("Przyjęto z naprawy", [](const Row& row) { return row.Returned(); }).BlankZero(),
            Col::Quantity("W toku", &Row::InRepair).BlankZero(),
            Col::Price("Wartość", &Row::Value).BlankZero(),
        };
    }

    QString SumText() const
    {
        TMoney total = 0;
        for (const TReclamationRecord& row : VList->Rows())
            total += row.Value;
        return FormatDecimal4(total);
    }

    PeriodFilter* EPeriod = new PeriodFilter(FirstDayOfYear(GetSystemYear()), LastDayOfYear(GetSystemYear()),
                                             {.From = "&Od daty", .To = "&Do daty", .Warning = PeriodWarning::Never});
};

} // namespace

void ShowAnalizeReclamation()
{
    ShowSingle<TAAnalizeReclamation>();
}
