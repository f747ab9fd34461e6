#include "masterdata/bindings.h"

#include "entries/menu.h"
#include "masterdata/dictionaries/currency_list.h"
#include "masterdata/dictionaries/price_list_list.h"
#include "masterdata/dictionaries/sales_symbol_list.h"
#include "masterdata/dictionaries/unit_list.h"
#include "masterdata/dictionaries/vat_list.h"
#include "masterdata/dictionaries/warehouse_list.h"
#include "masterdata/items/catalogue_window.h"
#include "masterdata/partners/contractor_list.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/partners/person_list.h"
#include "masterdata/partners/property_window.h"
#include "masterdata/stock/delivery_list.h"
#include "masterdata/stock/item_history.h"
#include "masterdata/stock/minimum_stock.h"
#include "masterdata/stock/stock_card_list.h"
#include "masterdata/stock/valuation_dialog.h"

void BindMasterDataEntries()
{
    MenuOpeners[TMenuItem::Agents] = ShowAgents;
    MenuOpeners[TMenuItem::Catalogues] = ShowStockCards;
    MenuOpeners[TMenuItem::Employers] = ShowEmployers;
    MenuOpeners[TMenuItem::IndexContent] = ShowIndexContent;
    MenuOpeners[TMenuItem::IndexHistory] = ShowIndexHistory;
    MenuOpeners[TMenuItem::Indexes] = ShowIndexes;
    MenuOpeners[TMenuItem::InvoiceCodes] = ShowInvoiceCodes;
    MenuOpeners[TMenuItem::MinStockRecalc] = ShowMinStockRecalc;
    MenuOpeners[TMenuItem::Persons] = ShowPersons;
    MenuOpeners[TMenuItem::PriceLists] = ShowPriceLists;
    MenuOpeners[TMenuItem::SetIndexFlow] = ExecuteSetIndexFlow;
    MenuOpeners[TMenuItem::Stocks] = ShowStocks;
    MenuOpeners[TMenuItem::TagCards] = ShowTagCards;
    MenuOpeners[TMenuItem::Units] = ShowUnits;
    MenuOpeners[TMenuItem::Valuts] = ShowValuts;
    MenuOpeners[TMenuItem::Vats] = ShowVats;
}
