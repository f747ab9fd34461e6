#include "analysis/stock/materials_in_products.h"

#include "analysis/frame/parameter_dialog.h"
#include "analysis/stock/material_content_queries.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/state.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"
#include "ui/layout.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

void PrintMaterialList(const MaterialsInProductsRequest& request, const std::vector<TMaterialInProducts>& lines)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), QuantityColumn("Ilość"),
                PriceColumn("Wartość")};
    TMoney total = 0;
    for (const TMaterialInProducts& line : lines) {
        const TMoney value = MulDiv(line.Count, line.Price, QuantityScale);
        table.Add({line.Item.Code, line.Item.Name, line.Item.UnitCode, line.Count, value});
        total += value;
    }
    table.AddSummary({Text("Razem:").Right().Span(4), total}, {.Bold = true});
    Preview(TableReport("Materiały w wyrobach i półwyrobach (" + FormatDate(GetSystemDate()) + ")",
                        {{"Magazyn: ", StockText(request.StockId)},
                         {"Filtr na indeksy: ", Text(QString(request.Mask).replace(QChar(0x2022), QChar(0x20))).Mono()},
                         {"", request.LastPrices ? "Ceny ostatnio użyte" : "Ceny średnie"}},
                        std::move(table), {.SkipEmpty = true, .Continuation = "Kontynuacja ..."}));
}

class TAAnalizeProductBase : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::ProductionReports;

    TAAnalizeProductBase()
        : ParameterDialog({.Name = "TAAnalizeProductBase",
                           .Caption = "Materiały w wyrobach / półwyrobach ...",
                           .Fixed = true,
                           .StockTypes = AllStockTypes,
                           .RunHint = "Generuj wydruk na podstawie podanych parametrów.\n* Materiały z rozwinięcia "
                                      "wyrobów / półwyrobów wg aktualnych kart technologicznych",
                           .Run = [this] { Print(); }})
    {
        EPrice->SetValue(1);
        EPrice->setToolTip("Według cen");
        SetForm(Column{StockItem(),
                       Captioned("&Filtr na indeksy", EIndex)
                           .Hint("Pusty filtr - wszystkie materiały zawarte w "
                                 "wyrobach / półwyrobach"),
                       Row{Captioned("Wg. &Ceny", EPrice), Stretch{}}});
    }

private:
    void Print() const
    {
        const MaterialsInProductsRequest request{
            .StockId = StockId(), .Mask = EIndex->Value(), .LastPrices = EPrice->Value() != 0};
        PrintMaterialsInProducts(request);
    }

    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TComboBox* EPrice = new TComboBox("EPrice", {"Średniej", "Ostatniej"});
};

} // namespace

void PrintMaterialsInProducts(const MaterialsInProductsRequest& request)
{
    const Result<std::vector<TMaterialInProducts>> lines = LoadMaterialsInProducts(request);
    if (!lines)
        ShowError(lines.error());
    else
        PrintMaterialList(request, *lines);
}

void ExecuteAnalizeProductBase()
{
    RunModal<TAAnalizeProductBase>();
}
