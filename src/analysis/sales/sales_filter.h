// What the sales analyses filter by, the conditions that this makes of a query, and the panel that sets it. The
// analyses differ in their grouping and columns only: each selects from `invoice D` (a correction, or the document
// itself) left-joined with `invoice I` on I.Id=D.CorectedId (the invoice that it corrects), and adds SalesConditions.
#pragma once

#include "analysis/frame/analysis_filters.h"
#include "core/definitions/kinds.h"
#include "core/sql/statement.h"
#include "report/document_blocks.h"
#include "ui/controls.h"

// An id of 0 and a date of 0 mean no condition.
struct SalesFilter {
    bool Domestic = true;  // FV
    bool Export = false;   // FE
    bool Internal = false; // FW
    bool Receipts = false; // PA
    TDay From = 0;
    TDay To = 0;
    // A symbol of the dictionary; or, with OutsideDictionary, the documents numbered without one.
    TId CodeId = 0;
    bool OutsideDictionary = false;
    TId ReceiverId = 0;
    TId BuyerId = 0;
    TId EmployerId = 0;
};

// In the order FV, FE, FW, PA.
std::vector<TInvoiceType> SoldKinds(const SalesFilter& filter);
// "krajowych,eksportowych": the printouts' "Dla faktur: ".
QString SoldKindsText(const SalesFilter& filter);

// The where clause over D and I. A correction is judged by the symbol, and by default by the parties, of the invoice
// that it corrects, since it stores no symbol of its own; its own parties count too where it has them.
Sql SalesConditions(const SalesFilter& filter, bool bySymbol = true);

// The filters above the list: "&Faktury", the period, "&Symbol", "&Nabywca", "Od&biorca" and "&Handlowiec".
class SalesFilterPanel : public QWidget {
public:
    SalesFilterPanel();

    SalesFilter Filter() const;
    // Opened for one contractor: the buyer is fixed.
    void LockBuyer(TId agentId);
    // "Za okres: ", "Odbiorca: ", "Nabywca: ", "Handlowiec: ".
    std::vector<Rpt::Field> PrintedFilters() const;

    Event<> OnChange;

    TCheckBox* const BtnFiltrL;
    TCheckBox* const BtnFiltrE;
    TCheckBox* const BtnFiltrI;
    TCheckBox* const BtnFiltrP;
    PeriodFilter* const EPeriod;
    TAutoAdjust* const ECode;
    TAutoAdjust* const EBayer;
    TAutoAdjust* const EReceiver;
    TAutoAdjust* const EEmployer;

private:
    void SymbolModeChanged();
};
