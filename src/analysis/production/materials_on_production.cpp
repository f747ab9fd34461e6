#include "analysis/production/materials_on_production.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/production/materials_on_floor_queries.h"
#include "analysis/production/product_source_report.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "report/print_composite.h"
#include "ui/edits/date_edit.h"

namespace {

void PrintMaterialsOnProduction(TDay day, const FloorState& state)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("Jm"), QuantityColumn("Ilość"),
                PriceColumn("Wartość")};
    TMoney total = 0;
    for (const TProductionFlowRecord& row : state.Items) {
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Count, row.Value});
        total += row.Value;
    }
    table.AddSummary({Text("Razem:").Right().Span(4), total}, {.Bold = true});
    TAPrintComposite composite;
    composite.AddReport(TableReport("Materiały na produkcji", {{"Na dzień: ", FormatDate(day)}}, std::move(table),
                                    {.Continuation = "Kontynuacja ..."}));
    composite.AddReport(ProductSourceReport("(Pół)wyroby na produkcji", LabelledProducts(state)));
    composite.Preview();
}

class TAAnalizeProductionFlow : public AnalysisWindow<TProductionFlowRecord> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    TAAnalizeProductionFlow()
        : AnalysisWindow({
              .Name = "TAAnalizeProductionFlow",
              .Caption = "Materiały na produkcji ...",
              .MinimumSize = {440, 296},
              .FirstSize = {800, 500},
              .ListCaption = "&Lista indeksów",
              .RefreshCaption = "Odswież",
              .Columns =
                  {Col::Code("Indeks", [](const TProductionFlowRecord& row) { return row.Item.Code; }).Pixels(166),
                   Col::Text("Nazwa", [](const TProductionFlowRecord& row) { return row.Item.Name; }),
                   Col::Text("J.m.", [](const TProductionFlowRecord& row) { return row.Item.UnitCode; }).Tight(),
                   Col::Quantity("Ilość", &TProductionFlowRecord::Count),
                   Col::Price("Wartość", &TProductionFlowRecord::Value)},
              .List = {.ByIndex = true, .SortColumn = Unsorted},
              .Load =
                  [this] {
                      m_day = EDate->Value();
                      m_state = LoadMaterialsOnFloor(m_day);
                      return m_state.Items;
                  },
              .Sums = {{"ESum", "Suma", &TProductionFlowRecord::Value}},
              .SumsNote = "Wg otwartych zleceń - wydano materiałów minus przyjęte w (pół)wyrobach: ",
              // Emptied while a reload waits; an empty list sums to 0,0000.
              .SumsShown = [this] { return !IsStale(); },
              .Export = false,
              .Print = [this] { PrintMaterialsOnProduction(m_day, m_state); },
          })
    {
        AddFilter(Row{Captioned("&Na dzień", EDate), Stretch{}}, EDate);
    }

private:
    DateEdit* EDate = new DateEdit("EDate", {.Value = GetSystemDate()});
    TDay m_day = 0;
    FloorState m_state;
};

} // namespace

void ShowAnalizeProductionFlow()
{
    ShowSingle<TAAnalizeProductionFlow>();
}
