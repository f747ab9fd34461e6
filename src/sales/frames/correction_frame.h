// The window of a correction: the invoice's lines as they were and as they are to be, and the difference in value.
#pragma once

#include "data/sales/invoice_writes.h"
#include "sales/frames/line_list.h"
#include "sales/frames/sales_document_window.h"
#include "sales/frames/total_edit.h"

// The order of the rows, which is also the legend of their colours.
enum class TCorrectionOrder { Groups, Changes, Positions };

struct CorrectionFrameOptions {
    QString Name;
    TId Id = 0; // of the invoice to correct when IsNew, else of the correction to show
    bool IsNew = false;
    TCorrectionOrder NewOrder = TCorrectionOrder::Positions;
    bool ShowsDiscount = true;
};

// A window built on it ends its constructor with Start, and calls ShowLines after every change of Lines.
class CorrectionFrame : public SalesDocumentWindow {
public:
    static constexpr TRights RequiredRights{TRight::Invoicing};

protected:
    explicit CorrectionFrame(const CorrectionFrameOptions& options);

    // Lays the window out and fills it. The amounts are in the given currency.
    void Start(const FormItems& lineButtons, const InvoiceValut& shownIn);
    void ShowLines();
    // Asks the user, and registers Lines.
    Result<InvoiceHeader> RegisterLines(const SourceLines& sources = {}, const QString& warning = {});

    // Brings the Lines of a new correction from the invoice's current state to what it proposes. It reads at the
    // moment of the Lines, and may be run again when that read is repeated: it only reads and sets members.
    virtual void ProposeLines() {}
    // RowOfSide, with the figures of the window's own arithmetic.
    virtual InvoiceLineRow RowOf(int index, const InvoiceSide& side) const = 0;

    const InvoiceHeader Corrected;
    TInvoiceList Lines; // in the base currency
    InvoiceLineList* const EList;

private:
    CorrectionFrame(const CorrectionFrameOptions& options, const InvoiceHeader& corrected);

    void ShowRegistered(const Invoice& invoice) override;

    const TId m_shownId;
    bool m_hasChanges = false;
    TComboBox* const FRange;
    TotalEdit* const ESum = new TotalEdit;
};
