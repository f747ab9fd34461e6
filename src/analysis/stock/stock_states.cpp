#include "analysis/stock/stock_states.h"

#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/stock_state_queries.h"
#include "core/dates.h"
#include "core/item_code.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/date_edit.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/layout.h"
#include "ui/open_window.h"

namespace {

const QString StockStatesTitle = "Stany magazynowe";
constexpr int WithoutGrouping = 4;

// The mask with a blank for its separator, as it is matched and printed.
QString PlainMask(QString mask)
{
    return mask.replace(QChar(0x2022), ' ');
}

std::vector<Rpt::Field> StockFilters(const StockStatesRequest& request, const QString& mask)
{
    return {{"Magazyn: ", StockText(request.StockId)},
            {"Na dzień: ", FormatDate(request.Date > 0 ? request.Date : GetSystemDate())},
            {"Filtr na indeksy: ", Rpt::Text(mask).Mono()}};
}

// The value of every line that the mask picks is summed, also of those that are not printed.
void AddValueTotal(Rpt::Table& table, int labelColumns, TMoney total)
{
    table.AddSummary({Rpt::Text("Razem: ").Right().Span(labelColumns), total}, {.Bold = true});
}

// A line is worth printing when its quantity or its value is above 0, or when every line is asked for.
bool IsShown(bool zeroStates, TQuantity count, TMoney value)
{
    return zeroStates || count > 0 || value > 0;
}

// The alternative units that the item has, each with the quantity in it.
std::vector<std::pair<QString, TQuantity>> AlternativeQuantities(const TStockStateItem& row)
{
    std::vector<std::pair<QString, TQuantity>> units;
    for (const AlternativeUnit& unit : {row.First, row.Second}) {
        if (!unit.Code.isEmpty() && unit.Nominator != 0)
            units.emplace_back(unit.Code, MulDiv(row.Count, unit.Denominator, unit.Nominator));
    }
    return units;
}

class TAAnalizeStock : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::WarehouseReports;

    TAAnalizeStock()
        : ParameterDialog({.Name = "TAAnalizeStock",
                           .Caption = StockStatesTitle + " ...",
                           .MinimumSize = {350, 280},
                           .StockTypes = AllStockTypes,
                           .Run = [this] { Print(); }})
    {
        BtnGroup->SetValue(WithoutGrouping);
        SetForm(Column{
            Row{StockItem(), Captioned("&Filtr na indeksy", EIndex), Captioned("Na &dzień", EDate), Stretch{}},
            Row{Framed("Pokaż", Column{BtnNullState, BtnExtUnit, Stretch{}}), Captioned("A&gregacja", BtnGroup),
                Stretch{}},
        });
    }

private:
    void Print() const
    {
        const StockStatesRequest request{.StockId = StockId(),
                                         .Mask = EIndex->Value(),
                                         .Date = EDate->Value(),
                                         .ZeroStates = BtnNullState->Value(),
                                         .ExtraUnits = BtnExtUnit->Value()};
        if (BtnGroup->Value() >= WithoutGrouping)
            PrintStockStates(request);
        else
            PrintStockStatesGrouped(request, static_cast<TItemGrouping>(BtnGroup->Value()));
    }

    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    DateEdit* EDate = new DateEdit("EDate");
    TCheckBox* BtnNullState = new TCheckBox("BtnNullState", "Stany &zerowe");
    TCheckBox* BtnExtUnit = new TCheckBox("BtnExtUnit", "D&odatkowe j.m.");
    TRadioGroup* BtnGroup = new TRadioGroup("BtnGroup", ItemGroupingCaptions + QStringList{"&bez agregacji"});
};

} // namespace

void ShowAnalizeStock()
{
    ShowSingle<TAAnalizeStock>();
}

void PrintStockStates(const StockStatesRequest& request)
{
    using namespace Rpt;
    const QString mask = PlainMask(request.Mask);
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), QuantityColumn("Ilość"),
                PriceColumn("Wartość")};
    TMoney total = 0;
    for (const TStockStateItem& row : LoadStockStates({.StockId = request.StockId, .Date = request.Date})) {
        if (!MatchCodeMask(mask, row.Item.Code))
            continue;
        total += row.Value;
        if (!IsShown(request.ZeroStates, row.Count, row.Value))
            continue;
        Blocks units{row.Item.UnitCode};
        Blocks counts{row.Count};
        if (request.ExtraUnits) {
            for (const auto& [code, count] : AlternativeQuantities(row)) {
                units.push_back(code);
                counts.push_back(count);
            }
        }
        table.Add({row.Item.Code, row.Item.Name, Stack(units), Stack(counts), row.Value});
    }
    AddValueTotal(table, 4, total);
    Preview(TableReport(StockStatesTitle, StockFilters(request, mask), std::move(table),
                        {.SkipEmpty = true, .FilterColor = Rpt::Green}));
}

void PrintStockStatesGrouped(const StockStatesRequest& request, TItemGrouping grouping)
{
    using namespace Rpt;
    const QString mask = PlainMask(request.Mask);
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), PriceColumn("Wartość")};
    TMoney total = 0;
    for (const TStockStateGroup& row :
         LoadStockStateGroups({.StockId = request.StockId, .Date = request.Date}, grouping)) {
        if (!ItemGroupFitsMask(grouping, row.Group, mask))
            continue;
        total += row.Value;
        if (IsShown(request.ZeroStates, 0, row.Value))
            table.Add({ItemGroupCode(grouping, row.Group), ItemGroupName(grouping, row.Group), row.Value});
    }
    AddValueTotal(table, 2, total);
    Preview(TableReport(StockStatesTitle, StockFilters(request, mask), std::move(table),
                        {.SkipEmpty = true, .FilterColor = Rpt::Green}));
}
