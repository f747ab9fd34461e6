// The window of domestic, internal and export invoices.
#include "core/numbers.h"
#include "data/admin/firm_settings.h"
#include "data/admin/messages.h"
#include "data/dictionaries/contractors.h"
#include "sales/fiscal/fiscal_dialogs.h"
#include "sales/frames/invoice_frame.h"
#include "sales/frames/print_choices.h"
#include "sales/invoices/invoice_windows.h"
#include "sales/printouts/invoice_printouts.h"
#include "ui/open_window.h"

#include <algorithm>

namespace {

constexpr int RateTableLength = 64;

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

// An invoice with a receiver, a term, a currency, supplementary texts and advances.
InvoiceShape VatInvoiceShape(const QString& name, TInvoiceType type, AgentOrigin origin,
                             std::vector<InvoiceTextLabel> (*textLabels)(const QString&), bool settlesPrepaid)
{
    return {.Name = name,
            .Type = type,
            .MinimumSize = {800, 550},
            .FirstSize = {960, 600},
            .Origin = origin,
            .HasReceiver = true,
            .TextLabels = textLabels,
            .Advances = AdvancesOptions{.TakesPrepaid = settlesPrepaid, .WarnsOfPrepaid = true}};
}

class TAInvoiceLocal : public InvoiceFrame {
public:
    TAInvoiceLocal(TId id, TInvoiceType type, TId buyerId)
        : InvoiceFrame(VatInvoiceShape("TAInvoiceLocal", type, AgentOrigin::Domestic, DomesticTextLabels, true))
    {
        Record.Info = GetStaticValue(TStaticKey::InvoiceDescription);
        OfferLongRemark();
        OfferDiscountChoice(*this, BtnPrint, MnuDuplicate);
        LayOutWithReceiver(Row{ValutField(), RateField(), Captioned("Data kursu", Watch(EValutDate)),
                               Captioned("Tabela kursów", Watch(EValutCode))}
                               .Visible([this] { return IsNew() || IsForeign(); }),
                           ESum->SwitchingField(BaseValut),
                           Row{AdvancesField("Rozliczanie &faktur zaliczkowych oraz/lub pro form"),
                               ESumAll->Field("Do zapłaty", BaseValut)}
                               .Visible([this] { return IsNew() || !IsForeign(); }));
        Start(id, buyerId);
    }

private:
    void Follow(InvoiceField field) override
    {
        if (field == InvoiceField::Valut && IsNew())
            OpenRateTable(IsForeign());
    }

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
        TInvoiceStrings texts = InvoiceFrame::Texts();
        if (!EValutCode->Value().isEmpty())
            texts[InvoiceTexts::RateTable] = EValutCode->Value();
        if (EValutDate->Value() != 0)
            texts[InvoiceTexts::RateDate] = QString::number(EValutDate->Value());
        return texts;
    }

    void ShowRegistered(const Invoice& invoice) override
    {
        InvoiceFrame::ShowRegistered(invoice);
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
        ESumAll->SetValue(Totals.Gross - EAdvances->Sums().PrepaidGross);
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

// Its contractors' pickers also take the one that the invoice holds, though it may no longer be offered.
InvoiceShape ExportShape()
{
    InvoiceShape shape =
        VatInvoiceShape("TAInvoiceExport", TInvoiceType::FE, AgentOrigin::Foreign, ExportTextLabels, false);
    shape.PickerTakesOwn = true;
    return shape;
}

class TAInvoiceExport : public InvoiceFrame {
public:
    TAInvoiceExport(TId id, TId buyerId) : InvoiceFrame(ExportShape())
    {
        setWindowTitle("Faktura eksportowa ...");
        OfferExportPrintouts(*this, BtnPrint);
        LayOutWithReceiver(Row{ValutField(), RateField(), AdvancesField("Rozliczanie &faktur pro form")},
                           ESum->Field("Razem brutto", BaseValut), {});
        Start(id, buyerId);
    }

private:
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
