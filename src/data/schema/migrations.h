// The data conversions among the upgrade steps. Each runs inside its caller's transaction and raises on failure.
//
// They meet two structures: that of their own step during an upgrade, and the current one when an old backup is
// restored. So they name only columns that both have, and use no writer of the data layer that may grow new ones.
#pragma once

void MigrateInvoiceChains();
void MigrateKindNumbers();
void SetUnitTimes();
void MigrateTechnologyCards();
void MigrateOperationRecords();
void WidenCommisionNumbers();
void CreateStockDetailRows();
void MoveInvoiceTextLines();
void SetOperationWaste();
void GrantUserAreas();
void SetFiscalAndExternalCodes();
void SetPurchaseIncomeDates();
void SetOrderPayers();
