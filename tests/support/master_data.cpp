#include "support/master_data.h"

#include "core/session.h"
#include "core/sql/sql.h"
#include "data/sales/sales_symbols.h"

namespace {

TId Required(TId id, const QString& code)
{
    if (id == 0)
        throw Error("the test database has no " + code);
    return id;
}

} // namespace

TId StockOf(TStockType type)
{
    return Required(FindStockByType(type), DefStockTable[type].Symbol);
}

TId UnitId(const QString& code)
{
    return Required(SelectValue("select Id from unit where Code='%s'", code), code);
}

TId VatId(const QString& code)
{
    return Required(SelectValue("select Id from vat where Code='%s'", code), code);
}

TId AddAgent(const QString& code, const QString& name)
{
    return AddAgent(Agent{.Supplier = true,
                          .Receiver = true,
                          .Code = code,
                          .Name = name.isEmpty() ? "Firma " + code : name,
                          .NIP = "7781234567",
                          .Adress = "61-001\rPoznań\rul. Długa 5",
                          .Days = 14,
                          .ValutId = GetBaseValutId()});
}

TId AddAgent(const Agent& agent)
{
    return OrThrow(InsertAgent(agent));
}

TId AddEmployee(const QString& code, TEmployerKind kind)
{
    return OrThrow(InsertEmployer({.Code = code,
                                   .FirstName = code,
                                   .Name = "Jan",
                                   .PIN = EmployerPinFor(kind, WorkerPin),
                                   .StakeL = 30 * MoneyScale}));
}

TId AddUser(const QString& name, TRights rights, const std::vector<UserArea>& areas)
{
    return OrThrow(InsertUser({.Name = name, .Rights = rights}, name, areas));
}

TId AddRecipient(const QString& name, TMessageKinds kinds)
{
    return OrThrow(InsertUser({.Name = name, .MsgNeed = kinds}, name));
}

TId AddStock(const QString& code, TStockType type)
{
    return OrThrow(InsertStock({.Code = code, .Name = "Magazyn " + code, .StockType = type}, AdministratorId));
}

TId AddValut(const QString& code)
{
    return OrThrow(InsertValut({.Code = code, .Name = "Waluta " + code}));
}

TId AddInvoiceCode(const QString& code)
{
    return OrThrow(InsertInvoiceCode({.Code = code, .Name = "Sprzedaż " + code}, AdministratorId));
}
