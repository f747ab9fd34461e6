#include "analysis/production/manufacturing_cost.h"

#include "analysis/production/product_costing_queries.h"
#include "analysis/production/product_list_window.h"
#include "data/items/items.h"
#include "masterdata/items/mask_dialog.h"
#include "report/print_composite.h"
#include "ui/layout.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"
#include "ui/standard_commands.h"

#include <algorithm>
#include <unordered_set>

namespace {

struct CostCategory {
    const char* Name;       // in a product's line
    const char* FooterName; // under a product and in the summary
    TMoney CostSums::*Sum;
    bool CostingChoice::*Shown; // null for the materials, which are always taken in
};

const CostCategory CostCategories[] = {
    {"Materiały", "Materialy", &CostSums::Materials, nullptr},
    {"Narzędzia", "Narzędzia", &CostSums::Tools, &CostingChoice::Tools},
    {"Usługi", "Usługi", &CostSums::Services, &CostingChoice::Services},
    {"Operacje", "Operacje", &CostSums::Operations, &CostingChoice::Operations},
};

Rpt::Report CostReport(const QString& title, const CostingChoice& choice, Rpt::Table table)
{
    Rpt::Report report(title, {.Continuation = "Kontynuacja ..."});
    report.Add(Rpt::Title(title)).Add(CostingHeading(choice)).Add(std::move(table));
    return report;
}

void PrintProductCost(const std::vector<ProductCost>& costs, const CostingChoice& choice)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"),    TextColumn("Nazwa"), ShortColumn("J.m."),
                QuantityColumn("Ilość"), PriceColumn("Cena"), PriceColumn("Wartość").Bold()};
    for (const ProductCost& cost : costs) {
        if (cost.Components.empty())
            continue;
        const Blocks header{Text(cost.Product.Code).Mono().Bold(), Text(cost.Product.Name).Bold(false).Span(5)};
        table.Group({.Key = QVariant::fromValue(cost.Product.Id), .Header = header, .Continued = header});
        for (const CostedComponent& component : cost.Components)
            table.Add({component.Item.Code, component.Item.Name, component.Item.UnitCode, component.Count,
                       component.Price, component.Value});
        Blocks labels;
        Blocks values;
        for (const CostCategory& category : CostCategories) {
            if (cost.Sums.*category.Sum == 0)
                continue;
            labels.push_back(Text(QString(category.FooterName) + " :").Bold(false));
            values.push_back(cost.Sums.*category.Sum);
        }
        labels.push_back(Text("Razem :").Bold(false));
        values.push_back(cost.Sums.Total());
        table.AddSummary({Text("").Span(4), Stack(labels).Right(), Stack(values).Right()}, {.Bold = true});
    }
    Preview(CostReport("Kalkulacja (pół)wyrobów", choice, std::move(table)));
}

void PrintProductCostSummary(const std::vector<ProductCost>& costs, const CostingChoice& choice)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("Rodzaj"), PriceColumn("Wartość").Bold(),
                PriceColumn("Razem").Bold()};
    CostSums totals;
    const auto shown = [&choice](const CostCategory& category, const CostSums& sums) {
        return sums.*category.Sum != 0 && (category.Shown == nullptr || choice.*category.Shown);
    };
    for (const ProductCost& cost : costs) {
        Blocks names{Text(" ")};
        Blocks values{Text(" ")};
        TMoney total = 0;
        for (const CostCategory& category : CostCategories) {
            if (!shown(category, cost.Sums))
                continue;
            names.push_back(category.Name);
            values.push_back(cost.Sums.*category.Sum);
            total += cost.Sums.*category.Sum;
            totals.*category.Sum += cost.Sums.*category.Sum;
        }
        table.Add({cost.Product.Code, cost.Product.Name, Stack(names), Stack(values), Stack{Text(" "), total}});
    }
    Blocks names{Text(" ")};
    Blocks values{Text(" ")};
    TMoney total = 0;
    for (const CostCategory& category : CostCategories) {
        if (!shown(category, totals))
            continue;
        names.push_back(category.FooterName);
        values.push_back(totals.*category.Sum);
        total += totals.*category.Sum;
    }
    names.push_back(Text("Razem: ").Bold());
    values.push_back(Text(total).Bold());
    table.AddSummary({Text("").Span(2), Stack(names).Right(), Stack(values)});
    Preview(CostReport("Kalkulacja (pół)wyrobów zbiorczo", choice, std::move(table)));
}

class TAAnalizeProduct : public ProductListWindow {
public:
    explicit TAAnalizeProduct(TId itemId = 0)
        : ProductListWindow({.Name = "TAAnalizeProduct",
                             .Caption = "Kalkulacja kosztów wytworzenia - parametryzacja ...",
                             .MinimumSize = {435, 193},
                             .ListCaption = "&Lista wyrobów do kalkulacji",
                             .ExpandHint = "Wyroby/półwyroby\nrozwijane do surowców wg. kart technologicznych",
                             .Execute = [this] { Execute(); }})
    {
        LayOut(Captioned("&Szczegółowość", EDetail).Width(14), {BtnAdd});
        EDetail->SetValue(0);
        if (const std::optional<Item> item = itemId != 0 ? GetItem(itemId) : std::nullopt)
            AddProducts({item->Label()});
    }

private:
    void Add()
    {
        while (const std::optional<IndexMask> mask =
                   PickIndexMask({.Kinds = {TIndexKind::SemiProduct, TIndexKind::Product}}))
            AddProducts(LoadItemsByMask(mask->Mask, mask->Kinds));
        VList->setFocus();
    }

    // Each item once, the list by code, the items just added selected.
    void AddProducts(const std::vector<ItemLabel>& items)
    {
        std::unordered_set<TId> listed;
        for (const ProductEntry& entry : m_products)
            listed.insert(entry.Item.Id);
        std::unordered_set<TId> added;
        for (const ItemLabel& item : items) {
            if (listed.insert(item.Id).second) {
                m_products.push_back({item, QuantityScale});
                added.insert(item.Id);
            }
        }
        std::ranges::stable_sort(m_products, {}, [](const ProductEntry& entry) { return entry.Item.Code; });
        std::vector<int> selected;
        for (int row = 0; row < std::ssize(m_products); ++row) {
            if (added.contains(m_products[row].Item.Id))
                selected.push_back(row);
        }
        ShowProducts(selected);
    }

    void Execute() { PrintManufacturingCost(m_products, Choice(), EDetail->Value() == 0); }

    TComboBox* EDetail = new TComboBox("EDetail", {"Wg indeksów", "Zbiorczo"});
    Command* BtnAdd = AddCommand(AddRecordCommand(
        {}, [this] { Add(); }, "Dopisz indeksy do listy wyrobów do analizy"));
};

} // namespace

void PrintManufacturingCost(const std::vector<ProductEntry>& products, const CostingChoice& choice, bool itemised)
{
    const CostingData data = LoadCostingData(products, choice.LastPrice);
    std::vector<ProductCost> costs;
    for (const ProductEntry& product : products) {
        Result<ProductCost> cost = CostOfProduct(product.Item, data, choice);
        if (!cost) {
            ShowError(cost.error());
            return;
        }
        costs.push_back(std::move(*cost));
    }
    if (costs.empty())
        ShowError("Brak danych");
    else if (itemised)
        PrintProductCost(costs, choice);
    else
        PrintProductCostSummary(costs, choice);
}

void ShowAnalizeProduct()
{
    ShowSingle<TAAnalizeProduct>();
}

void ExecuteAnalizeProductFor(TId itemId)
{
    RunModal<TAAnalizeProduct>(itemId);
}
