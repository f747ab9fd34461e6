// What the sales analyses filter by, the conditions that this makes of a query, and the panel that sets it. The
// analyses differ in their grouping and columns only: each selects from `invoice D` (a correction, or the document
// itself) left-joined with `invoice I` on I.Id=D.CorectedId (the invoice that it corrects), and adds SalesConditions.
#pragma once

#include "analysis/frame/analysis_filters.h"
#include "core/definitions/kinds.h"
#include "core/sql/statement.h"
#include "report/document_blocks.h"
#include "report/report.h"
#include "ui/controls.h"
#include "ui/edits/index_mask_edit.h"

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
// The same as a set, for the charts opened from a row.
TInvoiceTypes SoldKindSet(const SalesFilter& filter);
// "krajowych,eksportowych": the printouts' "Dla faktur: ".
QString SoldKindsText(const SalesFilter& filter);

// The printout of a sales analysis: its title, the filter lines at the left, "Dla faktur: " and the kinds at the right
// under them, then the table; nothing without a row.
Rpt::Report SalesReport(const QString& title, std::vector<Rpt::Field> filters, const SalesFilter& filter,
                        Rpt::Table table);

// The conditions over D and I. A correction is judged by the symbol of the invoice that it corrects, since it stores
// none of its own, and by the parties of either.
std::vector<Sql> SalesConditionList(const SalesFilter& filter, bool bySymbol = true);
// The same as a where clause.
Sql SalesConditions(const SalesFilter& filter, bool bySymbol = true);

// The net value of a sold line in ten-thousandths, as the invoice has it: the discounted price rounded to grosze,
// times the quantity, rounded to grosze again, each half rounded up as the server's floor(x + 0.5) does.
TMoney SoldLineNetto(TQuantity count, TMoney price, TPercent discount);

// A line of one of the documents given to LoadSoldLines.
struct SoldLine {
    qsizetype Document = 0; // its place among the documents
    TId ItemId = 0;
    TQuantity Count = 0;
    TMoney Netto = 0; // SoldLineNetto
    TMoney Value = 0; // in the warehouse
};

// The lines of the documents, whose ids are sorted and distinct, in no order. They are read over the documents'
// stretch and summed by the caller: the server would sum them through a temporary table, with its decimal arithmetic
// on every line, several times slower.
std::vector<SoldLine> LoadSoldLines(const TDatabaseIdArray& documents);

// What a sales analysis shows of the panel besides the kinds, the period and the parties.
struct SalesFilterParts {
    bool Symbol = true;
    bool ItemMask = false; // "Filtr &na indeksy"
    bool Parties = true;   // "&Nabywca" and "Od&biorca"
    QString ReceiverCaption = "Od&biorca";
    QString ReceiverHint = "Pole do wprowadzenia symbolu odbiorcy";
    // The captions of the buyer and the receiver dark red while these hold, where one of them must be chosen.
    Predicate BuyerWarned = {};
    Predicate ReceiverWarned = {};
};

// The filters above the list: "&Faktury", the period, "&Symbol", "&Nabywca", "Od&biorca" and "&Handlowiec".
class SalesFilterPanel : public QWidget {
public:
    explicit SalesFilterPanel(SalesFilterParts parts = {});

    SalesFilter Filter() const;
    // Opened for one contractor: the buyer is fixed.
    void LockBuyer(TId agentId);
    // "Za okres: ", "Odbiorca: ", "Nabywca: ", "Handlowiec: ".
    std::vector<Rpt::Field> PrintedFilters() const;

    // The item mask as typed, 22 characters; blank without the mask.
    QString ItemMask() const;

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
    IndexMaskEdit* const EIndex; // null without the mask

private:
    void SymbolModeChanged();
};
