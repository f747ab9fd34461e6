#include "analysis/bindings.h"

#include "analysis/charts/sell_views.h"
#include "analysis/finance/settlements.h"
#include "analysis/prices/trade_price_list.h"
#include "analysis/sales/sell_agents.h"
#include "analysis/sales/sell_agregate.h"
#include "analysis/sales/sell_documents.h"
#include "analysis/sales/sell_indexes.h"
#include "analysis/sales/sell_tags.h"
#include "analysis/stock/contractor_turnover.h"
#include "analysis/stock/purchase_history.h"
#include "entries/analyses.h"
#include "entries/menu.h"

void BindAnalysisEntries()
{
    MenuOpeners[TMenuItem::AnalizeSellDocument] = ShowAnalizeSellDocument;
    ExecuteAnalizeSellDocument = ExecuteAnalizeSellDocumentFor;
    MenuOpeners[TMenuItem::AnalizeSellIndex] = ShowAnalizeSellIndex;
    ExecuteAnalizeSellIndex = ExecuteAnalizeSellIndexFor;
    MenuOpeners[TMenuItem::AnalizePrice] = ShowAnalizePrice;
    ExecuteAnalizePrice = ExecuteAnalizePriceFor;
    MenuOpeners[TMenuItem::AnalizeSellAgent] = ShowAnalizeSellAgent;
    ExecuteAnalizeSellAgent = ExecuteAnalizeSellAgentFor;
    MenuOpeners[TMenuItem::AnalizeSupplierTurnover] = [] { ShowAnalizeAgent(true); };
    MenuOpeners[TMenuItem::AnalizeReceiverTurnover] = [] { ShowAnalizeAgent(false); };
    ExecuteAnalizeAgent = ExecuteAnalizeAgentFor;
    MenuOpeners[TMenuItem::AnalizeIndexPrice] = ShowAnalizeIndexPrice;
    MenuOpeners[TMenuItem::AnalizePayments] = ShowAnalizePayments;
    ExecuteAnalizePayments = ExecuteAnalizePaymentsFor;
    PickInvoiceToSettle = PickInvoiceToSettleFor;
    MenuOpeners[TMenuItem::AnalizeSellAgregate] = ShowAnalizeSellAgregate;
    ExecuteAnalizeSellAgregate = ExecuteAnalizeSellAgregateFor;
    MenuOpeners[TMenuItem::AnalizeSellTag] = ShowAnalizeSellTag;
    ExecuteSellIndexView = ExecuteSellIndexViewFor;
    ExecuteSellAgentView = ExecuteSellAgentViewFor;
}
