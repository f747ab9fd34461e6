#include "sales/printouts/sheet_filling.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/texts.h"
#include "data/dictionaries/currencies.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/firm_accounts.h"
#include "data/sales/invoice_sources.h"
#include "data/sales/invoice_writes.h"

namespace {

Invoice LoadExisting(TId id)
{
    auto invoice = LoadInvoice(id);
    if (!invoice)
        throw Error(InvoiceCancelledText);
    return std::move(*invoice);
}

QString NoteOf(const PrintedItem& item, TNameNote kind)
{
    if (kind == TNameNote::None)
        return {};
    return kind == TNameNote::ForeignName && !item.ForeignName.isEmpty() ? item.ForeignName : item.BuyersCode;
}

SheetLine LineOf(const PrintedInvoice& invoice, size_t index, const InvoiceSide& side, const SheetOptions& options)
{
    const TInvoiceData& line = invoice.Lines[index];
    const PrintedItem item = invoice.Items.value(line.Item.Id);
    const QString note = NoteOf(item, options.NameNote);
    const bool withForeignUnit = options.ShowsForeignUnit && !item.ForeignUnit.isEmpty();
    const PrintedFigures figures = options.Formula(side, options.Valut.Rate);
    return {.Lp = static_cast<qint64>(index) + 1,
            .Name = line.NameOn(side) + (note.isEmpty() ? QString() : "\n{" + note + '}'),
            .Pkwiu = item.Pkwiu,
            .Count = side.Count,
            .Unit = line.Item.UnitCode + (withForeignUnit ? '\n' + item.ForeignUnit : QString()),
            .Discount = side.Terms.Discount,
            .UnitPrice = figures.UnitPrice,
            .VatCode = side.Terms.VatCode,
            .Amounts = figures.Amounts};
}

void FillLines(FilledSheet& sheet, const PrintedInvoice& invoice, const SheetOptions& options)
{
    const bool isCorrection = invoice.Header.IsCorrection();
    SheetSection was{sheet.Words.Was};
    SheetSection toBe{isCorrection ? sheet.Words.ToBe : QString()};
    for (size_t index = 0; index < invoice.Lines.size(); ++index) {
        const TInvoiceData& line = invoice.Lines[index];
        if (isCorrection ? !line.IsChanged() : line.ToBe.Count <= 0)
            continue;
        was.Lines.push_back(LineOf(invoice, index, line.Was, options));
        sheet.Vat.Subtract(line.Was.Terms.VatId, was.Lines.back().Amounts);
        toBe.Lines.push_back(LineOf(invoice, index, line.ToBe, options));
        sheet.Vat.Add(line.ToBe.Terms.VatId, toBe.Lines.back().Amounts);
    }
    if (isCorrection)
        sheet.Sections.push_back(std::move(was));
    sheet.Sections.push_back(std::move(toBe));
    sheet.Due = sheet.Vat.Total().Gross;
}

} // namespace

PrintedInvoice::PrintedInvoice(TId id) : Invoice(LoadExisting(id))
{
    Sale = Header.IsCorrection() ? GetInvoiceSummary(Header.CorectedId).value_or(Header) : Header;
    Base.Code = GetBaseValut().value_or(::Valut{}).Code;
    Own = Valut.value_or(Base);
    Items = LoadPrintedItems(Lines, Sale.BuyerId);
}

FilledSheet::FilledSheet(const PrintedInvoice& invoice, const SheetOptions& options) : Vat(LoadVatList())
{
    const InvoiceHeader& header = invoice.Header;
    const InvoiceHeader& sale = invoice.Sale;
    Words = options.Words;
    Number = header.NumberText();
    Title = GetInvoiceTitle(header.Type, header.IsCorrection()) + ' ' + Number;
    if (header.IsCorrection())
        Concerns = Words.Concerns + sale.NumberText() + Words.ConcernedDate + FormatDate(sale.RegDate);
    RegDate = header.RegDate;
    DocDate = Words.WithEnglish ? 0 : header.DocDate;

    Buyer = GetAgentInvoiceHeader(sale.BuyerId).value_or(AgentHeader{});
    if (sale.ReceiverId != sale.BuyerId)
        Receiver = GetAgentInvoiceHeader(sale.ReceiverId);
    if (const QString account = GetFirmAccountForPrint(sale.AccountId).Account; !account.isEmpty())
        Payment.push_back({Words.Account, FormatBankAccount(account)});
    if (const auto employee = GetEmployerName(sale.EmployerId))
        Issuer = (employee->Name + ' ' + employee->FirstName).trimmed();

    Info = header.Info;
    ValutCode = options.Valut.Code;
    ShowsDiscount = options.ShowsDiscount;
    MayBeRepaid = header.IsCorrection();
    FillLines(*this, invoice, options);
}

void FilledSheet::AddPaymentTerms(const InvoiceHeader& header)
{
    Payment.push_back({Words.PaymentForm, PaymentFormNames[header.PayStyle]});
    Payment.push_back(
        {Words.DueDate, FormatDate(header.PayDate) + Words.Days + QString::number(header.PayDate - header.RegDate)});
}

void FilledSheet::AddTexts(const TInvoiceStrings& texts, const QStringList& labels)
{
    for (const auto& [kind, text] : texts) {
        if (kind >= 1 && kind <= labels.size())
            Details.push_back({labels[kind - 1], text});
    }
}

void FilledSheet::AddDocuments(TId invoiceId)
{
    for (const SourceDocument& document : LoadDocumentListByIds(LoadInvoiceDocumentIds(invoiceId))) {
        const QString order = document.Order.isEmpty() ? QString() : " {" + document.Order + '}';
        Documents << document.Number + ' ' + FormatDate(document.RegDate) + order;
    }
}

void FilledSheet::AddTotal(const QString& label)
{
    Sums.push_back({label, Vat.Total(), SheetSum::Look::Total});
}

void FilledSheet::AddRates()
{
    QString label = Words.OfWhich;
    for (const TVatData& rate : Vat.UsedRates())
        Sums.push_back(
            {.Label = std::exchange(label, {}), .Amounts = {rate.Net, rate.Vat, rate.Gross}, .VatCode = rate.Code});
}

void FilledSheet::AddPaid(const Advances& advances, bool inOwnCurrency, bool showsRemaining)
{
    TMoney paid = 0;
    QStringList numbers;
    for (const Advance& advance : advances) {
        for (const TVatData& rate : advance.VatTotals) {
            paid += AmountInCurrency(rate.Gross, inOwnCurrency ? advance.Rate : RateScale);
            numbers << advance.Number;
        }
    }
    if (numbers.isEmpty())
        return;
    QString text = Words.Paid + FormatDecimal2(paid) + ' ' + ValutCode + " (" + numbers.join(", ") + ")\n";
    if (showsRemaining)
        text += Words.Remaining + FormatDecimal2(Due - paid) + ' ' + ValutCode + '\n';
    Info.prepend(text);
}

Advances AttachedOfKind(TId invoiceId, TInvoiceType type)
{
    Advances advances = LoadAttachedInvoices(invoiceId);
    std::erase_if(advances, [type](const Advance& advance) { return advance.Type != type; });
    return advances;
}
