#include "warehouse/bindings.h"

#include "entries/warehouse.h"
#include "warehouse/document_kinds.h"

void BindWarehouseEntries()
{
    OpenDocument = EditDocumentById;
}
