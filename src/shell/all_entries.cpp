#include "shell/all_entries.h"

#include "analysis/bindings.h"
#include "finance/bindings.h"
#include "masterdata/bindings.h"
#include "orders/bindings.h"
#include "production/bindings.h"
#include "sales/bindings.h"
#include "shell/bindings.h"
#include "shopfloor/bindings.h"
#include "warehouse/bindings.h"

void BindAllEntries()
{
    BindMasterDataEntries();
    BindWarehouseEntries();
    BindSalesEntries();
    BindProductionEntries();
    BindShopfloorEntries();
    BindOrderEntries();
    BindFinanceEntries();
    BindAnalysisEntries();
    BindShellEntries();
}
