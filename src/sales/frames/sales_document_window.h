// What the windows of all invoices, receipts and corrections share: the number, the three dates, the remark, and the
// road from a new document to a registered and printed one.
#pragma once

#include "data/sales/invoices.h"
#include "sales/rules/invoice_dates.h"
#include "ui/edit_dialog.h"
#include "ui/edits/edits.h"

// A window built on it places the fields that it wants, and ends its constructor with Open for a registered document.
// It stays open after saving, and closes with OK whenever it holds a registered document.
class SalesDocumentWindow : public EditDialog {
public:
    InvoiceHeader Record; // follows the fields

protected:
    SalesDocumentWindow(const QString& name, TInvoiceType type, bool isCorrection, QSize minimumSize);

    bool IsNew() const { return Record.Id == 0; }
    // Raises when the document is gone.
    void Open(TId id);
    // "Zarejestrować ?" after the warning, if any, and then the series' first number, if it has none yet.
    bool ConfirmRegistration(const QString& warning = {});

    virtual Result<InvoiceHeader> Register() = 0;
    // Record and the bound fields already show the document.
    virtual void ShowRegistered(const Invoice& invoice) = 0;
    // Those to store with the header.
    virtual TInvoiceStrings Texts() const { return {}; }
    virtual void Print() = 0;
    // The document was saved and is on show: prints it.
    virtual void FollowSaving(bool wasNew);

    FormItem NumberField();
    FormItem RegDateField();
    FormItem DocDateField();
    FormItem VatDateField();
    FormItem InfoField();
    // Gives the remark a button that opens it in a larger editor.
    void OfferLongRemark();

    // Keeps a control that the form may leave out.
    template <class Control>
    Control* Spare(Control* control)
    {
        control->setParent(m_spares);
        return control;
    }

    const InvoiceValut BaseValut;
    Command* const BtnPrint;

private:
    Result<> Save() final;
    void AfterSave() final;
    bool IsProposal() const final { return IsNew(); }
    void ChangeWorkingDate();
    void ShowRemark();

    const bool m_isCorrection;
    InvoiceCalendar m_calendar;
    TId m_savedId = 0;
    QWidget* m_spares = new QWidget(this);

    TextEdit* ENumber = new TextEdit("ENumber", {.Value = "#####", .Chars = 6, .ReadOnly = true});
    DateEdit* EDocDate = Spare(new DateEdit("EDocDate"));
    DateEdit* EVatDate = Spare(new DateEdit("EVatDate"));
    TextEdit* EInfo = new TextEdit("EInfo", {.MaxLength = LongTextLength});

protected:
    DateEdit* const ERegDate;
};
