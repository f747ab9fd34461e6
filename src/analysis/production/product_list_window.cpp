#include "analysis/production/product_list_window.h"

#include "analysis/frame/analysis_filters.h"
#include "report/document_blocks.h"
#include "ui/layout.h"
#include "ui/standard_commands.h"

#include <algorithm>

namespace {

// A list of counted products is in the fixed-pitch font throughout; a plain one only in its codes.
ColumnsOf<ProductEntry> ProductColumns(bool counted)
{
    const CellStyle font{.FixedPitch = counted};
    return {Col::Code("Indeks", [](const ProductEntry& row) { return row.Item.Code; }).Pixels(166),
            Col::Text("Nazwa", [](const ProductEntry& row) { return row.Item.Name; }).Style(font),
            Col::Text("J.m.", [](const ProductEntry& row) { return row.Item.UnitCode; }).Tight().Style(font),
            Col::Quantity("Ilość", &ProductEntry::Count).ShownWhen([counted] { return counted; })};
}

} // namespace

ProductListWindow::ProductListWindow(ProductListShape shape)
    : Window(shape.Name, shape.Caption, shape.MinimumSize),
      VList(Remember(
          new ListView<ProductEntry>("EList", ProductColumns(shape.Counted),
                                     {.ByIndex = true, .MultiSelect = true, .SortColumn = 0, .Sortable = false}))),
      BtnDelete(
          AddCommand(DeleteCommand([this] { return !VList->SelectedIndexes().empty(); }, [this] { DeleteSelected(); },
                                   "Usuń zaznaczone indeksy z listy wyrobów do analizy"))),
      BtnPrint(AddCommand({.Name = "BtnPrint",
                           .Caption = "Wykonaj",
                           .Key = Qt::Key_F9,
                           .Icon = Icon::Print,
                           .Hint = "Generuj wydruk na podstawie podanych parametrów",
                           .Enabled = [this] { return !m_products.empty(); },
                           .Run =
                               [this] {
                                   m_shape.Execute();
                                   VList->setFocus();
                               }})),
      m_shape(std::move(shape))
{
    SetKeyCaptionColor(AnalysisKeyColor);
    // The list is not loaded until a product is added, and shows only its own columns meanwhile.
    VList->ShowColumnsThatHold();
    EPrice->SetValue(0);
    BtnExpand->setToolTip(m_shape.ExpandHint);
}

void ProductListWindow::LayOut(const FormItem& options, const CommandList& commands)
{
    FormItems buttons(commands.begin(), commands.end());
    buttons.insert(buttons.end(), {BtnDelete, Stretch{}, BtnPrint});
    SetLayout(Column{
        Row{options, Captioned("Wg &Ceny", EPrice).Width(12), BtnExpand, BtnFilterNA, BtnFilterUO, BtnFilterRR,
            Stretch{}},
        Captioned(m_shape.ListCaption, VList).Warn([this] { return m_products.empty(); }),
        Buttons(buttons),
    });
    CommandList menu = commands;
    menu.push_back(BtnDelete);
    SetPopupMenu(VList, menu);
    FocusControl(VList);
}

CostingChoice ProductListWindow::Choice() const
{
    return {.LastPrice = EPrice->Value() == 1,
            .Tools = BtnFilterNA->Value(),
            .Services = BtnFilterUO->Value(),
            .Operations = BtnFilterRR->Value(),
            .Expanded = BtnExpand->Value()};
}

void ProductListWindow::ShowProducts(const std::vector<int>& selected)
{
    VList->SetRows(m_products);
    VList->Select(selected);
    VList->setFocus();
}

void ProductListWindow::DeleteSelected()
{
    std::vector<int> rows = VList->SelectedIndexes();
    std::sort(rows.rbegin(), rows.rend());
    for (const int row : rows)
        m_products.erase(m_products.begin() + row);
    ShowProducts();
}

Rpt::Block CostingHeading(const CostingChoice& choice)
{
    using namespace Rpt;
    return Stack{Fields{{"Wg ceny: ", Text(choice.LastPrice ? "Ostatniej" : "Średniej").Bold()}},
                 CostKindsHeading(choice)};
}

Rpt::Block CostKindsHeading(const CostingChoice& choice)
{
    using namespace Rpt;
    const QString kinds =
        QStringList{choice.Tools ? "Z narzędziami" : "Bez narzędzi", choice.Services ? "Z usługami" : "Bez usług",
                    choice.Operations ? "Z operacjami" : "Bez operacji"}
            .join(", ");
    return Stack{Text(kinds).Italic().Center(), Text("(Pół)wyroby rozwinięte").Italic().Right().If(choice.Expanded)};
}
