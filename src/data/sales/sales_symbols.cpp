#include "data/sales/sales_symbols.h"

#include "data/admin/users.h"
#include "data/dictionaries/dictionary.h"

namespace {

constexpr auto SymbolTaken = "Taki kod już istnieje";

const Dictionary<InvoiceCode> InvoiceCodes(
    {
        .Table = "invoicecode",
        .CodeTaken = SymbolTaken,
        .Gone = "Kod został skasowany",
        .InUse = "Ten kod jest użyty",
        .UsedBy = {{"invoice", "InvoiceCodeId"}},
        .Owned = {{"userarea", "AreaId", Sql("Kind=%d", TAreaKind::InvoiceCode)}},
    },
    {
        {"Code", &InvoiceCode::Code, ColumnRole::Key},
        {"Name", &InvoiceCode::Name},
        {"AgentId", &InvoiceCode::AgentId},
        {"PayCodeId", &InvoiceCode::PayCodeId},
        {"FisPrnId", &InvoiceCode::FisPrnId},
        {"Port", &InvoiceCode::Port},
    });

} // namespace

bool InvoiceCodeExists(TId id)
{
    return InvoiceCodes.Exists(id);
}

Result<TId> InsertInvoiceCode(const InvoiceCode& symbol, TId creatorId)
{
    return LockedWrite("invoicecode write, invoice write, userarea write", [&]() -> Result<TId> {
        // Invoices may carry a symbol as free text; a new series of that name would repeat their numbers.
        if (Exists("select Id from invoice where Code='%s'", symbol.Code))
            return Refuse(SymbolTaken);
        const TId id = OrThrow(InvoiceCodes.Insert(symbol));
        InsertUserAreaRow(creatorId, id, TAreaKind::InvoiceCode);
        return id;
    });
}

Result<> UpdateInvoiceCode(const InvoiceCode& symbol)
{
    return InvoiceCodes.Update(symbol);
}

Result<> DeleteInvoiceCode(TId id)
{
    return InvoiceCodes.Delete(id);
}

std::optional<InvoiceCode> GetInvoiceCode(TId id)
{
    return InvoiceCodes.Get(id);
}

std::vector<InvoiceCodeRow> LoadInvoiceCodeList(TId userId)
{
    return SelectAll<InvoiceCodeRow>("select Id,Code,Name,%s from invoicecode order by Id",
                                     GrantedTo(userId, TAreaKind::InvoiceCode));
}

LookupList LoadInvoiceCodeLookup(TId userId)
{
    return InvoiceCodes.Lookup(GrantedTo(userId, TAreaKind::InvoiceCode));
}
