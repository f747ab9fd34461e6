#include "analysis/stock/item_flows.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/item_flow_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/open_window.h"

namespace {

const QString ItemFlowsTitle = "Przeplywy indeksów w magazynie";

// The stock shows four decimals in the list, three on paper.
ColumnsOf<TIndexFlowRecord> ItemFlowColumns(const std::function<bool()>& withMovements)
{
    return {
        Col::Code("Indeks", [](const TIndexFlowRecord& row) { return row.Item.Code; }),
        Col::Text("Nazwa", [](const TIndexFlowRecord& row) { return row.Item.Name; }),
        Col::Text("J.m.", [](const TIndexFlowRecord& row) { return row.Item.UnitCode; }).Tight(),
        Col::Quantity("Przychód", &TIndexFlowRecord::Income).ShownWhen(withMovements),
        Col::Quantity("Rozchód", &TIndexFlowRecord::Outcome).ShownWhen(withMovements),
        Col::Quantity("Stan", &TIndexFlowRecord::Stock).Format([](qint64 stock) { return FormatDecimal4(stock * 10); }),
    };
}

struct ItemFlowPrint {
    ItemFlowFilter Filter;
    bool DeadOnly = false;
    bool ActiveOnly = false;
};

void PrintItemFlows(const ItemFlowPrint& print, const std::vector<TIndexFlowRecord>& rows)
{
    using namespace Rpt;
    const bool withMovements = !print.DeadOnly;
    Table table{CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                ShortColumn("J.m."),
                QuantityColumn("Przychód").If(withMovements),
                QuantityColumn("Rozchód").If(withMovements),
                QuantityColumn("Stan")};
    for (const TIndexFlowRecord& row : rows)
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.Income, row.Outcome, row.Stock});
    QStringList options;
    if (print.DeadOnly)
        options.push_back("tylko indeksy nie wykazujące ruchów");
    if (print.ActiveOnly)
        options.push_back("tylko aktywne");
    std::vector<Field> filters{{"Za okres: ", PeriodText(print.Filter.From, print.Filter.To)},
                               {"Dla magazynu: ", StockText(print.Filter.StockId)}};
    if (!options.isEmpty())
        filters.push_back({"", "(" + options.join(',') + ")"});
    Preview(TableReport(ItemFlowsTitle, std::move(filters), std::move(table),
                        {.SkipEmpty = true, .Continuation = "Kontynuacja \"Przeplywów indeksów w magazynie\" ..."}));
}

class TAAnalizeIndexFlow : public AnalysisWindow<TIndexFlowRecord> {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseAnalyses;

    TAAnalizeIndexFlow()
        : AnalysisWindow({
              .Name = "TAAnalizeIndexFlow",
              .Caption = ItemFlowsTitle + " ...",
              .MinimumSize = {560, 296},
              .Columns = ItemFlowColumns([this] { return !BtnDeadOnly->Value(); }),
              .Load = [this] { return Load(); },
              .Print = [this] { PrintItemFlows(Printed(), VList->Rows()); },
          })
    {
        SetListCaption("&Lista indeksów");
        AddFilter(Captioned("&Magazyn", EStock).Warn([this] { return EStock->Value() <= 0; }).Width(24), EStock);
        AddFilter(EPeriod, EPeriod);
        // The movements' columns follow the box at once, not at the reload that it arms.
        BtnDeadOnly->OnChange += [this] { VList->ShowColumnsThatHold(); };
        AddFilter(FormItem(BtnDeadOnly).Hint("Przychód oraz Rozchód równe zeru"), BtnDeadOnly);
        AddFilter(FormItem(BtnActiveOnly).Hint("Przychód lub Rozchód lub Stan różne od zera"), BtnActiveOnly);
    }

private:
    ItemFlowFilter Filter() const { return {.StockId = EStock->Value(), .From = EPeriod->From(), .To = EPeriod->To()}; }

    ItemFlowPrint Printed() const
    {
        return {.Filter = Filter(), .DeadOnly = BtnDeadOnly->Value(), .ActiveOnly = BtnActiveOnly->Value()};
    }

    std::vector<TIndexFlowRecord> Load() const
    {
        std::vector<TIndexFlowRecord> rows = LoadItemFlows(Filter());
        std::erase_if(rows, [this](const TIndexFlowRecord& row) {
            return !IsItemFlowShown(row, BtnDeadOnly->Value(), BtnActiveOnly->Value());
        });
        return rows;
    }

    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup(StockKeepingTypes));
    PeriodFilter* EPeriod =
        new PeriodFilter(FirstDayOfYear(GetSystemYear()), LastDayOfYear(GetSystemYear()), {"&Od daty", "Do daty"});
    TCheckBox* BtnDeadOnly = new TCheckBox("BtnDeadOnly", "&Tylko nie wykazujące ruchów", true);
    TCheckBox* BtnActiveOnly = new TCheckBox("BtnActiveOnly", "Tylko &aktywne", true);
};

} // namespace

void ShowAnalizeIndexFlow()
{
    ShowSingle<TAAnalizeIndexFlow>();
}
