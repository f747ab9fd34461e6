#include "sales/fiscal/fiscal_receipt.h"

namespace {

FiscalAmount PaymentEntry(TPaymentForm form, TMoney value)
{
    switch (form) {
    case TPaymentForm::Transfer:
        return {TFiscalAmountKind::Transfer, "Przelew", value};
    case TPaymentForm::Cash:
        return {TFiscalAmountKind::Cash, "Wpłata", value, "Gotówka"};
    case TPaymentForm::Card:
        return {TFiscalAmountKind::Card, "Karta", value};
    case TPaymentForm::Cheque:
        return {TFiscalAmountKind::Cheque, "Czek", value};
    default:
        return {TFiscalAmountKind::Other, "Inny", value};
    }
}

} // namespace

FiscalReceipt BuildFiscalReceipt(const TInvoiceList& lines, TPaymentForm form, const QString& number,
                                 const std::map<TId, QString>& vatLetters)
{
    FiscalReceipt receipt{.Number = number};
    TMoney total = 0;
    for (const TInvoiceData& line : lines) {
        const InvoiceSide& side = line.ToBe;
        if (side.Count == 0)
            continue;
        const auto letter = vatLetters.find(side.Terms.VatId);
        receipt.Lines.push_back({.Name = line.NameOn(side),
                                 .Price = GrossUnitPrice(side.Terms),
                                 .Count = side.Count,
                                 .Unit = line.Item.UnitCode,
                                 .Value = side.Gross,
                                 .VatPercent = side.Terms.VatPercent,
                                 .FisCode = letter != vatLetters.end() ? letter->second : QString()});
        total += side.Gross;
    }
    receipt.Amounts = {{TFiscalAmountKind::Total, "Razem", total}, PaymentEntry(form, total)};
    return receipt;
}

std::optional<QChar> FindVatLetter(const FiscalLine& line, const std::vector<TPercent>& printerRates)
{
    std::optional<QChar> found;
    char16_t letter = u'A';
    for (const TPercent rate : printerRates) {
        const bool fits = (rate == ExemptFiscalRate ? 0 : rate) == line.VatPercent;
        if (fits && (!found || line.FisCode == QChar(letter)))
            found = letter;
        ++letter;
    }
    return found;
}
