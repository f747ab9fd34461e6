#include "analysis/prices/trade_price_list.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/prices/trade_price_queries.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/warehouses.h"
#include "masterdata/dictionaries/price_list_list.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/item_editor.h"
#include "masterdata/partners/contractor_list.h"
#include "report/print_composite.h"
#include "ui/edits/index_mask_edit.h"

namespace {

// The kinds whose goods are priced: raw materials, semi-finished and finished products, goods, tools, services and
// the shop's.
const TStockTypes PricedStocks{TStockType::SUR, TStockType::PWY, TStockType::WYG, TStockType::HAN,
                               TStockType::NAR, TStockType::USL, TStockType::SOC};

constexpr int ChosenListColumn = 7;
constexpr int ByPriceLists = 0;
constexpr int ByContractor = 1;

void PrintTradePriceList(TId stockId, const std::vector<TIndexPriceRecord>& rows, const QString& mask)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), MoneyColumn("Detaliczna").Under("Cena"),
                MoneyColumn("Hurtowa").Under("Cena")};
    for (const TIndexPriceRecord& row : rows)
        table.Add({row.Item.Code, row.Item.Name, row.Item.UnitCode, row.ListPrices[RetailPriceList],
                   row.ListPrices[WholesalePriceList]});
    const Stock stock = GetStock(stockId).value_or(Stock{});
    Preview(TableReport("Cennik handlowy",
                        {{"Filtr na indeksy: ", mask}, {"Dla magazynu: ", stock.Code + " (" + stock.Name + ")"}},
                        std::move(table), {.SkipEmpty = true}));
}

class TAAnalizeIndexPrice : public AnalysisWindow<TIndexPriceRecord> {
public:
    static constexpr TRights RequiredRights{TRight::TradePriceList, TRight::PriceListEdit, TRight::Invoicing};

    TAAnalizeIndexPrice()
        : AnalysisWindow({
              .Name = "TAAnalizeIndexPrice",
              .Caption = "Cennik handlowy ...",
              .MinimumSize = {440, 296},
              .FirstSize = {980, 520},
              .StaleColor = StaleListRed,
              .Columns = Columns(),
              .List = {.ByIndex = true},
              .Load = [this] { return LoadTradePrices({.StockId = EStock->Value(), .Mask = EIndex->Value()}); },
              .View = [this](const TIndexPriceRecord& row) { return Edit(row); },
              .ViewName = "BtnEdit",
              .ViewCaption = "Edytuj",
              .ViewIcon = Icon::Edit,
              .ExportHint = "Eksportuj do schowka",
              .EnterExports = true,
              .Print = [this] { PrintTradePriceList(EStock->Value(), VList->Rows(), EIndex->Value()); },
          })
    {
        SetListCaption("&Lista (Asortyment)");
        // Another warehouse starts from the whole assortment.
        EStock->OnChange += [this] { EIndex->SetValue({}); };
        AddFilter(Captioned("&Magazyn", Remember(EStock)).Valid([this] { return EStock->Value() != 0; }), EStock);
        AddFilter(Captioned("&Filtr na indeksy wyrobów", EIndex), EIndex);
        AddHeader(Captioned("&Cenniki dla odbiorców", EKind).Width(24));
        EKind->OnChange += [this] { ShowChosenList(); };
        if (EStock->Value() == 0 && !EStock->List().empty())
            EStock->SelectById(EStock->List().front().Id);
        OnFirstShow += [this] { ShowChosenList(); };
    }

private:
    ColumnsOf<TIndexPriceRecord> Columns()
    {
        return {
            Col::Code("Indeks", [](const TIndexPriceRecord& row) { return row.Item.Code; }).Width(22),
            Col::Text("Nazwa", [](const TIndexPriceRecord& row) { return row.Item.Name; }),
            Col::Text("J.m.", [](const TIndexPriceRecord& row) { return row.Item.UnitCode; }).Tight(),
            Col::Price("Cena Mag.", &TIndexPriceRecord::Price),
            Col::Money("Cena minimalna", &TIndexPriceRecord::MinimumPrice),
            Col::Money("Cena detaliczna", [](const TIndexPriceRecord& row) { return row.ListPrices[RetailPriceList]; }),
            Col::Money("Cena hurtowa", [](const TIndexPriceRecord& row) { return row.ListPrices[WholesalePriceList]; }),
            Col::Money("Cennik", [this](const TIndexPriceRecord& row) { return row.PriceOf(ChosenList()).value_or(0); })
                .OnlyIf([this](const TIndexPriceRecord& row) { return row.PriceOf(ChosenList()).has_value(); })
                .Hidden(),
        };
    }

    TId ChosenList() const { return PriceListFromLookupId(EKind->Value()); }

    // A list of the customers' own shows its column, titled with its name and currency; the retail and wholesale
    // prices have theirs already.
    void ShowChosenList()
    {
        const TId list = ChosenList();
        const bool shown = list >= FirstUserPriceList;
        if (shown)
            VList->SetColumnTitle(ChosenListColumn, EKind->text() + " (" + GetPriceListValutCode(list) + ")");
        VList->ShowColumn(ChosenListColumn, shown);
        VList->viewport()->update();
    }

    // The customers' lists, chosen from their list or as the list of a contractor; the prices are read anew.
    std::optional<TId> PickList(TId current)
    {
        ReloadLater();
        if (EKind->Button()->Value() == ByContractor) {
            const auto agent = PickAgent({.Suppliers = false, .Receivers = true, .Retail = false});
            if (!agent)
                return std::nullopt;
            const TId list = GetAgentPriceList(agent->Id);
            return list >= FirstUserPriceList ? PriceListToLookupId(list) : 0;
        }
        const auto list = PickPriceList(PriceListFromLookupId(current),
                                        [](const PriceList& list) { return list.Id >= FirstUserPriceList; });
        return list ? std::optional(PriceListToLookupId(list->Id)) : std::nullopt;
    }

    LookupOptions KindLookup()
    {
        return {.Load =
                    [] {
                        LookupList lists = LoadPriceListLookup();
                        std::erase_if(lists, [](const LookupItem& item) {
                            return PriceListFromLookupId(item.Id) < FirstUserPriceList;
                        });
                        return lists;
                    },
                .Pick = [this](TId current) { return PickList(current); },
                .Modes = {{"Cenniki", "Wybierz cennik"}, {"Kontrahent", "Cennik kontrahenta", Icon::Person, true}}};
    }

    // The prices may have changed in the card, whatever the user did there.
    bool Edit(const TIndexPriceRecord& row) const
    {
        EditIndex({.ItemId = row.Item.Id, .StockId = EStock->Value(), .ShowPrices = true});
        return true;
    }

    TAutoAdjust* EStock = new TAutoAdjust("EStock", StockLookup(PricedStocks));
    IndexMaskEdit* EIndex = new IndexMaskEdit("EIndex");
    TAutoAdjust* EKind = new TAutoAdjust("EKind", KindLookup());
};

} // namespace

void ShowAnalizeIndexPrice()
{
    ShowSingle<TAAnalizeIndexPrice>();
}
