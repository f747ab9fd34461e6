#include "masterdata/dictionaries/warehouse_list.h"

#include "core/session.h"
#include "data/finance/account_plan.h"
#include "entries/finance.h"
#include "ui/edits/edits.h"
#include "ui/lists/dictionary_window.h"

namespace {

const QString LastKindKey = "EType";

QStringList StockKindNames()
{
    QStringList names;
    for (const TDefStockInfo& kind : DefStockTable)
        names.push_back(kind.Name);
    return names;
}

LookupOptions WarehouseAccounts()
{
    LookupOptions options{.Load = [] { return LoadAccountLookup(TAccountKind::Warehouse); }, .Glyph = Icon::Ledger};
    if (PickAccount) {
        options.Pick = [](TId current) {
            return PickAccount(current, [](const AccountChoice& account) {
                return account.IsLeaf && TAccountKind(account.Kind) == TAccountKind::Warehouse;
            });
        };
    }
    return options;
}

// A new warehouse is of the kind chosen last.
void StockForm(DictionaryEditor<Stock>& editor)
{
    Stock& record = editor.Record;
    if (editor.IsNew())
        record.StockType = TStockType(editor.Stored().Number(LastKindKey));
    auto* ECode = new TextEdit("ECode", {.MaxLength = 4, .Case = LetterCase::Upper, .Chars = 5});
    auto* EType = new TComboBox("EType", StockKindNames());
    auto* EName = new TextEdit("EName", {.MaxLength = 48});
    auto* EAccount = new TAutoAdjust("EAccount", WarehouseAccounts());

    editor.SetForm(Column{
        Row{Captioned("&Symbol", editor.Bind(ECode, record.Code)).Valid([&record] { return !record.Code.isEmpty(); }),
            Captioned("&Rodzaj", editor.Bind(EType, record.StockType)).Grow()},
        Captioned("&Nazwa", editor.Bind(EName, record.Name)).MinWidth(44),
        Captioned("&Konto księgowania", editor.Bind(EAccount, record.AccountId)),
    });
    ECode->SetReadOnly(!editor.IsNew());
    EType->OnChange += [&editor, &record, EType, EName] {
        editor.Stored().Set(LastKindKey, EType->Value());
        if (!record.Name.isEmpty())
            EName->SetValue(DefStockTable[record.StockType].Name);
    };
}

const DictionaryWindows<Stock> Stocks{
    .Data = {GetStock,
             LoadStockList,
             {[](const Stock& stock) { return InsertStock(stock, CurrentUserId); }, UpdateStock},
             DeleteStock},
    .List = {.Name = "TAStocks",
             .Caption = "Zdefiniowane Magazyny ...",
             .ListCaption = "&Magazyny",
             .Columns = {Col::Code("Symbol", &Stock::Code), Col::Text("Nazwa", &Stock::Name)},
             .MarkedColumns = 2,
             .AlwaysMarked = true,
             .Actions = {.DeleteRights = StockEditRights, .FirstRowTakesOver = false}},
    .Editor = {.Name = "TAStockEdit", .Caption = "Edycja Magazynu ...", .Rights = StockEditRights, .Form = StockForm},
    .ExtendList =
        [](DictionaryList<Stock>& list) {
            list.SetFirstSize({560, 520});
            list.AddDetails({.Names = {"Rodzaj"}}, [](const Stock& stock) {
                return RowDetails{stock.Code, {DefStockTable[stock.StockType].Name}};
            });
        },
};

} // namespace

void ShowStocks()
{
    Stocks.Show();
}

std::optional<Stock> PickStock(TId current, RowFilter<Stock> filter)
{
    return Stocks.Pick(current, std::move(filter));
}

std::optional<TId> EditStock(TId id)
{
    return Stocks.Edit(id);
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
