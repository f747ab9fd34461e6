#include "analysis/stock/stock_alarms.h"

#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/stock_alarm_queries.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/edits/number_edit.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

constexpr int Minima = 0;

Rpt::Block Quantity(const std::optional<TQuantity>& count)
{
    return count ? Rpt::Block(*count) : Rpt::Block();
}

void AddGap(Rpt::Blocks& cells, const std::optional<AlarmGap>& gap)
{
    cells.push_back(gap ? Rpt::Block(gap->Count) : Rpt::Block());
    cells.push_back(gap ? Rpt::Block(gap->Value) : Rpt::Block());
}

class TAAnalizeStockMinMax : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseReports;

    explicit TAAnalizeStockMinMax(TId stockId)
        : ParameterDialog({.Name = "TAAnalizeStockMinMax",
                           .Caption = "Stany alarmowe ...",
                           .Fixed = true,
                           .StockId = stockId,
                           .StoresStock = true,
                           .RunOnEnter = true,
                           .Run = [this] { PrintStockAlarms(Filter()); }})
    {
        Remember(BtnWhat);
        Remember(EProc);
        SetForm(Column{
            Row{StockItem(), Captioned("&Filtr na indeksy wyrobów", EIndex)},
            Row{Captioned("Przekroczone", BtnWhat),
                Column{Captioned("&Procent", EProc).Enabled([this] { return BtnWhat->Value() == Minima; }), Stretch{}},
                Stretch{}},
        });
    }

private:
    StockAlarmFilter Filter() const
    {
        return {.StockId = StockId(),
                .Mask = EIndex->Value(),
                .Percent = BtnWhat->Value() < 1 ? static_cast<TAlarmPercent>(EProc->Value()) : MaximumReport};
    }

    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TRadioGroup* BtnWhat = new TRadioGroup("BtnWhat", {"Mi&nima", "Ma&ksima"});
    TIntegerEdit* EProc =
        new TIntegerEdit("EProc", {.Min = 0, .Max = 100, .Hint = "Procent ponad minimum.\n100% - podwojone minimum."});
};

} // namespace

void ExecuteAnalizeStockMinMax(TId stockId)
{
    RunModal<TAAnalizeStockMinMax>(stockId);
}

void PrintStockAlarms(const StockAlarmFilter& filter)
{
    using namespace Rpt;
    const bool maximumReport = filter.Percent < 0;
    const QString percent = "+" + QString::number(filter.Percent) + "%";
    const QString toMin = "Do Min";
    const QString toRaisedMin = maximumReport ? "Do Min+%" : "do Min" + percent;
    const QString toMax = maximumReport ? "> Max" : "do Max";
    Table table{CodeColumn("Indeks"),
                TextColumn("Nazwa"),
                ShortColumn("J.m."),
                QuantityColumn("Min").Under("Stan"),
                QuantityColumn("Aktualny").Under("Stan"),
                QuantityColumn("Max").Under("Stan"),
                QuantityColumn("Ilość").Under(toMin),
                MoneyColumn("Wartość").Under(toMin).Sum(),
                QuantityColumn("Ilość").Under(toRaisedMin),
                MoneyColumn("Wartość").Under(toRaisedMin).Sum(),
                QuantityColumn("Ilość").Under(toMax),
                MoneyColumn("Wartość").Under(toMax).Sum()};
    table.Striped = true;
    table.Caption = Text(maximumReport ? "Ilość / Wartość - przekroczono" : "Ilość / Wartość - uzupełnień").Right();
    for (const TStockAlarmItem& item : LoadStockAlarms(filter)) {
        const AlarmRow row = StockAlarmRow(item.Levels, filter.Percent);
        Blocks cells{item.Item.Code,    item.Item.Name,    item.Item.UnitCode,
                     Quantity(row.Min), item.Levels.State, Quantity(row.Max)};
        AddGap(cells, row.ToMin);
        AddGap(cells, row.ToRaisedMin);
        AddGap(cells, row.ToMax);
        table.Add(std::move(cells));
    }
    table.AddTotal("Razem: ");
    QString mask = filter.Mask;
    mask.replace(QChar(0x2022), ' ');
    const QString title = maximumReport ? QString("Przekroczenia stanów alarmowych powyżej MAX")
                                        : "Przekroczenia stanów alarmowych poniżej MIN (" + percent + ")";
    Preview(TableReport(title, {{"Magazyn: ", StockText(filter.StockId)}, {"Filtr na wyrób: ", Text(mask).Mono()}},
                        std::move(table), {.Landscape = true, .Continuation = "Kontynuacja ..."}));
}
