#include "analysis/production/batch_trace.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/production/batch_trace_queries.h"
#include "entries/analyses.h"
#include "entries/warehouse.h"
#include "ui/controls.h"

namespace {

const QColor Green(0x00, 0x80, 0x00);
const CellStyle Mono{.FixedPitch = true};

// The columns that both lists share, in the order of the origin's.
template <class Extra>
ColumnsOf<TraceRow> TraceColumns(Extra extra)
{
    ColumnsOf<TraceRow> columns{
        Col::Code("Symbol", [](const TraceRow& row) { return row.Item.Code; }),
        Col::Text("Nazwa", [](const TraceRow& row) { return row.Item.Name; }),
        Col::Text("Partia", &TraceRow::PartName),
        Col::Text("Numer seryjny", &TraceRow::SerialNumber),
        Col::Date("Data przyd.", &TraceRow::UseTerm).Style(Mono),
        Col::Date("Data rej.", &TraceRow::RegDate).Style(Mono),
        Col::Code("Dokument", &TraceRow::DocNumber),
    };
    extra(columns);
    return columns;
}

ListOptions<TraceRow> TraceListOptions()
{
    return {
        .Id = &TraceRow::FlowId, .Pinned = &TraceRow::Given, .Highlighted = &TraceRow::Given, .SortColumn = Unsorted};
}

// "Pochodzenie indeksu": back from the given lines to the receipts of their goods.
class TAAnalizeComeFrom : public AnalysisWindow<TraceRow> {
public:
    static constexpr TRights RequiredRights = TRight::BatchAnalyses;

    explicit TAAnalizeComeFrom(const TDatabaseIdArray& flowIds)
        : AnalysisWindow({
              .Name = "TAAnalizeComeFrom",
              .Caption = "Pochodzenie indeksu ...",
              .MinimumSize = {420, 240},
              .FirstSize = {1240, 460},
              .RefreshCaption = "Odśwież",
              .Columns = Columns(),
              .List = TraceListOptions(),
              .Load = [this] { return WalkOrigin(m_flowIds, BtnExpand->Value(), DatabaseOriginReads()); },
              .View = [](const TraceRow& row) { return OpenDocument(row.DocumentId); },
              .CanView = [](const TraceRow&) { return bool(OpenDocument); },
              .EmptyCounts = [] { return true; },
          }),
          m_flowIds(flowIds)
    {
        AddFilter(BtnExpand, BtnExpand, 0);
        AddButton({.Name = "BtnContented",
                   .Caption = "Śledzenie",
                   .Key = Qt::Key_F7,
                   .Icon = Icon::Right,
                   .Hint = "Gdzie został użyty/znajduje się indeks(y) z zaznaczonych dokumentów",
                   .Enabled = WithRow([] { return bool(ExecuteAnalizeContented); }),
                   .Run = [this] {
                       ExecuteAnalizeContented({Focused().SourceFlowId});
                       VList->setFocus();
                   }});
    }

private:
    static ColumnsOf<TraceRow> Columns()
    {
        return TraceColumns([](ColumnsOf<TraceRow>& columns) {
            columns.push_back(Col::Code("Podstawa", [](const TraceRow& row) { return row.Basis.Basis; }));
            columns.push_back(Col::Code("Dotyczy", [](const TraceRow& row) { return row.Basis.Concerns; }));
            columns.push_back(Col::Code("Kontrahent", [](const TraceRow& row) { return row.Basis.Counterpart; }));
            columns.push_back(Col::Text("*", [](const TraceRow& row) { return row.Given ? GivenMark : QString(); })
                                  .SortBy([](const TraceRow& row) { return qint64(row.Serial); })
                                  .Centered()
                                  .Style({.Bold = true, .Color = Green}));
        });
    }

    TDatabaseIdArray m_flowIds;
    TCheckBox* BtnExpand = new TCheckBox("BtnExpand", "&Rozwiń (pół)Wyroby");
};

// "Śledzenie indeksu": forward from the given receipts to wherever their goods went.
class TAAnalizeContented : public AnalysisWindow<TraceRow> {
public:
    static constexpr TRights RequiredRights = TRight::BatchAnalyses;

    explicit TAAnalizeContented(const TDatabaseIdArray& flowIds)
        : AnalysisWindow({
              .Name = "TAAnalizeContented",
              .Caption = "Śledzenie indeksu ...",
              .MinimumSize = {420, 240},
              .FirstSize = {1340, 460},
              .RefreshCaption = "Odśwież",
              .Columns = Columns(),
              .List = ForwardListOptions(),
              .Load = [this] { return WalkForward(m_flowIds, DatabaseForwardReads()); },
              .View = [](const TraceRow& row) { return OpenDocument(row.DocumentId); },
              .CanView = [](const TraceRow& row) { return OpenDocument && !row.IsStock; },
              .EmptyCounts = [] { return true; },
          }),
          m_flowIds(flowIds)
    {
    }

private:
    // A receipt left in several warehouses gives a stock row for each, under the one negated id.
    static ListOptions<TraceRow> ForwardListOptions()
    {
        ListOptions<TraceRow> options = TraceListOptions();
        options.Id = [](const TraceRow& row) { return TId(row.Serial); };
        return options;
    }

    static ColumnsOf<TraceRow> Columns()
    {
        const auto greyOnStock = [](const TraceRow& row) {
            return row.IsStock ? CellStyle{.Color = Qt::gray} : CellStyle{};
        };
        ColumnsOf<TraceRow> columns = TraceColumns([](ColumnsOf<TraceRow>& columns) {
            columns.push_back(Col::Code("Podstawa", &ForwardBasis));
            columns.push_back(Col::Code("Dotyczy", [](const TraceRow& row) { return row.Basis.Concerns; }));
            columns.push_back(Col::Code("Kontrahent", [](const TraceRow& row) { return row.Basis.Counterpart; }));
            columns.push_back(Col::Text("Gdzie jest", &WhereGoodsAre)
                                  .SortBy([](const TraceRow& row) { return qint64(row.Serial); })
                                  .Centered()
                                  .Style({.Bold = true, .Color = Green}));
        });
        columns[0].StyleBy(greyOnStock);
        columns[1].StyleBy(greyOnStock);
        columns[6].StyleBy(greyOnStock);
        columns.insert(columns.begin() + 2,
                       {Col::Text("J.m.", [](const TraceRow& row) { return row.Item.UnitCode; }).Tight(),
                        Col::Quantity("Ilość", &TraceRow::Count).Style(Mono)});
        return columns;
    }

    TDatabaseIdArray m_flowIds;
};

} // namespace

void ExecuteAnalizeComeFromFor(const TDatabaseIdArray& flowIds)
{
    if (!flowIds.empty())
        RunModal<TAAnalizeComeFrom>(flowIds);
}

void ExecuteAnalizeContentedFor(const TDatabaseIdArray& flowIds)
{
    if (!flowIds.empty())
        RunModal<TAAnalizeContented>(flowIds);
}
