// The register of fiscal printers.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <map>
#include <optional>
#include <vector>

struct TFisPrnRec {
    TId Id = 0;
    QString Code;   // Fixed for life, like the kind.
    int Kind = 0;   // The maker; there is one.
    int Driver = 0; // In FisPrinterModels.
    QString Port = "COM1";
    QString Info;
};

using TFisPrnList = std::vector<TFisPrnRec>;

Result<TId> InsertFisPrn(const TFisPrnRec& printer);
Result<> UpdateFisPrn(const TFisPrnRec& printer);
Result<> DeleteFisPrn(TId id);

std::optional<TFisPrnRec> GetFisPrn(TId id);
// Empty for a printer that does not exist.
QString GetFisPrnPort(TId id);
TFisPrnList LoadFisPrnList();
LookupList LoadFisPrnLookup();

// All that the database knows about driving one printer, so that printing itself needs no query.
struct FiscalDevice {
    int Driver = 0;
    QString Port;
    std::map<TId, QString> VatLetters; // by VAT rate; empty where the dictionary names none
};

std::optional<FiscalDevice> GetFiscalDevice(TId printerId, const QString& port);
// None for a sales symbol without a printer.
std::optional<FiscalDevice> GetInvoiceCodePrinter(TId invoiceCodeId);
