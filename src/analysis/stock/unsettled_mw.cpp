#include "analysis/stock/unsettled_mw.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/unsettled_mw_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/partners/contractor_list.h"
#include "report/print_composite.h"
#include "ui/open_window.h"

namespace {

const QString UnsettledMWTitle = "Nierozliczone MW";

QString MWHint(const TMWShowRecord& row)
{
    QString hint = row.Document + "\n\nIndeks: " + row.Item.Name;
    if (!row.AgentCode.isEmpty())
        hint += "\nKontrahent: " + row.AgentName;
    return hint;
}

void PrintUnsettledMW(const UnsettledMWFilter& filter, const std::vector<TMWShowRecord>& rows, const QString& sumText)
{
    using namespace Rpt;
    Table table{DateColumn("Data"),
                CodeColumn("Dokument"),
                CodeColumn("Indeks"),
                ShortColumn("J.m."),
                QuantityColumn("Wydano"),
                QuantityColumn("Przyjęto"),
                QuantityColumn("Do rozliczenia"),
                PriceColumn("Wartość")};
    table.Striped = true;
    for (const TMWShowRecord& row : rows)
        table.Add({row.RegDate, row.Document, row.Item.Code, row.Item.UnitCode, row.Issued, row.Returned(),
                   row.Remaining, row.Value});
    table.AddSummary({Text("Razem:").Right().Span(7), Text(sumText).Right()}, {.Bold = true});
    Preview(TableReport(UnsettledMWTitle,
                        {{"Za okres: ", PeriodText(filter.From, filter.To)},
                         {"Dla magazynu: ", filter.StockId > 0 ? StockText(filter.StockId) : QString("()")}},
                        std::move(table), {.Continuation = "Kontynuacja \"Nie rozliczone MW\" ..."}));
}

class TAAnalizeMW : public AnalysisWindow<TMWShowRecord> {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseAnalyses;

    TAAnalizeMW()
        : AnalysisWindow({
              .Name = "TAAnalizeMW",
              .Caption = "Nierozliczone MW ...",
              .MinimumSize = {440, 296},
              .FirstSize = {900, 500},
              .Columns = {Col::Date("Data", &TMWShowRecord::RegDate).Left(),
                          Col::Code("Dokument", &TMWShowRecord::Document).Pixels(110),
                          Col::Code("Indeks", [](const TMWShowRecord& row) { return row.Item.Code; }).Pixels(166),
                          Col::Text("J.m.", [](const TMWShowRecord& row) { return row.Item.UnitCode; }).Tight(),
                          Col::Quantity("Wydano", &TMWShowRecord::Issued),
                          Col::Quantity("Przyjęto", [](const TMWShowRecord& row) { return row.Returned(); }),
                          Col::Quantity("Do rozliczenia", &TMWShowRecord::Remaining),
                          Col::Price("Wartość", &TMWShowRecord::Value),
                          Col::Code("Kontrahent", &TMWShowRecord::AgentCode)},
              .List = {.Hint = &MWHint, .SortColumn = Unsorted},
              .Load = [this] { return LoadUnsettledMW(Filter()); },
              .Sums = {{"ESum", "Suma", &TMWShowRecord::Value}},
              .SumsShown = [this] { return !IsStale(); },
              .Export = false,
              .Print = [this] { PrintUnsettledMW(Filter(), VList->Rows(), SumText()); },
          })
    {
        SetListCaption("&Lista wyrobów");
        AddFilter(Captioned("&Magazyn", EStock)
                      .Hint("Dla wskazanego magazynu \nlub \npuste - dla wszystkich magazynów")
                      .Width(24),
                  EStock);
        AddFilter(EPeriod, EPeriod);
        AddFilter(Captioned("&Kontrahent", EAgent).Width(24), EAgent);
        EPeriod->EFrDate->setToolTip("Data rejestracji dokumentów od dnia");
        EPeriod->EToDate->setToolTip("Data rejestracji dokumentów do dnia");
    }

private:
    UnsettledMWFilter Filter() const
    {
        return {.StockId = EStock->Value(), .From = EPeriod->From(), .To = EPeriod->To(), .AgentId = EAgent->Value()};
    }

    QString SumText() const
    {
        TMoney total = 0;
        for (const TMWShowRecord& row : VList->Rows())
            total += row.Value;
        return FormatDecimal4(total);
    }

    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup());
    PeriodFilter* EPeriod =
        new PeriodFilter(FirstDayOfYear(GetSystemYear()), LastDayOfYear(GetSystemYear()), {"&Od daty", "&Do daty"});
    TAutoAdjust* EAgent =
        new TAutoAdjust("EAgent", AgentLookup({.ActiveOnly = false, .PickerStartsOn = AgentRole::Supplier}));
};

} // namespace

void ShowAnalizeMW()
{
    ShowSingle<TAAnalizeMW>();
}
