// The window of retail receipts, which go to the fiscal printer of their symbol while they are registered.
#include "core/session.h"
#include "data/admin/firm_settings.h"
#include "sales/fiscal/fiscal_actions.h"
#include "sales/frames/invoice_frame.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/printouts/cash_voucher.h"
#include "sales/printouts/invoice_printouts.h"
#include "ui/colors.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

constexpr QColor PrinterInfoColor{0x00, 0x80, 0x00};

class TAInvoiceReceipt : public InvoiceFrame {
public:
    TAInvoiceReceipt(TId id, TId buyerId)
        : InvoiceFrame({.Name = "TAInvoiceReceipt",
                        .Type = TInvoiceType::PA,
                        .MinimumSize = {640, 550},
                        .FirstSize = {860, 600},
                        .Origin = AgentOrigin::Domestic,
                        .Retail = true,
                        .TakesBuyersTerms = false,
                        .KeepsChosenCashBox = true})
    {
        Record.Info = GetStaticValue(TStaticKey::InvoiceDescription);
        EPaymentForm->SetValue(int(TPaymentForm::Cash));
        OfferLongRemark();
        SetTextColor(LPrinterInfo, PrinterInfoColor);
        SetLayout(Column{
            Row{SalespersonField(), NumberField(), SymbolField(), RegDateField()},
            Row{BuyerField(), PaymentFormField(), CashBoxField()},
            Row{DocumentsField().Grow(), Captioned({}, Column{BtnLogin, BtnCashState, BtnLogout, Stretch{}}),
                Column{LCodeInfo, LPrinterInfo}.Width(28)}
                .Lines(7),
            LinesField(),
            Row{InfoField(), ESum->SwitchingField(BaseValut)},
            ButtonRow(),
        });

        ECashBox->OnExit += [this] {
            if (IsPaidInCash())
                RefillCashBox();
        };
        Start(id, buyerId);
    }

private:
    void Follow(InvoiceField field) override
    {
        if (field == InvoiceField::Symbol)
            ShowSymbolKind();
        else if (field == InvoiceField::PaymentForm)
            RefillCashBox();
    }

    void RefillCashBox()
    {
        if (IsNew() && ECashBox->Value() == 0)
            ECashBox->SelectById(UsualCashBoxId);
    }

    void ShowSymbolKind()
    {
        const auto symbol = GetInvoiceCode(ESymbol->SymbolId());
        LCodeInfo->SetValue(!symbol ? "" : symbol->FisPrnId ? "Paragon fiskalizowany" : "Paragon zwykły");
    }

    void Annotate(InvoiceLineRow& row, const TInvoiceData& line) const override
    {
        InvoiceFrame::Annotate(row, line);
        row.Warnings.NoPrice &= !row.Warnings.BelowMinimum && !row.Warnings.BelowCost;
    }

    void ShowRegistered(const Invoice& invoice) override
    {
        InvoiceFrame::ShowRegistered(invoice);
        EPaymentForm->setEnabled(false);
    }

    Result<InvoiceHeader> Register() override
    {
        if (!ConfirmRegistration(PriceWarning()))
            return Refuse({});
        Record.DocDate = Record.VatDate = Record.PayDate = Record.RegDate;
        NewInvoice receipt = Draft();
        if (const auto device = GetInvoiceCodePrinter(Record.InvoiceCodeId); device && CheckFiscalDriver()) {
            receipt.Fiscalise = [this, device, cashier = OwnCashier()](const InvoiceHeader& registered) {
                return PrintFiscalReceipt(*device, cashier, Lines, Record.PayStyle, registered.NumberText());
            };
        }
        m_isFiscal = bool(receipt.Fiscalise);
        const Result<InvoiceHeader> registered = RegisterWithPayment(std::move(receipt), {});
        if (registered && m_isFiscal)
            ShowCashier(OwnCashier());
        return registered;
    }

    void Print() override { PrintDocInvoiceReceipt(Record.Id, {.Duplicate = true}); }

    void FollowSaving(bool wasNew) override
    {
        if (wasNew && m_isFiscal)
            return PrintCashVoucher();
        PrintDocInvoiceReceipt(Record.Id, {.PaymentId = wasNew ? CashPaymentId : 0});
    }

    void PrintCashVoucher()
    {
        if (CashPaymentId != 0 && GetStaticOption(TStaticKey::CashVoucherForReceipts))
            PrintDocKPW(CashPaymentId);
    }

    Cashier OwnCashier() const { return {ESalesperson->Item().Short + '/' + CurrentUserName, ECashBox->Item().Short}; }

    void ShowCashier(const Cashier& cashier) { LPrinterInfo->SetValue(cashier.Name + '\r' + cashier.Register); }

    // Runs on the symbol's printer, if it has one.
    Command* AddCashierCommand(CommandInfo info, std::function<Result<>(const FiscalDevice&)> action)
    {
        info.Run = [this, action] {
            if (!CheckFiscalDriver())
                return;
            if (const auto device = GetInvoiceCodePrinter(Record.InvoiceCodeId))
                CheckResult(action(*device));
            else
                LPrinterInfo->SetValue({});
        };
        return AddCommand(std::move(info));
    }

    Result<> ShowOutcome(const Result<Cashier>& cashier)
    {
        return cashier.map([this](const Cashier& named) { ShowCashier(named); });
    }

    bool m_isFiscal = false;

    TLabel* LCodeInfo = new TLabel("LCodeInfo", {}, LabelStyle::Bold);
    TLabel* LPrinterInfo = new TLabel("LPrinterInfo", {}, LabelStyle::Heading);
    Command* BtnLogin = AddCashierCommand(
        {.Name = "BtnLogin", .Caption = "Zalogowanie kasjera", .Icon = Icon::Unlock},
        [this](const FiscalDevice& device) { return ShowOutcome(LogInCashier(device, OwnCashier())); });
    Command* BtnCashState =
        AddCashierCommand({.Name = "BtnCashState", .Caption = "Stan gotówki", .Icon = Icon::Money}, PrintCashState);
    Command* BtnLogout =
        AddCashierCommand({.Name = "BtnLogout", .Caption = "Wylogowanie kasjera", .Icon = Icon::Lock},
                          [this](const FiscalDevice& device) { return ShowOutcome(LogOutCashier(device)); });
};

} // namespace

std::optional<TId> EditInvoiceReceipt(TId id, TId buyerId)
{
    return RunEditor<TAInvoiceReceipt>(id, buyerId);
}
