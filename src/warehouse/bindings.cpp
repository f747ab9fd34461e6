#include "warehouse/bindings.h"

#include "entries/menu.h"
#include "entries/warehouse.h"
#include "warehouse/custody/custody_documents.h"
#include "warehouse/document_kinds.h"
#include "warehouse/internal/internal_issues.h"
#include "warehouse/lists/document_list.h"
#include "warehouse/lists/group_window.h"
#include "warehouse/output/output_window.h"
#include "warehouse/printouts/document_printouts.h"
#include "warehouse/returns/production_returns.h"
#include "warehouse/stocktaking/stocktaking_windows.h"
#include "warehouse/trade/trade_documents.h"
#include "warehouse/transfer/transfer_window.h"

void BindWarehouseEntries()
{
    OpenDocument = EditDocumentById;
    MenuOpeners[TMenuItem::StockDocs] = ShowStockDocs;
    MenuOpeners[TMenuItem::GroupDocRW] = ShowGroupDocRW;
    MenuOpeners[TMenuItem::GroupDocWZ] = ShowGroupDocWZ;
    BindOutputDocuments();
    BindTradeDocuments();
    BindInternalIssues();
    BindCustodyDocuments();
    BindProductionReturns();
    BindStocktaking();
    BindDocumentPrintouts();
    BindTransfers();
}
