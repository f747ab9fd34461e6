#include "masterdata/dictionaries/warehouse_list.h"

#include "masterdata/dictionaries/warehouse_editor.h"
#include "ui/lists/list_window.h"

namespace {

class TAStocks : public ListWindow<Stock> {
public:
    TAStocks()
        : ListWindow({
              .Name = "TAStocks",
              .Caption = "Zdefiniowane Magazyny ...",
              .ListCaption = "&Magazyny",
              .Columns = {Col::Code("Symbol", &Stock::Code), Col::Text("Nazwa", &Stock::Name)},
              .MarkedColumns = 2,
              .Load = LoadStockList,
              .Actions = {.Edit = EditStock, .Delete = DeleteStock, .DeleteRights = StockEditRights},
          })
    {
        SetFirstSize({560, 520});
        AddDetails({.Names = {"Rodzaj"}}, [](const Stock& stock) {
            return RowDetails{stock.Code, {DefStockTable[stock.StockType].Name}};
        });
    }
};

} // namespace

void ShowStocks()
{
    ShowSingle<TAStocks>();
}

std::optional<Stock> PickStock(TId current, RowFilter<Stock> filter)
{
    return PickFrom<TAStocks>(current, std::move(filter));
}

LookupOptions StockLookup(TStockTypes types)
{
    return {
        .Load = [types] { return LoadStockLookup(types); },
        .LoadAll = [] { return LoadStockLookup(); },
        .Pick =
            [types](TId current) {
                const auto picked =
                    PickStock(current, [types](const Stock& stock) { return types.Has(stock.StockType); });
                return picked ? std::optional(picked->Id) : std::nullopt;
            },
        .Open = EditStock,
        .Glyph = Icon::Warehouse,
        .Chars = 5,
    };
}
