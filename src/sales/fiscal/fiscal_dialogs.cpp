#include "sales/fiscal/fiscal_dialogs.h"

#include "core/busy_state.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/contractors.h"
#include "data/sales/invoices.h"
#include "data/sales/sales_symbols.h"
#include "masterdata/dictionaries/printer_fields.h"
#include "sales/fiscal/fiscal_actions.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr int TaxNumberLength = 10;
constexpr int AutomaticPrintDelayMs = 100;

// Closes when the job is done, and after a failure stays open for another try.
class FiscalJobDialog : public Window {
protected:
    FiscalJobDialog(const QString& name, const QString& caption, const QString& action)
        : Window(name, caption, {400, 130}),
          BtnOk(AddCommand({.Name = "BtnOk",
                            .Caption = action,
                            .Key = Qt::Key_Return,
                            .Icon = Icon::Print,
                            .Enabled = [this] { return HasDevice() && IsComplete(); },
                            .Run = [this] { RunJob(); }}))
    {
    }

    virtual bool IsComplete() const { return true; }
    virtual Result<> Print(const FiscalDevice& device) const = 0;

    FormItem ButtonRow() { return Buttons{Stretch{}, BtnOk, AddCancelCommand()}; }

    PrinterFields Printer;
    Command* const BtnOk;

private:
    bool HasDevice() const { return Printer.EFisPrn->Value() != 0 && !Printer.EPort->Value().isEmpty(); }

    void RunJob()
    {
        if (!CheckFiscalDriver())
            return;
        const auto device = GetFiscalDevice(Printer.EFisPrn->Value(), Printer.EPort->Value());
        if (device && CheckResult(PrintWhileBusy(*device)))
            accept();
    }

    Result<> PrintWhileBusy(const FiscalDevice& device) const
    {
        const BusyState busy("Drukowanie ...");
        return Print(device);
    }
};

class TAFisReport : public FiscalJobDialog {
public:
    TAFisReport() : FiscalJobDialog("TAFisReport", " Raport drukarki fiskalnej ...", "Wykonaj")
    {
        const FormItem from = Captioned("&Z dnia", EFrDate);
        SetLayout(Column{
            Printer.Form(true),
            Row{
                Captioned("&Rodzaj", EKind),
                from.Valid([this] { return HasStart(); }).Visible([this] { return Kind() != TFiscalReport::LastDay; }),
                Captioned("&Do daty", EToDate).Valid([this] { return HasEnd(); }).Visible([this] {
                    return IsPeriod();
                }),
                Stretch{},
            },
            Stretch{},
            ButtonRow(),
        });
        EKind->OnChange += [this, caption = static_cast<TGroupCaption*>(from.Widget())] {
            caption->SetCaption(IsPeriod() ? "&Od daty" : "&Z dnia");
        };
        Remember(Printer.EFisPrn);
    }

private:
    TFiscalReport Kind() const { return static_cast<TFiscalReport>(EKind->Value()); }
    bool IsPeriod() const { return Kind() == TFiscalReport::Period; }
    bool HasStart() const { return Kind() == TFiscalReport::LastDay || EFrDate->Value() != 0; }
    bool HasEnd() const { return !IsPeriod() || (EToDate->Value() != 0 && EToDate->Value() >= EFrDate->Value()); }
    bool IsComplete() const override { return HasStart() && HasEnd(); }

    Result<> Print(const FiscalDevice& device) const override
    {
        return PrintFiscalReport(device, Kind(), EFrDate->Value(), EToDate->Value());
    }

    TComboBox* EKind = new TComboBox("EKind", {"Ostatnia doba", "Wskazana doba", "Za okres"});
    DateEdit* EFrDate = new DateEdit("EFrDate");
    DateEdit* EToDate = new DateEdit("EToDate");
};

// The printer is that of the invoice's symbol, never a remembered one: it prints without asking.
class TAInvoiceAsReceipt : public FiscalJobDialog {
public:
    explicit TAInvoiceAsReceipt(const InvoiceHeader& invoice)
        : FiscalJobDialog("TAInvoiceAsReceipt", " Paragon do faktury ...", "Rejestruj"), m_invoice(invoice),
          m_lines(LoadInvoiceContent(invoice.Id, invoice.Id))
    {
        if (const auto symbol = GetInvoiceCode(invoice.InvoiceCodeId); symbol && symbol->FisPrnId != 0) {
            Printer.EFisPrn->SelectById(symbol->FisPrnId);
            Printer.EPort->SetValue(symbol->Port);
        }
        SetLayout(Column{Printer.Form(true), Stretch{}, ButtonRow()});
        OnFirstShow += [this] { m_automaticPrint->Start(AutomaticPrintDelayMs); };
        OnClose += [this] { m_automaticPrint->Stop(); };
    }

private:
    Result<> Print(const FiscalDevice& device) const override
    {
        m_automaticPrint->Stop();
        return PrintInvoiceReceipt(device, m_lines, m_invoice.PayStyle, m_invoice.NumberText());
    }

    InvoiceHeader m_invoice;
    TInvoiceList m_lines;
    Timer* m_automaticPrint = AddTimer([this] { BtnOk->Execute(); });
};

} // namespace

void ExecuteFisReport()
{
    RunModal<TAFisReport>();
}

void ExecuteInvoiceAsReceipt(TId invoiceId)
{
    if (!GetStaticOption(TStaticKey::FiscalReceiptForInvoices))
        return;
    const auto invoice = GetInvoiceSummary(invoiceId);
    if (!invoice || GetInvoiceValut(invoiceId))
        return;
    if (const auto buyer = LoadAgent(invoice->BuyerId); buyer && buyer->NIP.size() < TaxNumberLength)
        RunModal<TAInvoiceAsReceipt>(*invoice);
}
