// The rows of the sales and purchase VAT registers and the arithmetic over them, without the database.
#pragma once

#include "core/definitions/kinds.h"
#include "core/types.h"

#include <QString>
#include <vector>

// One invoice at one VAT rate.
struct TRVatRec {
    TId Id = 0;          // of the invoice
    TInvoiceType Type{}; // of a sales document
    bool IsCorrection = false;
    QString Number;
    QString NIP;
    QString Name;
    QString Address;
    TDay RegDate = 0;
    TDay OtherDate = 0; // the sale date of a sales invoice (0 for a correction), the VAT date of a purchase
    TId VatId = 0;
    TPercent Percent = 0;
    QString VatCode;
    TMoney Net = 0;
    TMoney Vat = 0;        // output VAT of a sale, input VAT of a purchase
    TMoney Deductible = 0; // purchases only
    TMoney Gross = 0;
};

using TRVatList = std::vector<TRVatRec>;

// The net and gross of the prepaid invoices that a final invoice settles, at one rate.
struct PrepaidVatTotal {
    TId InvoiceId = 0; // the final invoice
    TId VatId = 0;
    TPercent Percent = 0;
    QString VatCode;
    TMoney Net = 0;
    TMoney Gross = 0;
};

struct VatRegisterSums {
    TMoney Net = 0;
    TMoney Vat = 0;
    TMoney Deductible = 0;
    TMoney Gross = 0;
};

// Subtracts each prepaid total from its final invoice's row at that rate, or adds a negative row at that rate
// after the invoice's rows where it has none. Rows are grouped by invoice.
void DeductPrepaid(TRVatList& rows, const std::vector<PrepaidVatTotal>& prepaid);

VatRegisterSums SumRows(const TRVatList& rows);

// The sums of each rate that the rows carry, highest rate first, then by code.
std::vector<std::pair<TRVatRec, VatRegisterSums>> SumsByRate(const TRVatList& rows);

// Of a group of check boxes of which one at least stays ticked: the box to tick when the last ticked one is
// unticked, the one clicked longest ago (the smallest stamp); between equal stamps the first in `preference`.
int BoxToTick(const std::vector<int>& stamps, const std::vector<int>& preference);
