#include "sales/printouts/invoice_printouts.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/admin/firm_settings.h"
#include "data/dictionaries/firm_accounts.h"
#include "sales/printouts/cash_voucher.h"
#include "sales/printouts/sheet_filling.h"

using namespace Rpt;

namespace {

const QStringList DomesticTextLabels{"Umowa:", "Kraj pochodzenia:", "Środek transportu:"};
const QStringList ExportTextLabels{
    "Umowa / Contract:",
    "Kraj pochodzenia / Country of Origin:",
    "Środek transportu / Way of Shipping:",
    "Transport / Transport:",
    "Przewoźnik / Haulier:",
    "Warunki sprzedaży / Terms of Sale:",
    "Miejsce odbioru / Place of Receipt:",
    "Miejsce załadunku / Place of Loading:",
    "Warunki dostawy / Terms of Delivery:",
};

QString TextOf(const Invoice& invoice, int kind)
{
    const auto found = invoice.Texts.find(kind);
    return found == invoice.Texts.end() ? QString() : found->second;
}

QString CopyLabel(bool duplicate)
{
    return duplicate ? "Duplikat z dnia " + FormatDate(Today()) : "Oryginał / Kopia";
}

QString RateText(const PrintedInvoice& invoice)
{
    return ShortestRateText(invoice.Own.Rate) + ' ' + invoice.Base.Code + '/' + invoice.Own.Code;
}

void AddVoucher(TAPrintComposite& composite, TId paymentId, TStaticKey voucherOption)
{
    if (paymentId != 0 && GetStaticOption(voucherOption))
        AppendDocKPW(composite, paymentId);
}

// The invoice and everything printed beside it are read at one moment, so that a correction, a cancellation or an
// advance registered meanwhile is on the printout whole or not at all; the preview waits for no one.
template <class Build>
void PreviewOfOneMoment(Build build)
{
    if constexpr (std::is_same_v<std::invoke_result_t<Build>, Report>) {
        Preview(ReadAtOneMoment(build));
    } else {
        TAPrintComposite composite = ReadAtOneMoment(build);
        composite.Preview();
    }
}

FilledSheet DomesticSheet(const PrintedInvoice& invoice, const SheetOptions& options)
{
    FilledSheet sheet(invoice, options);
    sheet.AddPaymentTerms(invoice.Header);
    sheet.AddTexts(invoice.Texts, DomesticTextLabels);
    sheet.AddDocuments(invoice.Header.Id);
    sheet.AddTotal(sheet.Words.Total);
    return sheet;
}

void DeductPrepaid(FilledSheet& sheet, const Advances& prepaid)
{
    const size_t sumsBefore = sheet.Sums.size();
    QString heading = "Minus zaliczkowe:          ";
    for (const Advance& advance : prepaid) {
        for (const TVatData& rate : advance.VatTotals) {
            if (rate.Net == 0 && rate.Gross == 0)
                continue;
            const LineAmounts amounts{rate.Net, rate.Vat, rate.Gross};
            sheet.Sums.push_back(
                {.Label = std::exchange(heading, {}) + advance.Number + "   " + FormatDate(advance.RegDate),
                 .Amounts = amounts,
                 .VatCode = rate.Code});
            sheet.Vat.Subtract(rate.Id, amounts);
        }
    }
    if (sheet.Sums.size() > sumsBefore)
        sheet.AddTotal("Po zaliczkach   " + sheet.Words.Total);
    sheet.Due = sheet.Vat.Total().Gross;
}

Report DomesticPage(const PrintedInvoice& invoice, const InvoicePrinting& printing)
{
    FilledSheet sheet = DomesticSheet(invoice, {.Valut = invoice.Base, .ShowsDiscount = printing.ShowDiscount});
    sheet.Words.Copies = CopyLabel(printing.Duplicate);
    sheet.MayBeRepaid = true;
    DeductPrepaid(sheet, AttachedOfKind(invoice.Header.Id, TInvoiceType::FZ));
    sheet.AddRates();
    sheet.AddPaid(AttachedOfKind(invoice.Header.Id, TInvoiceType::FP), false, !invoice.Valut);
    return SheetReport(sheet);
}

Report CurrencyPage(const PrintedInvoice& invoice, const InvoicePrinting& printing)
{
    FilledSheet sheet = DomesticSheet(
        invoice, {.Valut = invoice.Own, .Formula = ConvertThenDiscount, .ShowsDiscount = printing.ShowDiscount});
    sheet.StampsIdentity = true;
    sheet.AddRates();
    sheet.AddPaid(LoadAttachedInvoices(invoice.Header.Id), true);

    const QString table = TextOf(invoice, InvoiceTexts::RateTable);
    const TDay date = TextOf(invoice, InvoiceTexts::RateDate).toLongLong();
    if (!table.isEmpty() && date != 0) {
        sheet.RateNote = "kurs przeliczeniowy z dnia " + FormatDate(date) + ", 1 " + invoice.Own.Code + " = " +
                         ShortestRateText(invoice.Own.Rate) + ' ' + invoice.Base.Code + "\nzgodnie z tabelą kursów " +
                         table;
    }
    return SheetReport(sheet);
}

void AddBank(FilledSheet& sheet, TId accountId)
{
    const FirmAccount bank = GetFirmAccountForPrint(accountId);
    for (const auto& [label, text] : {std::pair{"BIC (SWIFT): ", bank.Swift},
                                      {"Nazwa banku / Bank name:", bank.Name},
                                      {"Adres banku / Bank address:", bank.Address}})
        sheet.Payment.push_back({label, Text(text).If(!text.isEmpty())});
}

void AddWeights(FilledSheet& sheet, const Invoice& invoice)
{
    for (const auto& [label, kind] : {std::pair{"Waga netto / Net Weight:", InvoiceTexts::NetWeight},
                                      {"Waga brutto / Cross Weight:", InvoiceTexts::GrossWeight},
                                      {"Ilość opakowań / Colli:", InvoiceTexts::Packages}}) {
        if (const QString text = TextOf(invoice, kind); !text.isEmpty())
            sheet.Weights.push_back({label, text});
    }
}

void AddExportTotals(FilledSheet& sheet, const Invoice& invoice, TRate rate)
{
    sheet.AddTotal("Razem / Total Amount");
    for (const auto& [label, kind] : {std::pair{"Ubezpieczenie / Insurance", InvoiceTexts::Insurance},
                                      {"Inne koszty / Other Costs", InvoiceTexts::OtherCosts}}) {
        const TMoney cost = AmountInCurrency(ParseFixed(TextOf(invoice, kind), 4).value_or(0), rate);
        sheet.Sums.push_back({label, {.Gross = cost}, SheetSum::Look::GrossOnly});
        sheet.Due += cost;
    }
    sheet.Sums.push_back({"Razem do zapłaty / Total to Pay", {.Gross = sheet.Due}, SheetSum::Look::GrossOnly});
}

FilledSheet ExportSheet(const PrintedInvoice& invoice, SheetOptions options, const QString& titleEnding)
{
    options.Words.Page = PolishWording.Page;
    options.Words.More = PolishWording.More;
    options.Words.Last = PolishWording.Last;
    options.NameNote = TNameNote::ForeignName;
    FilledSheet sheet(invoice, options);
    sheet.PlaceBeforeDate = true;
    sheet.DocumentsUnderTexts = true;
    sheet.Title.replace(ExportInvoiceTitle, titleEnding);
    sheet.Receiver = GetAgentInvoiceHeader(invoice.Header.ReceiverId);
    AddBank(sheet, invoice.Header.AccountId);
    sheet.AddPaymentTerms(invoice.Header);
    sheet.AddTexts(invoice.Texts, ExportTextLabels);
    sheet.AddDocuments(invoice.Header.Id);
    AddWeights(sheet, invoice);
    AddExportTotals(sheet, invoice, options.Valut.Rate);
    return sheet;
}

void HideReceiversTaxNumber(FilledSheet& sheet)
{
    if (sheet.Receiver)
        sheet.Receiver->NIP.clear();
}

FilledSheet SheetWithRates(const PrintedInvoice& invoice, const SheetOptions& options)
{
    FilledSheet sheet(invoice, options);
    sheet.AddTotal(sheet.Words.Total);
    sheet.AddRates();
    return sheet;
}

InvoiceWording ReceiptWording()
{
    InvoiceWording words = PolishWording;
    words.UnitPrice = "Cena brutto";
    return words;
}

} // namespace

void PrintDocInvoiceLocal(TId id, const InvoicePrinting& options)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice invoice(id);
        TAPrintComposite composite;
        if (options.CurrencyPage && invoice.Valut)
            composite.AddReport(CurrencyPage(invoice, options));
        composite.AddReport(DomesticPage(invoice, options));
        AddVoucher(composite, options.PaymentId, TStaticKey::CashVoucherForInvoices);
        return composite;
    });
}

void PrintDocInvoiceExport(TId id, const InvoicePrinting& options)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice invoice(id);
        FilledSheet sheet = ExportSheet(
            invoice,
            {.Words = BilingualWording, .Valut = invoice.Own, .Formula = ExportFigures, .ShowsForeignUnit = true},
            options.IntraEu ? IntraUnionInvoiceTitle : ExportInvoiceTitle);
        HideReceiversTaxNumber(sheet);
        sheet.Details.push_back({"Waluta / Currency: ", invoice.Own.Code});
        sheet.RateNote = "Kurs / Rate: " + RateText(invoice);
        sheet.AddPaid(AttachedOfKind(id, TInvoiceType::FP), true);

        TAPrintComposite composite;
        composite.AddReport(SheetReport(sheet));
        AddVoucher(composite, options.PaymentId, TStaticKey::CashVoucherForInvoices);
        return composite;
    });
}

void PrintDocInvoiceExportInternal(TId id)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice invoice(id);
        InvoiceWording words = BilingualWording;
        words.Copies.clear();
        words.Account = "Konto bankowe / Seller's Bank:";
        words.InWords = PolishWording.InWords;
        FilledSheet sheet = ExportSheet(
            invoice, {.Words = words, .Valut = invoice.Base, .Formula = DiscountThenConvert}, InternalInvoiceTitle);
        sheet.Words.WithEnglish = false;
        sheet.RateNote = "Kurs: " + RateText(invoice);
        sheet.StampsIdentity = true;
        return SheetReport(sheet);
    });
}

void PrintDocInvoicePrepaid(TId id)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice invoice(id);
        const bool isForeign = invoice.Own.Rate != RateScale;
        FilledSheet sheet = SheetWithRates(invoice, {.Words = isForeign ? BilingualWording : PolishWording,
                                                     .Valut = isForeign ? invoice.Own : invoice.Base,
                                                     .Formula = FreeFigures,
                                                     .NameNote = TNameNote::None});
        sheet.AddPaymentTerms(invoice.Header);
        sheet.AddPaid(LoadAttachedInvoices(id), isForeign);
        if (isForeign) {
            const QString english = invoice.Header.Type == TInvoiceType::FP ? "Proforma invoice" : "Advance Invoice";
            sheet.Title = GetInvoiceTitle(invoice.Header.Type, false) + " / " + english + ' ' + sheet.Number;
            sheet.Words.IssuerSignature = "Podpis i pieczęć imienna wystawcy\nName and signature person for invoicing";
            sheet.Details.push_back({"Waluta / Currency: ", invoice.Own.Code});
            sheet.RateNote = "Kurs / Rate: " + RateText(invoice);
        }
        return SheetReport(sheet);
    });
}

void PrintDocInvoiceReceipt(TId id, const InvoicePrinting& options)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice receipt(id);
        FilledSheet sheet =
            SheetWithRates(receipt, {.Words = ReceiptWording(), .Valut = receipt.Base, .Formula = ReceiptFigures});
        sheet.Words.Copies = CopyLabel(options.Duplicate);
        sheet.Words.ReceiverSignature.clear();
        sheet.Words.IssuerSignature.clear();
        sheet.Payment = {{sheet.Words.PaymentForm, PaymentFormNames[receipt.Header.PayStyle]}};

        TAPrintComposite composite;
        composite.AddReport(SheetReport(sheet));
        AddVoucher(composite, options.PaymentId, TStaticKey::CashVoucherForReceipts);
        return composite;
    });
}

void PrintDocInvoiceLocalQ(TId correctionId, bool showDiscount)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice correction(correctionId);
        FilledSheet sheet = SheetWithRates(
            correction, {.Valut = correction.Own, .Formula = ConvertThenDiscount, .ShowsDiscount = showDiscount});
        sheet.Words.ReceiverSignature = "Data i podpis odbiorcy";
        sheet.StampsIdentity = true;
        sheet.SaysIfMoreFollows = false;
        return SheetReport(sheet);
    });
}

void PrintDocInvoiceExportQ(TId correctionId, bool showDiscount)
{
    // The correction's value block keeps the domestic labels.
    InvoiceWording words = BilingualWording;
    words.Total = PolishWording.Total;
    words.OfWhich = PolishWording.OfWhich;
    PreviewOfOneMoment([&] {
        const PrintedInvoice correction(correctionId);
        FilledSheet sheet = SheetWithRates(
            correction,
            {.Words = words, .Valut = correction.Own, .Formula = DiscountThenConvert, .ShowsDiscount = showDiscount});
        sheet.Title.replace("eksportowa/Invoice korygująca", "korygująca/Corrective invoice");
        sheet.Words.Copies = "Oryginal  /  Copy  /  Duplicate";
        sheet.Words.ToPay = "Ogółem do zapłaty / Total to pay: ";
        sheet.Words.ReceiverSignature = "Data, podpis odbiorcy\nDate, signature of receiver";
        sheet.SaysIfMoreFollows = false;
        HideReceiversTaxNumber(sheet);
        return SheetReport(sheet);
    });
}

void PrintDocInvoicePrepaidQ(TId correctionId)
{
    PreviewOfOneMoment([&] {
        // This printout names a line as the catalogue does, so a change of name alone is not on it.
        PrintedInvoice correction(correctionId);
        for (TInvoiceData& line : correction.Lines)
            line.Was.Terms.AltName = line.ToBe.Terms.AltName = {};
        FilledSheet sheet = SheetWithRates(correction, {.Valut = correction.Base, .Formula = FreeFigures});
        sheet.SaysIfMoreFollows = false;
        return SheetReport(sheet);
    });
}

void PrintDocInvoiceReceiptQ(TId correctionId, bool showDiscount)
{
    PreviewOfOneMoment([&] {
        const PrintedInvoice correction(correctionId);
        FilledSheet sheet = SheetWithRates(correction, {.Words = ReceiptWording(),
                                                        .Valut = correction.Base,
                                                        .Formula = ReceiptFigures,
                                                        .ShowsDiscount = showDiscount});
        sheet.StampsIdentity = true;
        return SheetReport(sheet);
    });
}
