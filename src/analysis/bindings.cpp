#include "analysis/bindings.h"

#include "analysis/charts/sell_views.h"
#include "analysis/orders/customer_order_feasibility.h"
#include "analysis/orders/customer_order_state.h"
#include "analysis/orders/supplier_order_state.h"
#include "analysis/sales/sell_agents.h"
#include "analysis/sales/sell_agregate.h"
#include "analysis/sales/sell_documents.h"
#include "analysis/sales/sell_indexes.h"
#include "analysis/sales/sell_tags.h"
#include "analysis/stock/purchase_history.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "entries/messages.h"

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
    MenuOpeners[TMenuItem::AnalizeSellAgregate] = ShowAnalizeSellAgregate;
    ExecuteAnalizeSellAgregate = ExecuteAnalizeSellAgregateFor;
    MenuOpeners[TMenuItem::AnalizeSellTag] = ShowAnalizeSellTag;
    ExecuteSellIndexView = ExecuteSellIndexViewFor;
    ExecuteSellAgentView = ExecuteSellAgentViewFor;
    MenuOpeners[TMenuItem::AnalizeReceivers] = ShowAnalizeReceivers;
    ExecuteAnalizeReceivers = ExecuteAnalizeReceiversFor;
    MessageOpeners[TMessageKind::CustomerOrderAnalysis] = ExecuteAnalizeReceiversFromMessage;
    MenuOpeners[TMenuItem::AnalizeOrder] = ShowAnalizeOrder;
    MessageOpeners[TMessageKind::OrderFeasibility] = ExecuteAnalizeOrderFromMessage;
    MenuOpeners[TMenuItem::AnalizeSuppliers] = ShowAnalizeSuppliers;
}
