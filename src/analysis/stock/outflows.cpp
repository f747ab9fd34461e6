#include "analysis/stock/outflows.h"

#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/outflow_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "report/print_composite.h"
#include "ui/edits/number_edit.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

class TAAnalizeContentOut : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::ProductionReports;

    TAAnalizeContentOut()
        : ParameterDialog({.Name = "TAAnalizeContentOut",
                           .Caption = "Rozchody za okres ...",
                           .Fixed = true,
                           .StoresStock = true,
                           .Run = [this] { PrintOutflows(StockId(), static_cast<int>(ECount->Value())); }})
    {
        Remember(ECount);
        if (StockId() == 0 && !EStock->List().empty())
            EStock->SelectById(EStock->List().front().Id);
        SetForm(Row{StockItem(), Captioned("&Dni", ECount)});
    }

private:
    TFixedIntegerEdit* ECount = new TFixedIntegerEdit(
        "ECount", {.Value = 60,
                   .Min = 1,
                   .Max = 999,
                   .Hint = "Ilość dni do analizy rozchodów łącznie z data systemową.\n1 - tylko data systemowa"});
};

} // namespace

void ExecuteAnalizeContentOut()
{
    RunModal<TAAnalizeContentOut>();
}

void PrintOutflows(TId stockId, int days)
{
    using namespace Rpt;
    const TDay today = GetSystemDate();
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), QuantityColumn("Stan"),
                QuantityColumn("Rozchód")};
    for (const TOutflowLine& line : LoadOutflows({.StockId = stockId, .After = today - days}))
        table.Add({line.Item.Code, line.Item.Name, line.Item.UnitCode, line.Stock, line.Outflow});
    const QString period =
        QString("%1 dni (od %2 do %3)").arg(days).arg(FormatDate(today - days + 1), FormatDate(today));
    Preview(TableReport("Zestawienie stanu i rozchodów", {{"Magazyn: ", StockText(stockId)}, {"Za ostatnie: ", period}},
                        std::move(table), {.SkipEmpty = true, .Continuation = "Kontynuacja ..."}));
}
