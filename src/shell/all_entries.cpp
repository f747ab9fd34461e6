#include "shell/all_entries.h"

#include "masterdata/entries.h"
#include "sales/bindings.h"
#include "shell/bindings.h"
#include "warehouse/bindings.h"

void BindAllEntries()
{
    BindMasterDataEntries();
    BindWarehouseEntries();
    BindSalesEntries();
    BindShellEntries();
}
