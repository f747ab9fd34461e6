// The window of retail receipts, which go to the fiscal printer of their symbol while they are registered.
#include "core/session.h"
#include "data/admin/firm_settings.h"
#include "sales/invoices/delivery_invoice_frame.h"
#include "sales/invoices/invoice_outputs.h"
#include "sales/invoices/invoice_windows.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr QColor PrinterInfoColor{0x00, 0x80, 0x00};

class TAInvoiceReceipt : public DeliveryInvoiceFrame {
public:
    TAInvoiceReceipt(TId id, TId buyerId)
        : DeliveryInvoiceFrame({.Name = "TAInvoiceReceipt",
                                .Type = TInvoiceType::PA,
                                .MinimumSize = {640, 550},
                                .Origin = AgentOrigin::Domestic,
                                .Retail = true})
    {
        Record.Info = GetStaticValue(TStaticKey::InvoiceDescription);
        EKind->SetValue(int(TPaymentForm::Cash));
        OfferLongRemark();
        SetTextColor(LPrinterInfo, PrinterInfoColor);
        SetFirstSize({860, 600});
        SetLayout(Column{
            Row{EmployeeField(), NumberField(), SymbolField(), RegDateField()},
            Row{BuyerField(), PaymentFormField(), CashBoxField()},
            Row{DocumentsField().Grow(), Column{BtnLogin, BtnCashState, BtnLogout},
                Column{LCodeInfo, LPrinterInfo}.Width(28)}
                .Lines(7),
            LinesField(),
            Row{InfoField(), ESum->SwitchingField(BaseValut)},
            ButtonRow(),
        });

        EBayer->OnChange += [this] { FollowBuyer(); };
        ECode->OnChange += [this] { ShowSymbolKind(); };
        EKind->OnChange += [this] { RefillCashBox(); };
        ESource->OnChange += [this] {
            if (ESource->Value() != 0)
                UsualCashBoxId = ESource->Value();
        };
        ESource->OnExit += [this] {
            if (IsPaidInCash())
                RefillCashBox();
        };
        Start(id, buyerId);
    }

private:
    void FollowSymbol(const InvoiceCode& symbol) override { EBayer->SelectById(symbol.AgentId); }

    void FollowBuyer()
    {
        if (!IsNew())
            return;
        Record.ReceiverId = Record.BuyerId;
        OfferDocuments();
    }

    void RefillCashBox()
    {
        if (IsNew() && ESource->Value() == 0)
            ESource->SelectById(UsualCashBoxId);
    }

    void ShowSymbolKind()
    {
        const auto symbol = GetInvoiceCode(ECode->SymbolId());
        LCodeInfo->SetValue(!symbol ? "" : symbol->FisPrnId ? "Paragon fiskalizowany" : "Paragon zwykły");
    }

    void Annotate(InvoiceLineRow& row, const TInvoiceData& line) const override
    {
        DeliveryInvoiceFrame::Annotate(row, line);
        row.Warnings.NoPrice &= !row.Warnings.BelowMinimum && !row.Warnings.BelowCost;
    }

    void ShowRegistered(const Invoice& invoice) override
    {
        DeliveryInvoiceFrame::ShowRegistered(invoice);
        EKind->setEnabled(false);
    }

    Result<InvoiceHeader> Register() override
    {
        if (!ConfirmRegistration(PriceWarning()))
            return Refuse({});
        Record.DocDate = Record.VatDate = Record.PayDate = Record.RegDate;
        NewInvoice receipt = Draft();
        if (FiscalDesk.PrepareReceipt)
            receipt.Fiscalise = FiscalDesk.PrepareReceipt(Desk(), Lines);
        m_isFiscal = bool(receipt.Fiscalise);
        const Result<InvoiceHeader> registered = RegisterWithPayment(std::move(receipt), {});
        if (m_isFiscal)
            LPrinterInfo->SetValue(FiscalDesk.CashierInfo());
        return registered;
    }

    bool CanPrint() const override { return bool(InvoicePrintouts.Receipt); }

    void Print() override { InvoicePrintouts.Receipt(Record.Id, 0, true); }

    void FollowSaving(bool wasNew) override
    {
        if (wasNew && m_isFiscal)
            return PrintCashVoucher();
        if (CanPrint())
            InvoicePrintouts.Receipt(Record.Id, wasNew ? CashPaymentId : 0, false);
    }

    void PrintCashVoucher()
    {
        if (CashPaymentId != 0 && InvoicePrintouts.CashVoucher && GetStaticOption(TStaticKey::CashVoucherForReceipts))
            InvoicePrintouts.CashVoucher(CashPaymentId);
    }

    CashDesk Desk() const
    {
        return {Record.InvoiceCodeId, EEmployer->Item().Short + '/' + CurrentUserName, ESource->Item().Short};
    }

    Command* AddCashierCommand(CommandInfo info, const Entry<Result<>(const CashDesk&)>& action)
    {
        info.Enabled = [&action] { return bool(action); };
        info.Run = [this, &action] {
            CheckResult(action(Desk()));
            LPrinterInfo->SetValue(FiscalDesk.CashierInfo());
        };
        return AddCommand(std::move(info));
    }

    bool m_isFiscal = false;

    TLabel* LCodeInfo = new TLabel("LCodeInfo", {}, LabelStyle::Bold);
    TLabel* LPrinterInfo = new TLabel("LPrinterInfo", {}, LabelStyle::Heading);
    Command* BtnLogin = AddCashierCommand({.Name = "BtnLogin", .Caption = "Zalogowanie kasjera", .Icon = Icon::Unlock}, FiscalDesk.LogIn);
    Command* BtnCashState = AddCashierCommand({.Name = "BtnCashState", .Caption = "Stan gotówki", .Icon = Icon::Money}, FiscalDesk.ShowCashState);
    Command* BtnLogout = AddCashierCommand({.Name = "BtnLogout", .Caption = "Wylogowanie kasjera", .Icon = Icon::Lock}, FiscalDesk.LogOut);
};

} // namespace

std::optional<TId> EditInvoiceReceipt(TId id, TId buyerId)
{
    return RunEditor<TAInvoiceReceipt>(id, buyerId);
}
