// Purchase invoices with their register lines, written straight into the tables, for the windows that read them.
#pragma once

#include "core/types.h"

#include <QString>
#include <vector>

struct TestRegisterLine {
    QString Vat = "23%";
    TMoney Net = 0;
    TMoney PayVat = 0;
    TMoney BackVat = 0;
    bool FixedAsset = false;
    TId CodeId = 0; // of the register symbol
};

struct TestPurchaseInvoice {
    TId AgentId = 0;
    QString Code;
    TDay Date = 0; // of the document and of its VAT
    bool IsCorrection = false;
    std::vector<TestRegisterLine> Lines;
};

TId AddPurchaseInvoice(const TestPurchaseInvoice& invoice);
