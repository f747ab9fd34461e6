#include "analysis/production/collective_budget.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/production/product_costing_queries.h"
#include "analysis/production/product_list_window.h"
#include "analysis/production/product_source_report.h"
#include "data/production/production_orders.h"
#include "entries/orders.h"
#include "entries/production.h"
#include "masterdata/items/calculators.h"
#include "masterdata/stock/item_selector.h"
#include "report/print_composite.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <algorithm>

namespace {

constexpr TQuantity HighestProductCount = 999'999'999;

class TAAnalizeProductGroupEdit : public EditDialog {
public:
    static constexpr TRights RequiredRights = TRight::Costing;

    explicit TAAnalizeProductGroupEdit(const ProductEntry& entry)
        : EditDialog("TAAnalizeProductGroupEdit", "Element analizy ...", {}, {.AsksToSave = false}), Record(entry)
    {
        SetKeyCaptionColor(AnalysisKeyColor);
        EItem->RememberSource(*this);
        SetForm(
            Column{Row{Captioned("(&Pół)wyrób", EItem).Valid([this] { return EItem->Chosen().Id != 0; }).MinWidth(24),
                       Captioned("&Ilość", ECount).Valid([this] { return ECount->Value() > 0; }), Captioned({}, CUnit)},
                   EItem->NewNameLabel()});
        BtnOk->SetCaption("Akceptuj");
        BtnCancel->SetCaption("Rezygnuj");
        if (entry.Item.Id != 0)
            EItem->SetValue(entry.Item.Id);
        ECount->SetValue(entry.Count);
        Watch(EItem);
        Watch(ECount);
        AddRule(CUnit, [this] { CUnit->SetValue(EItem->Chosen().Unit.Code); });
        FocusControl(EItem);
        FixSize();
    }

    ProductEntry Record;

private:
    // The entry is named as the field's hint names it: the item's name and its kind.
    Result<> Save() override
    {
        ItemLabel item = EItem->Chosen().Label();
        if (!EItem->Item().Long.isEmpty())
            item.Name = EItem->Item().Long;
        Record = {item, ECount->Value()};
        return {};
    }

    ItemEdit* EItem = new ItemEdit(
        "EItem", {.Kinds = {TIndexKind::SemiProduct, TIndexKind::Product, TIndexKind::Goods}, .WithUnitOnly = true});
    QuantityEdit* ECount = new QuantityEdit(
        "ECount",
        {.Max = HighestProductCount,
         .Button = {.Click = [this] { ExecuteRecount(*ECount, EItem->Value()); }, .Glyph = Icon::Calculator}});
    TLabel* CUnit = new TLabel("CUnit");
};

// The entry as the user leaves it, or nothing when he gives up.
std::optional<ProductEntry> ExecuteAnalizeProductGroupEdit(const ProductEntry& entry)
{
    const auto editor = RunModal<TAAnalizeProductGroupEdit>(entry);
    return editor ? std::optional(editor->Record) : std::nullopt;
}

std::vector<ProductEntry> ByCode(std::vector<ProductEntry> products)
{
    std::ranges::stable_sort(products, {}, [](const ProductEntry& entry) { return entry.Item.Code; });
    return products;
}

void PrintMaterialNeeds(const std::vector<MaterialNeed>& needs, const std::vector<ProductEntry>& products,
                        const CostingChoice& choice)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), QuantityColumn("Ilość"),
                PriceColumn("Wartość")};
    TMoney total = 0;
    for (const MaterialNeed& need : needs) {
        table.Add({need.Item.Code, need.Item.Name, need.Item.UnitCode, need.Count, need.Value()});
        total += need.Value();
    }
    table.AddSummary({Text("Razem:").Right().Span(4), total}, {.Bold = true});
    const QString title = "Zapotrzebowanie materiałowe";
    Report report(title, {.SkipEmpty = true, .Continuation = "Kontynuacja ..."});
    report.Add(Title(title)).Add(CostingHeading(choice)).Add(std::move(table));
    TAPrintComposite()
        .AddReport(std::move(report))
        .AddReport(ProductSourceReport("Na podstawie listy", ByCode(products)))
        .Preview();
}

class TAAnalizeProductGroup : public ProductListWindow {
public:
    TAAnalizeProductGroup()
        : ProductListWindow({.Name = "TAAnalizeProductGroup",
                             .Caption = "Budżetowanie zbiorcze - parametryzacja zestawienia ...",
                             .MinimumSize = {431, 193},
                             .ListCaption = "&Lista wyrobów do analizy",
                             .Counted = true,
                             .ExpandHint = "Wyroby/półwyroby rozwijane do surowców wg. kart technologicznych.\n"
                                           "* wartości liczone są wg cen surowców, niezaleznie od tego ustawienia",
                             .Execute = [this] { Execute(); }})
    {
        BtnAdd->SetMenu({MnuIndex, MnuOrder, MnuCommision});
        LayOut({}, {BtnAdd, BtnEdit});
        VList->OnActivate += [this] { BtnEdit->Execute(); };
        AddCommand({.Name = "MnuEnter", .Key = Qt::Key_Return, .Run = [this] { BtnPrint->Execute(); }});
    }

private:
    void AddTyped()
    {
        while (const std::optional<ProductEntry> entry = ExecuteAnalizeProductGroupEdit({})) {
            m_products.push_back(*entry);
            ShowProducts();
        }
        VList->setFocus();
    }

    void AddFromOrder()
    {
        const std::optional<TId> order =
            PickOrder({.ShowOpen = true, .ShowClosed = false, .Accepts = [](const OrderChoice&) { return true; }});
        if (order) {
            for (const ProductEntry& entry : LoadOpenOrderProducts(*order))
                m_products.push_back(entry);
        }
        ShowProducts();
    }

    void AddFromCommision()
    {
        const std::optional<TId> id =
            PickCommision(0, [](const CommisionChoice& choice) { return choice.CommType == TCommType::Product; });
        if (const std::optional<CommisionInfo> order = id ? GetCommisionInfo(*id) : std::nullopt) {
            if (order->Product.Id != 0 && order->Remainder() > 0)
                m_products.push_back({order->Product, order->Remainder()});
        }
        ShowProducts();
    }

    // The entry of the selected row itself, though its item may stand in the list twice.
    void EditSelected()
    {
        const int row = SelectedProducts().front();
        if (const std::optional<ProductEntry> entry = ExecuteAnalizeProductGroupEdit(m_products[row])) {
            m_products[row] = *entry;
            ShowProducts();
        }
        VList->setFocus();
    }

    void Execute() { PrintCollectiveBudget(m_products, Choice()); }

    Command* MnuIndex = AddCommand({.Name = "MnuIndex", .Caption = "In&deks", .Run = [this] { AddTyped(); }});
    Command* MnuOrder = AddCommand({.Name = "MnuOrder",
                                    .Caption = "Za&mówienie",
                                    .Enabled = [] { return static_cast<bool>(PickOrder); },
                                    .Run = [this] { AddFromOrder(); }});
    Command* MnuCommision = AddCommand({.Name = "MnuCommision",
                                        .Caption = "&Zlecenie",
                                        .Enabled = [] { return static_cast<bool>(PickCommision); },
                                        .Run = [this] { AddFromCommision(); }});
    Command* BtnAdd = AddCommand(AddRecordCommand(
        {}, [this] { AddTyped(); }, "Dopisz indeksy do listy wyrobów do analizy"));
    Command* BtnEdit =
        AddCommand(EditCommand([this] { return SelectedProducts().size() == 1; }, [this] { EditSelected(); }));
};

} // namespace

void PrintCollectiveBudget(const std::vector<ProductEntry>& products, const CostingChoice& choice)
{
    const Result<std::vector<MaterialNeed>> needs =
        BuildMaterialNeeds(products, LoadCostingData(products, choice.LastPrice), choice);
    if (!needs)
        ShowError(needs.error());
    else if (needs->empty())
        ShowError("Brak danych");
    else
        PrintMaterialNeeds(*needs, products, choice);
}

void ShowAnalizeProductGroup()
{
    ShowSingle<TAAnalizeProductGroup>();
}
