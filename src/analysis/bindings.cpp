#include "analysis/bindings.h"

#include "analysis/charts/sell_views.h"
#include "analysis/finance/settlements.h"
#include "analysis/labour/labour_tool.h"
#include "analysis/orders/customer_order_feasibility.h"
#include "analysis/orders/customer_order_state.h"
#include "analysis/orders/supplier_order_state.h"
#include "analysis/prices/trade_price_list.h"
#include "analysis/production/batch_trace.h"
#include "analysis/production/chosen_orders.h"
#include "analysis/production/collective_budget.h"
#include "analysis/production/complaint_state.h"
#include "analysis/production/consumption.h"
#include "analysis/production/cost_settlement_window.h"
#include "analysis/production/document_reasons.h"
#include "analysis/production/incomplete_issues.h"
#include "analysis/production/issue_control.h"
#include "analysis/production/issue_nonconformities.h"
#include "analysis/production/issue_technology.h"
#include "analysis/production/manufacturing_cost.h"
#include "analysis/production/material_shortage.h"
#include "analysis/production/materials_on_production.h"
#include "analysis/production/order_list.h"
#include "analysis/production/stock_guide.h"
#include "analysis/production/work_state.h"
#include "analysis/quality/quality_analyses.h"
#include "analysis/sales/sell_agents.h"
#include "analysis/sales/sell_agregate.h"
#include "analysis/sales/sell_documents.h"
#include "analysis/sales/sell_indexes.h"
#include "analysis/sales/sell_tags.h"
#include "analysis/stock/contractor_turnover.h"
#include "analysis/stock/document_journals.h"
#include "analysis/stock/document_turnover.h"
#include "analysis/stock/employer_tools.h"
#include "analysis/stock/item_flows.h"
#include "analysis/stock/materials_in_products.h"
#include "analysis/stock/outflows.h"
#include "analysis/stock/purchase_history.h"
#include "analysis/stock/received_product_costs.h"
#include "analysis/stock/stock_alarms.h"
#include "analysis/stock/stock_states.h"
#include "analysis/stock/unsettled_mw.h"
#include "entries/analyses.h"
#include "entries/menu.h"
#include "entries/messages.h"

void BindAnalysisEntries()
{
    MenuOpeners[TMenuItem::SplitSalesCosts] = [] { ExecuteAnalizeSplitWZ(0); };
    MenuOpeners[TMenuItem::SplitPeriodProduction] = [] { ExecuteAnalizeSplitWZ(1); };
    MenuOpeners[TMenuItem::SplitOrderIssues] = [] { ExecuteAnalizeSplitWZ(2); };
    MenuOpeners[TMenuItem::SplitOrderProduction] = [] { ExecuteAnalizeSplitWZ(3); };
    MenuOpeners[TMenuItem::SplitStockCosts] = [] { ExecuteAnalizeSplitWZ(4); };
    ExecuteAnalizeSplitForCommision = ExecuteAnalizeSplitForCommisionFor;
    MenuOpeners[TMenuItem::AnalizeSellDocument] = ShowAnalizeSellDocument;
    ExecuteAnalizeSellDocument = ExecuteAnalizeSellDocumentFor;
    MenuOpeners[TMenuItem::AnalizeSellIndex] = ShowAnalizeSellIndex;
    ExecuteAnalizeSellIndex = ExecuteAnalizeSellIndexFor;
    MenuOpeners[TMenuItem::AnalizePrice] = ShowAnalizePrice;
    ExecuteAnalizePrice = ExecuteAnalizePriceFor;
    MenuOpeners[TMenuItem::AnalizeSellAgent] = ShowAnalizeSellAgent;
    ExecuteAnalizeSellAgent = ExecuteAnalizeSellAgentFor;
    MenuOpeners[TMenuItem::LabourTool] = ShowLabourTool;
    MenuOpeners[TMenuItem::EmployerTool] = ShowEmployerTool;
    ExecuteLabourTool = ExecuteLabourToolFor;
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
    MenuOpeners[TMenuItem::AnalizeStock] = ShowAnalizeStock;
    MenuOpeners[TMenuItem::AnalizeIndexFlow] = ShowAnalizeIndexFlow;
    MenuOpeners[TMenuItem::AnalizeContentOut] = ExecuteAnalizeContentOut;
    MenuOpeners[TMenuItem::FlowDocuments] = ShowFlowDocuments;
    MenuOpeners[TMenuItem::AnalizeIndexIncome] = ShowAnalizeIndexIncome;
    MenuOpeners[TMenuItem::AnalizeProductBase] = ExecuteAnalizeProductBase;
    MenuOpeners[TMenuItem::AnalizeMW] = ShowAnalizeMW;
    MenuOpeners[TMenuItem::AnalizeDocuments] = [] { ExecuteAnalizeDocuments(); };
    MenuOpeners[TMenuItem::AnalizeStockMinMax] = [] { ExecuteAnalizeStockMinMax(0); };
    MenuOpeners[TMenuItem::AnalizeWorkFlow] = ShowAnalizeWorkFlow;
    MenuOpeners[TMenuItem::AnalizeProductionFlow] = ShowAnalizeProductionFlow;
    MenuOpeners[TMenuItem::AnalizePerformance] = ShowAnalizePerformance;
    MenuOpeners[TMenuItem::AnalizeOperationOut] = ShowAnalizeOperationOut;
    MenuOpeners[TMenuItem::AnalizeOperationRpt] = ShowAnalizeOperationRpt;
    MenuOpeners[TMenuItem::AnalizeOperationDef] = ShowAnalizeOperationDef;
    MenuOpeners[TMenuItem::AnalizeProduct] = ShowAnalizeProduct;
    ExecuteAnalizeProduct = ExecuteAnalizeProductFor;
    MenuOpeners[TMenuItem::AnalizeProductGroup] = ShowAnalizeProductGroup;
    MessageOpeners[TMessageKind::WorkProgress] = ExecuteAnalizeWorkFlowFromMessage;
    MenuOpeners[TMenuItem::AnalizeCommisionList] = ExecuteAnalizeCommisionList;
    MenuOpeners[TMenuItem::CommisionUncomformance] = ShowCommisionUncomformance;
    MenuOpeners[TMenuItem::AnalizeDocumentWaste] = ShowAnalizeDocumentWaste;
    MenuOpeners[TMenuItem::AnalizeDocumentDefect] = ShowAnalizeDocumentDefect;
    MenuOpeners[TMenuItem::AnalizeReclamation] = ShowAnalizeReclamation;
    MenuOpeners[TMenuItem::CommisionFlow] = ShowCommisionFlow;
    MenuOpeners[TMenuItem::AnalizeCommision] = ShowAnalizeCommision;
    ExecuteAnalizeCommision = ExecuteAnalizeCommisionFor;
    ExecuteCommisionFlow = ExecuteCommisionFlowFor;
    MenuOpeners[TMenuItem::AnalizeReceivers] = ShowAnalizeReceivers;
    ExecuteAnalizeReceivers = ExecuteAnalizeReceiversFor;
    MessageOpeners[TMessageKind::CustomerOrderAnalysis] = ExecuteAnalizeReceiversFromMessage;
    MenuOpeners[TMenuItem::AnalizeOrder] = ShowAnalizeOrder;
    MessageOpeners[TMessageKind::OrderFeasibility] = ExecuteAnalizeOrderFromMessage;
    MenuOpeners[TMenuItem::AnalizeSuppliers] = ShowAnalizeSuppliers;
    MenuOpeners[TMenuItem::AnalizeStockMin] = ShowAnalizeStockMin;
    MessageOpeners[TMessageKind::MaterialShortage] = ExecuteAnalizeStockMinFromMessage;
    MenuOpeners[TMenuItem::AnalizeNeed] = ShowAnalizeNeed;
    WatchNeedItem = WatchNeedItemFor;
    CheckNeedWatch = CheckNeedWatchFor;
    MessageOpeners[TMessageKind::ProductionOrdersWaiting] = PrintIndexNeedFromMessage;
    MenuOpeners[TMenuItem::AnalizeIntake] = ShowAnalizeIntake;
    ExecuteAnalizeIntake = ExecuteAnalizeIntakeFor;
    PickCommisionIds = PickCommisionIdsFor;

    MenuOpeners[TMenuItem::AnalizePart] = ShowAnalizePart;
    ExecuteAnalizeComeFrom = ExecuteAnalizeComeFromFor;
    ExecuteAnalizeContented = ExecuteAnalizeContentedFor;
    PrintDocumentGuide = PrintDocumentGuideFor;
}
