#include "masterdata/entries.h"

#include "entries/menu.h"
#include "masterdata/dictionaries/unit_list.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/stock/delivery_list.h"
#include "masterdata/stock/item_history.h"
#include "masterdata/stock/stock_card_list.h"
#include "masterdata/stock/valuation_dialog.h"

void BindMasterDataEntries()
{
    MenuOpeners[TMenuItem::Catalogues] = ShowStockCards;
    MenuOpeners[TMenuItem::IndexContent] = ShowIndexContent;
    MenuOpeners[TMenuItem::IndexHistory] = ShowIndexHistory;
    MenuOpeners[TMenuItem::Indexes] = ShowIndexes;
    MenuOpeners[TMenuItem::SetIndexFlow] = ExecuteSetIndexFlow;
    MenuOpeners[TMenuItem::Stocks] = ShowStocks;
    MenuOpeners[TMenuItem::Units] = ShowUnits;
    MenuOpeners[TMenuItem::Vats] = ShowVats;
}
