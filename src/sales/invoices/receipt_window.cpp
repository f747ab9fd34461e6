// The window of retail receipts, which go to the fiscal printer of their symbol while they are registered.
#include "core/session.h"
#include "data/admin/firm_settings.h"
#include "sales/invoices/delivery_invoice_frame.h"
#include "sales/invoices/invoice_windows.h"
#include "ui/colors.h"
#include "ui/open_window.h"
//PRINT-INCLUDES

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
        Record.DocDate = Record.VatDate = Record.PayDate = Record.RegDate;
        NewInvoice receipt = Draft();
        //FISCALISE
        return RegisterWithPayment(std::move(receipt), {}, PriceWarning());
    }

    void Print() override
    {
        //PRINT-DUPLICATE
    }

    void FollowSaving([[maybe_unused]] bool wasNew) override
    {
        //PRINT-SAVED
    }

    TLabel* LCodeInfo = new TLabel("LCodeInfo", {}, LabelStyle::Bold);
    TLabel* LPrinterInfo = new TLabel("LPrinterInfo", {}, LabelStyle::Heading);
    Command* BtnLogin = AddCommand({.Name = "BtnLogin", .Caption = "Zalogowanie kasjera", .Icon = Icon::Unlock});
    Command* BtnCashState = AddCommand({.Name = "BtnCashState", .Caption = "Stan gotówki", .Icon = Icon::Money});
    Command* BtnLogout = AddCommand({.Name = "BtnLogout", .Caption = "Wylogowanie kasjera", .Icon = Icon::Lock});
};

} // namespace

std::optional<TId> EditInvoiceReceipt(TId id, TId buyerId)
{
    return RunEditor<TAInvoiceReceipt>(id, buyerId);
}
