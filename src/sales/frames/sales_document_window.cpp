#include "sales/frames/sales_document_window.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/number_series.h"
#include "data/dictionaries/currencies.h"
#include "data/finance/book_entries.h"
#include "data/sales/invoice_writes.h"
#include "entries/shell.h"
#include "ui/info_edit_dialog.h"
#include "ui/message_dialog.h"
#include "ui/rights_gate.h"
#include "ui/starting_number_dialog.h"

#include <QRegularExpression>

namespace {

constexpr int NumberDigits = 5;

InvoiceValut LoadBaseValut()
{
    const Valut base = GetBaseValut().value_or(Valut{});
    return {.Code = base.Code, .ValutId = base.Id, .Name = base.Name};
}

InvoiceCalendar LoadCalendar()
{
    const TDay closed = GetClosedBookDate();
    return {.WorkingDate = GetSystemDate(), .ClosedUntil = closed > 0 ? LastDayOfMonth(closed) : 0};
}

QString InOneLine(QString text)
{
    static const QRegularExpression lineBreaks("[\r\n]+");
    return text.replace(lineBreaks, " ");
}

} // namespace

SalesDocumentWindow::SalesDocumentWindow(const QString& name, TInvoiceType type, bool isCorrection, QSize minimumSize)
    : EditDialog(name, GetInvoiceTitle(type, isCorrection), minimumSize), BaseValut(LoadBaseValut()),
      BtnPrint(AddCommand({.Name = "BtnPrint",
                           .Caption = "Drukuj",
                           .Key = Qt::Key_F9,
                           .Icon = Icon::Print,
                           .Visible = [this] { return !IsNew(); },
                           .Run = [this] { Print(); }})),
      m_isCorrection(isCorrection), m_calendar(LoadCalendar()),
      ERegDate(new DateEdit("ERegDate", {.ReadOnly = true, .Click = [this] { ChangeWorkingDate(); }}))
{
    m_spares->hide();
    BtnOk->SetCaption("Rejestruj");
    Record.Type = type;
    Record.RegDate = Record.DocDate = Record.VatDate = m_calendar.WorkingDate;
    Bind(ERegDate, Record.RegDate);
    Bind(EDocDate, Record.DocDate);
    Bind(EVatDate, Record.VatDate);
    // The edit has one line, so the remark keeps its line breaks until it is typed over there.
    EInfo->OnTyped += [this] {
        Record.Info = EInfo->Value();
        EInfo->SetHint(Record.Info);
        MarkModified();
    };
    OnFirstShow += [this] { ShowRemark(); };
    OnClose += [this] { setResult(IsNew() ? Rejected : Accepted); };
}

void SalesDocumentWindow::Open(TId id)
{
    const auto invoice = LoadInvoice(id);
    if (!invoice)
        throw Error(InvoiceCancelledText);
    Record = invoice->Header;
    m_calendar = LoadCalendar();
    ShowRecord();
    ShowRemark();
    ENumber->SetValue(ZeroPadInt(Record.Number, NumberDigits));
    ERegDate->Button()->setEnabled(false);
    EVatDate->SetReadOnly(m_calendar.HasClosed(Record.VatDate));
    ShowRegistered(*invoice);
    ResetModified();
}

bool SalesDocumentWindow::ConfirmRegistration(const QString& warning)
{
    if (!Confirm((warning.isEmpty() ? "" : "UWAGA!\r" + warning + "\r\r") + "Zarejestrować ?"))
        return false;
    if (m_isCorrection)
        return ExecuteChangeDocNumber(InvoiceCorrectionSeries(Record.Type));
    return ExecuteChangeDocNumber(InvoiceSeries(Record.Type, Record.InvoiceCodeId),
                                  Record.InvoiceCodeId ? Record.Code : QString());
}

void SalesDocumentWindow::FollowSaving(bool)
{
    BtnPrint->Execute();
}

FormItem SalesDocumentWindow::NumberField()
{
    return Captioned("Numer", ENumber);
}

FormItem SalesDocumentWindow::RegDateField()
{
    return Captioned(m_isCorrection ? "Data &Rejestracji" : "Data &Wystawienia", ERegDate).Valid([this] {
        return m_calendar.AllowsRegDate(Record);
    });
}

FormItem SalesDocumentWindow::DocDateField()
{
    return Captioned(m_isCorrection ? "Data &Dokumentu" : "&Data Sprzedaży", EDocDate).Valid([this] {
        return IsDocDateValid(Record);
    });
}

FormItem SalesDocumentWindow::VatDateField()
{
    return Captioned("Obowiązek &VAT", EVatDate).Valid([this] {
        return EVatDate->isReadOnly() || m_calendar.AllowsVatDate(Record);
    });
}

FormItem SalesDocumentWindow::InfoField()
{
    return Captioned("Uwa&gi", EInfo);
}

void SalesDocumentWindow::OfferLongRemark()
{
    const auto edit = [this] {
        if (!ExecuteInfoEdit(Record.Info))
            return;
        Record.Info = Record.Info.trimmed();
        ShowRemark();
        MarkModified();
    };
    EInfo->AddButton({edit, Icon::Note});
}

Result<> SalesDocumentWindow::Save()
{
    if (!TACheckRights::Check(TRight::Invoicing))
        return Refuse({});
    m_savedId = Record.Id;
    if (!IsNew())
        return UpdateInvoiceHeader(Record, Texts());
    return Register().map([this](const InvoiceHeader& registered) { m_savedId = registered.Id; });
}

void SalesDocumentWindow::AfterSave()
{
    // First of all, so that no later failure leaves a registered document on offer as a new one.
    const bool wasNew = std::exchange(Record.Id, m_savedId) == 0;
    Open(m_savedId);
    FollowSaving(wasNew);
}

void SalesDocumentWindow::ChangeWorkingDate()
{
    if (ExecuteChangeDate)
        ExecuteChangeDate(TDateChange::FromDocument);
    m_calendar = LoadCalendar();
    ERegDate->SetValue(m_calendar.WorkingDate);
}

void SalesDocumentWindow::ShowRemark()
{
    EInfo->SetValue(InOneLine(Record.Info));
    EInfo->setCursorPosition(0);
    EInfo->SetHint(Record.Info);
}
