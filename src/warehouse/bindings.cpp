#include "warehouse/bindings.h"

#include "entries/warehouse.h"
#include "warehouse/document_kinds.h"
#include "warehouse/printouts/document_printouts.h"
#include "warehouse/trade/trade_documents.h"

void BindWarehouseEntries()
{
    OpenDocument = EditDocumentById;
    BindTradeDocuments();
    BindDocumentPrintouts();
}
