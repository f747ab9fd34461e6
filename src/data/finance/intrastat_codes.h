// The code dictionaries of the Intrastat declaration, and the Intrastat lines of WNT invoices.
#pragma once

#include "core/definitions/accounting.h"
#include "core/result.h"
#include "core/types.h"

// The countries of dispatch and of origin are both views of the one dictionary of countries.
TIntrastatKind StoredIntrastatKind(TIntrastatKind kind);

struct IntrastatCode {
    TId Id = 0;
    TIntrastatKind Kind{};
    QString Code; // without the blanks of its mask
    QString Info;
};

LookupList LoadIntrastatCodeLookup(TIntrastatKind kind);
std::vector<IntrastatCode> LoadIntrastatCodes(TIntrastatKind kind);
Result<TId> InsertIntrastatCode(const IntrastatCode& code);
// Changes the description only.
Result<> UpdateIntrastatCode(const IntrastatCode& code);
// Refused while an Intrastat line uses the code.
Result<> DeleteIntrastatCode(TId id);

// One line of an invoice: the codes of the declaration's fields 11 to 16 and the figures of 17 to 20.
struct IntrastatLine {
    TId Id = 0;
    TId UeinvoiceId = 0;
    TId Shipping = 0;
    TId TCondition = 0;
    TId Transaction = 0;
    TId Goods = 0;
    TId Transport = 0;
    TId Origin = 0;
    TQuantity Weight = 0; // thousandths of a kilogram
    TQuantity Count = 0;  // thousandths of the supplementary unit
    TMoney Netto = 0;     // in the base currency
    TMoney Value = 0;     // the statistical value
};

// The most that the columns of mass and quantity hold.
inline constexpr TQuantity HighestIntrastatQuantity = 2'147'483'647;

Result<TId> InsertIntrastatLine(const IntrastatLine& line);
Result<> UpdateIntrastatLine(const IntrastatLine& line);
Result<> DeleteIntrastatLine(TId id);
