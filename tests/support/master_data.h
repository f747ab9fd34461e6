// Dictionary records for tests. The makers raise when the record is refused.
#pragma once

#include "data/admin/users.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/warehouses.h"

// Records that a new database has; asking for one that is missing raises.
TId StockOf(TStockType type);
TId UnitId(const QString& code);
TId VatId(const QString& code);

// A domestic supplier and customer in the base currency, with an address and a tax number.
TId AddAgent(const QString& code, const QString& name = {});
TId AddAgent(const Agent& agent);

// "Jan <code>", paid 30.00 an hour; a production worker's PIN is WorkerPin.
TId AddEmployee(const QString& code, TEmployerKind kind = TEmployerKind::Production);
inline constexpr auto WorkerPin = "1234";

// The password is the login name.
TId AddUser(const QString& name, TRights rights = {}, const std::vector<UserArea>& areas = {});
// A user who receives these notifications.
TId AddRecipient(const QString& name, TMessageKinds kinds);

TId AddStock(const QString& code, TStockType type);
TId AddValut(const QString& code);
TId AddInvoiceCode(const QString& code);
