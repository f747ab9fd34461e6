#include "shell/all_entries.h"

#include "masterdata/entries.h"
#include "shell/bindings.h"
#include "warehouse/bindings.h"

void BindAllEntries()
{
    BindMasterDataEntries();
    BindWarehouseEntries();
    BindShellEntries();
}
