#include "sales/lists/cancel_dialog.h"

#include "core/session.h"
#include "data/admin/users.h"
#include "data/sales/invoice_writes.h"
#include "ui/controls.h"
#include "ui/edits/text_edit.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

class TAInvoiceCancel : public Window {
public:
    static constexpr TRights RequiredRights = TRight::InvoiceCancelling;

    explicit TAInvoiceCancel(TId invoiceId)
        : Window("TAInvoiceCancel", "Anulowanie faktury ..."), m_invoiceId(invoiceId)
    {
        EDocument->SetValue(GetInvoiceNumber(invoiceId));
        SetLayout(Column{
            Row{Captioned("Faktura", EDocument), Captioned("&Hasło", EPasswd).MinWidth(16)},
            new TLabel("LWarning",
                       "Anulowanie faktury jest operacją nieodwracalną,\n"
                       "wprowadź swoje hasło aby potwierdzić wykonanie.",
                       LabelStyle::Notice),
            Buttons{Stretch{}, BtnOk, AddCancelCommand()},
        });
        FocusControl(EPasswd);
    }

private:
    void Cancel()
    {
        if (!CheckUserPassword(CurrentUserId, EPasswd->Value())) {
            ShowError("Niepoprawne hasło");
            return FocusControl(EPasswd);
        }
        if (CheckResult(CancelInvoice(m_invoiceId)))
            accept();
    }

    TId m_invoiceId;
    TextEdit* EDocument = new TextEdit("EDocument", {.Chars = 27, .Info = true});
    TextEdit* EPasswd = new TextEdit(
        "EPasswd",
        {.MaxLength = 32, .Password = true, .Hint = "Wpisz swoje hasło aby potwierdzic wykonanie opiercji."});
    Command* BtnOk =
        AddCommand({.Name = "BtnOk", .Caption = "Wykonaj", .Key = Qt::Key_Return, .Icon = Icon::Accept, .Run = [this] {
                        Cancel();
                    }});
};

} // namespace

bool ExecuteInvoiceCancel(TId invoiceId)
{
    return RunModal<TAInvoiceCancel>(invoiceId) != nullptr;
}
