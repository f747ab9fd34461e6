#include "data/sales/fiscal_printers.h"

#include "data/dictionaries/dictionary.h"
#include "data/dictionaries/vat_rates.h"
#include "data/sales/sales_symbols.h"

namespace {

const Dictionary<TFisPrnRec> FisPrns(
    {
        .Table = "fisprn",
        .CodeTaken = "Taka drukarka już istnieje",
        .Gone = "Drukarka została skasowana",
        .InUse = "Drukarka jest używana",
        .UsedBy = {{"invoicecode", "FisPrnId"}},
    },
    {
        {"Code", &TFisPrnRec::Code, ColumnRole::Key},
        {"Kind", &TFisPrnRec::Kind, ColumnRole::Fixed},
        {"Driver", &TFisPrnRec::Driver},
        {"Port", &TFisPrnRec::Port},
        {"Info", &TFisPrnRec::Info},
    });

} // namespace

Result<TId> InsertFisPrn(const TFisPrnRec& printer)
{
    return FisPrns.Insert(printer);
}

Result<> UpdateFisPrn(const TFisPrnRec& printer)
{
    return FisPrns.Update(printer);
}

Result<> DeleteFisPrn(TId id)
{
    return FisPrns.Delete(id);
}

std::optional<TFisPrnRec> GetFisPrn(TId id)
{
    return FisPrns.Get(id);
}

QString GetFisPrnPort(TId id)
{
    const auto printer = GetFisPrn(id);
    return printer ? printer->Port : QString();
}

TFisPrnList LoadFisPrnList()
{
    return FisPrns.List();
}

LookupList LoadFisPrnLookup()
{
    return FisPrns.Lookup({}, "Info");
}

std::optional<FiscalDevice> GetFiscalDevice(TId printerId, const QString& port)
{
    const auto printer = GetFisPrn(printerId);
    if (!printer)
        return std::nullopt;
    FiscalDevice device{.Driver = printer->Driver, .Port = port};
    for (const Vat& vat : LoadVatRows())
        device.VatLetters[vat.Id] = vat.FisCode;
    return device;
}

std::optional<FiscalDevice> GetInvoiceCodePrinter(TId invoiceCodeId)
{
    const auto symbol = GetInvoiceCode(invoiceCodeId);
    return symbol ? GetFiscalDevice(symbol->FisPrnId, symbol->Port) : std::nullopt;
}
