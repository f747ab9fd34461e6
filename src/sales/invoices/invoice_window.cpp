// The window of domestic, internal and export invoices.
#include "core/numbers.h"
#include "data/admin/firm_settings.h"
#include "data/admin/messages.h"
#include "data/dictionaries/contractors.h"
#include "sales/fiscal/fiscal_dialogs.h"
#include "sales/frames/advances_edit.h"
#include "sales/frames/print_choices.h"
#include "sales/invoices/delivery_invoice_frame.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/invoices/texts_grid.h"
#include "sales/printouts/invoice_printouts.h"
#include "ui/open_window.h"

#include <algorithm>

namespace {

constexpr int RateTableLength = 64;

struct VatInvoiceKind {
    QString Name;
    AgentOrigin Origin{};
    std::vector<InvoiceTextLabel> (*TextLabels)(const QString& baseCode);
    QString AdvancesCaption;
    bool SettlesPrepaid = false;
};

std::vector<InvoiceTextLabel> DomesticTextLabels(const QString&)
{
    return {{"Umowa"}, {"Kraj pochodzenia"}, {"Środek transportu"}};
}

std::vector<InvoiceTextLabel> ExportTextLabels(const QString& baseCode)
{
    std::vector<InvoiceTextLabel> labels = DomesticTextLabels(baseCode);
    for (const char* name : {"Transport", "Przewoźnik", "Warunki sprzedaży", "Miejsce odbioru", "Miejsce załadunku",
                             "Warunki dostawy", "Waga netto", "Waga brutto", "Ilość opakowań"})
        labels.push_back({name});
    for (const char* name : {"Ubezpieczenie", "Inne koszty"})
        labels.push_back({.Name = name + (" (" + baseCode + ')'), .IsAmount = true});
    return labels;
}

const VatInvoiceKind DomesticKind{"TAInvoiceLocal", AgentOrigin::Domestic, DomesticTextLabels,
                                  "Rozliczanie &faktur zaliczkowych oraz/lub pro form", true};
const VatInvoiceKind ExportKind{"TAInvoiceExport", AgentOrigin::Foreign, ExportTextLabels,
                                "Rozliczanie &faktur pro form", false};

// An invoice with a receiver, a term, a currency, supplementary texts and advances.
class VatInvoiceWindow : public DeliveryInvoiceFrame {
protected:
    VatInvoiceWindow(const VatInvoiceKind& kind, TInvoiceType type)
        : DeliveryInvoiceFrame({.Name = kind.Name, .Type = type, .MinimumSize = {800, 550}, .Origin = kind.Origin}),
          EPrevInvoice(new AdvancesEdit({.TakesPrepaid = kind.SettlesPrepaid, .WarnsOfPrepaid = true})),
          m_advancesCaption(kind.AdvancesCaption),
          EReceiver(new TAutoAdjust("EReceiver",
                                    CustomerLookup(kind.Origin, false, "Pole do wprowadzenia symbolu odbiorcy"))),
          VParams(new InvoiceTextsGrid(kind.TextLabels(BaseValut.Code)))
    {
        SetFirstSize({960, 640});
        FollowBuyersTerms();
        Bind(EReceiver, Record.ReceiverId)->OnChange += [this] { FollowReceiver(); };
        EValut->OnChange += [this] { FollowReceiver(); };
        EBayer->OnChange += [this] { FollowBuyer(); };
        EKind->OnChange += [this] {
            if (IsNew() && !IsPaidInCash())
                EReceiver->SetValue(Record.BuyerId);
        };
        Watch(EPrevInvoice)->OnChange += [this] { ShowTotals(); };
        Watch(VParams);
    }

    void LayOut(const FormItem& currencyRow, const FormItem& total, const FormItem& advancesRow)
    {
        SetLayout(Column{
            Row{EmployeeField(), NumberField(), SymbolField(), RegDateField(), DocDateField(), VatDateField()},
            Row{BuyerField(), Captioned("Od&biorca", EReceiver).Valid([this] { return Record.ReceiverId != 0; }),
                PaymentFormField().Width(20), CashBoxField(), TermField(), AccountField()},
            currencyRow,
            Row{Captioned("Dane &uzupełniające", VParams).Grow(), DocumentsField().Grow()}.Lines(7),
            LinesField(),
            Row{InfoField(), total},
            advancesRow,
            ButtonRow(),
        });
    }

    FormItem AdvancesField() { return Captioned(m_advancesCaption, EPrevInvoice); }

    LineAmounts TotalsInCurrency() const
    {
        LineAmounts totals;
        for (const TInvoiceData& line : Lines)
            totals += AmountsInCurrency(line.ToBe, EReprice->Value());
        return totals;
    }

    // Whether the receiver's currency replaces the one on show.
    virtual bool TakesReceiversValut() const = 0;

    TInvoiceStrings Texts() const override { return VParams->Value(); }

    void ShowRegistered(const Invoice& invoice) override
    {
        DeliveryInvoiceFrame::ShowRegistered(invoice);
        EReceiver->SetReadOnly(true);
        VParams->SetValue(invoice.Texts);
        EPrevInvoice->ShowSettledBy(Record.Id);
    }

    AdvancesEdit* const EPrevInvoice;

private:
    Result<InvoiceHeader> Register() override
    {
        CatchUpWithRate();
        if (!CanSave() || !ConfirmRegistration(PriceWarning()))
            return Refuse({});
        NewInvoice invoice = Draft();
        invoice.AttachedIds = EPrevInvoice->Ids();
        return RegisterWithPayment(std::move(invoice), EPrevInvoice->Sums());
    }

    void FollowSymbol(const InvoiceCode& symbol) override
    {
        if (m_isBuyerChosen)
            return;
        EBayer->SelectById(symbol.AgentId);
        m_isBuyerChosen = false;
    }

    void FollowBuyer()
    {
        if (!IsNew())
            return;
        m_isBuyerChosen = Record.BuyerId != 0;
        // The same receiver's rows may take other VAT rates from another buyer.
        if (Record.ReceiverId == Record.BuyerId)
            FollowReceiver();
        else
            EReceiver->SetValue(Record.BuyerId);
    }

    void FollowReceiver()
    {
        if (!IsNew())
            return;
        if (TakesReceiversValut()) {
            const auto own = GetAgentValut(Record.ReceiverId);
            EValut->SelectById(own ? own->Id : BaseValut.ValutId);
        }
        EPrevInvoice->Offer(Record.ReceiverId, Currency().Code);
        OfferDocuments();
    }

    const QString m_advancesCaption;
    bool m_isBuyerChosen = false;
    TAutoAdjust* const EReceiver;
    InvoiceTextsGrid* const VParams;
};

class TAInvoiceLocal : public VatInvoiceWindow {
public:
    TAInvoiceLocal(TId id, TInvoiceType type, TId buyerId) : VatInvoiceWindow(DomesticKind, type)
    {
        Record.Info = GetStaticValue(TStaticKey::InvoiceDescription);
        OfferLongRemark();
        OfferDiscountChoice(*this, BtnPrint, MnuDuplicate);
        LayOut(Row{ValutField(), RateField(), Captioned("Data kursu", Watch(EValutDate)),
                   Captioned("Tabela kursów", Watch(EValutCode))}
                   .Visible([this] { return IsNew() || IsForeign(); }),
               ESum->SwitchingField(BaseValut),
               Row{AdvancesField(), ESumAll->Field("Do zapłaty", BaseValut)}.Visible(
                   [this] { return IsNew() || !IsForeign(); }));
        EValut->OnChange += [this] {
            if (IsNew())
                OpenRateTable(IsForeign());
        };
        Start(id, buyerId);
    }

private:
    // An edit that is being typed over is empty for a moment.
    bool TakesReceiversValut() const override { return EValut->Value() == 0 && !EValut->hasFocus(); }

    void OpenRateTable(bool open)
    {
        EValutDate->SetReadOnly(!open);
        EValutCode->SetReadOnly(!open);
        if (open)
            return;
        EValutDate->SetValue(0);
        EValutCode->SetValue({});
    }

    TInvoiceStrings Texts() const override
    {
        TInvoiceStrings texts = VatInvoiceWindow::Texts();
        if (!EValutCode->Value().isEmpty())
            texts[InvoiceTexts::RateTable] = EValutCode->Value();
        if (EValutDate->Value() != 0)
            texts[InvoiceTexts::RateDate] = QString::number(EValutDate->Value());
        return texts;
    }

    void ShowRegistered(const Invoice& invoice) override
    {
        VatInvoiceWindow::ShowRegistered(invoice);
        TInvoiceStrings texts = invoice.Texts;
        OpenRateTable(false);
        EValutCode->SetValue(texts[InvoiceTexts::RateTable]);
        EValutDate->SetValue(texts[InvoiceTexts::RateDate].toLongLong());
    }

    void ShowTotals() override
    {
        const LineAmounts inCurrency = TotalsInCurrency();
        const QString code = IsForeign() ? Currency().Code : QString();
        ESum->ShowTotals(Totals, inCurrency, code);
        ESumAll->SetValue(Totals.Gross - EPrevInvoice->Sums().PrepaidGross);
        ESumAll->SetHint(IsForeign() ? code + ": " + FormatDecimal2(inCurrency.Gross) : QString());
    }

    void Print() override { PrintCopy(0, IsSwitchedOn(MnuDuplicate)); }

    void FollowSaving(bool wasNew) override
    {
        if (wasNew && Record.Type == TInvoiceType::FV)
            NotifyUsersOfRecord(TMessageKind::Invoice, Record.Id);
        PrintCopy(wasNew ? CashPaymentId : 0, false);
        if (wasNew)
            ExecuteInvoiceAsReceipt(Record.Id);
    }

    void PrintCopy(TId paymentId, bool duplicate)
    {
        PrintDocInvoiceLocal(Record.Id,
                             {.PaymentId = paymentId, .Duplicate = duplicate, .ShowDiscount = PrintsDiscount()});
    }

    DateEdit* EValutDate = new DateEdit("EValutDate", {.ReadOnly = true});
    TextEdit* EValutCode = new TextEdit("EValutCode", {.MaxLength = RateTableLength, .ReadOnly = true});
    AmountEdit* ESumAll = new AmountEdit("ESumAll");
    Command* MnuDuplicate = AddDuplicateSwitch(*this);
};

class TAInvoiceExport : public VatInvoiceWindow {
public:
    TAInvoiceExport(TId id, TId buyerId) : VatInvoiceWindow(ExportKind, TInvoiceType::FE)
    {
        setWindowTitle("Faktura eksportowa ...");
        OfferExportPrintouts(*this, BtnPrint);
        LayOut(Row{ValutField(), RateField(), AdvancesField()}, ESum->Field("Razem brutto", BaseValut), {});
        Start(id, buyerId);
    }

private:
    bool TakesReceiversValut() const override { return true; }

    QString PriceWarning() const override
    {
        const auto isTooLow = [](const TInvoiceData& line) { return WarningsOf(line).BelowMinimum; };
        return std::ranges::any_of(Lines, isTooLow) ? "Cena poniżej minimalnej" : "";
    }

    void Annotate(InvoiceLineRow& row, const TInvoiceData& line) const override
    {
        const TRate rate = EReprice->Value();
        row.Warnings = WarningsOf(line);
        row.Warnings.BelowCost = false;
        row.Hint += "\rCena: " + InCurrency(NetUnitPriceInCurrency(line.ToBe.Terms, rate));
        row.Hint += "\rNetto: " + InCurrency(AmountsInCurrency(line.ToBe, rate).Net);
        if (row.Warnings.BelowMinimum)
            row.Hint += "\r\rUWAGA! Cena poniżej minimalnej";
    }

    void ShowTotals() override
    {
        ESum->SetValue(Totals.Gross);
        ESum->SetHint(InCurrency(TotalsInCurrency().Net));
    }

    QString InCurrency(TMoney amount) const { return FormatDecimal2(amount) + ' ' + Currency().Code; }

    void Print() override
    {
        if (ChosenExportPrintout(*this) == TExportPrintout::Internal)
            return PrintDocInvoiceExportInternal(Record.Id);
        PrintForBuyer(0);
    }

    void FollowSaving(bool wasNew) override
    {
        if (wasNew)
            NotifyUsersOfRecord(TMessageKind::ExportInvoice, Record.Id);
        PrintForBuyer(wasNew ? CashPaymentId : 0);
    }

    void PrintForBuyer(TId paymentId)
    {
        PrintDocInvoiceExport(
            Record.Id, {.PaymentId = paymentId, .IntraEu = ChosenExportPrintout(*this) == TExportPrintout::IntraEu});
    }
};

} // namespace

std::optional<TId> EditInvoiceLocal(TId id, TInvoiceType type, TId buyerId)
{
    return RunEditor<TAInvoiceLocal>(id, type, buyerId);
}

std::optional<TId> EditInvoiceExport(TId id, TId buyerId)
{
    return RunEditor<TAInvoiceExport>(id, buyerId);
}
