#include "sales/printouts/invoice_sheet.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "data/admin/firm_settings.h"
#include "sales/rules/printed_figures.h"

using namespace Rpt;

const InvoiceWording PolishWording{
    .Continuation = "Kontynuacja",
    .Page = "Strona ",
    .More = "Dalej ...",
    .Last = "Ostatnia",
    .Copies = "Oryginał / Kopia / Duplikat",
    .IssueDate = "Data wystawienia: ",
    .Concerns = "Dotyczy: ",
    .ConcernedDate = " data wystawienia: ",
    .Seller = "Sprzedawca:",
    .Buyer = "Nabywca:",
    .Receiver = "Odbiorca:",
    .TaxNumber = "NIP: ",
    .Account = "Konto bankowe:",
    .PaymentForm = "Sposób zapłaty: ",
    .DueDate = "Termin zapłaty: ",
    .Days = ", dni: ",
    .Lp = "Lp",
    .Name = "Nazwa",
    .Pkwiu = "PKWiU",
    .Count = "Ilość",
    .Unit = "J.m.",
    .UnitPrice = "Cena netto",
    .Net = "Wartość netto",
    .Tax = "Podatek",
    .TaxRate = "stawka",
    .TaxAmount = "wartość",
    .Gross = "Wartość brutto",
    .Was = "Było",
    .ToBe = "Ma być",
    .CorrectionValue = "Wartość korekty",
    .Total = "Razem:",
    .OfWhich = "W tym:",
    .Paid = "Zapłacono: ",
    .Remaining = "Pozostało: ",
    .ToPay = "Ogółem do zapłaty: ",
    .ToRepay = "Ogółem do zwrotu: ",
    .InWords = "Słownie: ",
    .ReceiverSignature = "Podpis odbiorcy",
    .IssuerSignature = "Podpis i pieczęć imienna wystawcy",
};

const InvoiceWording BilingualWording{
    .WithEnglish = true,
    .Continuation = "Kontynuacja / Continue",
    .Page = "Strona / Page ",
    .More = "Dalej / More ...",
    .Last = "Ostatnia / Last",
    .Copies = "Original  /  Copy  /  Duplicate\nOryginal  /  Kopia  /  Duplikat",
    .IssueDate = "Data / Date: ",
    .Concerns = "Dotyczy / Concerns: ",
    .ConcernedDate = " data / date: ",
    .Seller = "Sprzedawca / Seller:",
    .Buyer = "Nabywca / Buyer:",
    .Receiver = "Odbiorca / Consignee:",
    .TaxNumber = "NIP/VAT Reg. No: ",
    .Account = "Konto bankowe / Bank account:",
    .PaymentForm = "Warunki płatności / Terms of Payment:",
    .DueDate = "Termin zapłaty / Date of Payment:",
    .Days = ", dni / days: ",
    .Lp = "Lp\nNo",
    .Name = "Nazwa / Descripton of goods",
    .Pkwiu = "PKWiU /\nEKG",
    .Count = "Ilość\nQuantity",
    .Unit = "J. m.\nUnit",
    .UnitPrice = "Cena netto\nUnit price",
    .Net = "Wartość netto\nAmount",
    .Tax = "Podatek / Tax",
    .TaxRate = "%",
    .TaxAmount = "wartość/\namount",
    .Gross = "Wartość brutto\nAmount",
    .Was = "Było / Before",
    .ToBe = "Ma być / Correction",
    .CorrectionValue = "Wartość korekty / Correct amount",
    .Total = "Razem / Total:",
    .OfWhich = "W tym / detail:",
    .Paid = "Zapłacono/Paid: ",
    .Remaining = "Pozostało/Remaining: ",
    .ToPay = "Ogółem do zapłaty / Total to Pay: ",
    .ToRepay = "Ogółem do zwrotu / Total to repay: ",
    .InWords = "Słownie: In Words: ",
    .IssuerSignature = "Nazwisko i podpis wystawiającego\nName and signature of person for invoicing",
};

namespace {

constexpr qsizetype ShortestName = 2;
constexpr qsizetype ShortestAddress = 9;
constexpr qsizetype ShortestTaxNumber = 10;

Block TitleBlock(const InvoiceSheet& sheet)
{
    const QString place = GetStaticValue(TStaticKey::InvoicePlace);
    const bool placeApart = !sheet.PlaceBeforeDate && !place.isEmpty();
    const QString dateLabel = (placeApart || place.isEmpty() ? QString() : place + ' ') + sheet.Words.IssueDate;
    const Fields dates{{dateLabel, FormatDate(sheet.RegDate)},
                       {"Data sprzedaży: ", Text(FormatDate(sheet.DocDate)).If(sheet.DocDate != 0)}};
    return DocumentTitle(sheet.Title,
                         Stack{Text(place).Right().If(placeApart), dates.Right()}.Color(TPrintColor::DatesAndPlaces),
                         Stack{Text(sheet.Words.Copies).If(!sheet.Words.Copies.isEmpty()),
                               Text(sheet.Concerns).Bold().If(!sheet.Concerns.isEmpty())});
}

Block TermsBlock(const InvoiceSheet& sheet)
{
    // One column of values for both, so that the details line up under the payment.
    std::vector<Field> terms;
    for (const Field& field : sheet.Payment)
        terms.push_back({field.Label.Color(TPrintColor::Payment), field.Value.Color(TPrintColor::Payment)});
    terms.insert(terms.end(), sheet.Details.begin(), sheet.Details.end());
    if (sheet.DocumentsUnderTexts) {
        // Two empty lines keep them apart from the texts.
        const Block documents = Text("\n\n" + sheet.Documents.join('\n')).If(!sheet.Documents.isEmpty());
        return Stack{Fields(std::move(terms)), documents};
    }
    const Block documents = Text(sheet.Documents.join('\n')).Right().Width(62).If(!sheet.Documents.isEmpty());
    return Beside{Fields(std::move(terms)), documents};
}

void AddSum(Table& table, const SheetSum& sum)
{
    constexpr int LabelColumns = 7;
    const bool inFull = sum.Kind != SheetSum::Look::GrossOnly;
    table.AddSummary({Text(sum.Label).Right().Span(LabelColumns), inFull ? Text(sum.Amounts.Net) : Block(), sum.VatCode,
                      inFull ? Text(sum.Amounts.Vat) : Block(), sum.Amounts.Gross},
                     {.Bold = sum.Kind == SheetSum::Look::Total, .Color = TPrintColor::Payment});
}

Table LinesTable(const InvoiceSheet& sheet)
{
    const InvoiceWording& words = sheet.Words;
    Table table{IntegerColumn(words.Lp),
                TextColumn(words.Name),
                ShortColumn(words.Pkwiu),
                QuantityColumn(words.Count),
                ShortColumn(words.Unit),
                PercentColumn("Ra bat").If(sheet.ShowsDiscount),
                MoneyColumn(words.UnitPrice),
                MoneyColumn(words.Net),
                ShortColumn(words.TaxRate).Center().Under(words.Tax),
                MoneyColumn(words.TaxAmount).Under(words.Tax),
                MoneyColumn(words.Gross)};
    for (const SheetSection& section : sheet.Sections) {
        if (!section.Caption.isEmpty())
            table.Group({.Header = {section.Caption}, .Continued = {section.Caption}});
        for (const SheetLine& line : section.Lines) {
            table.Add({line.Lp, line.Name, line.Pkwiu, line.Count, line.Unit, line.Discount, line.UnitPrice,
                       line.Amounts.Net, line.VatCode, line.Amounts.Vat, line.Amounts.Gross});
        }
    }
    if (!sheet.Concerns.isEmpty())
        table.Group({.Header = {words.CorrectionValue}});
    for (const SheetSum& sum : sheet.Sums)
        AddSum(table, sum);
    return table;
}

Block DueBlock(const InvoiceSheet& sheet)
{
    const InvoiceWording& words = sheet.Words;
    const bool isRepaid = sheet.MayBeRepaid && sheet.Due <= 0;
    const TMoney amount = isRepaid ? -sheet.Due : sheet.Due;
    QString inWords = AmountInWordsPl(amount, sheet.ValutCode);
    if (words.WithEnglish)
        inWords += '\n' + AmountInWordsEn(amount, sheet.ValutCode);
    return Stack({AmountDue(isRepaid ? words.ToRepay : words.ToPay, FormatDecimal2(amount) + ' ' + sheet.ValutCode),
                  Fields{{words.InWords, inWords}}.Right(), Text(sheet.RateNote).Right().If(!sheet.RateNote.isEmpty())},
                 2)
        .Color(TPrintColor::Payment);
}

Block SignatureBlock(const InvoiceSheet& sheet)
{
    std::vector<Signature> signatures{{sheet.Words.ReceiverSignature}, {sheet.Words.IssuerSignature, sheet.Issuer}};
    std::erase_if(signatures, [](const Signature& signature) { return signature.Caption.isEmpty(); });
    return signatures.empty() ? Block().If(false) : Signatures(signatures);
}

} // namespace

QString PrintedAddress(const AgentHeader& agent)
{
    return agent.Adress.size() < ShortestAddress ? QString() : ArrangedAddress(agent);
}

QString ArrangedAddress(const AgentHeader& agent)
{
    if (!agent.Domestic || !agent.Adress.contains('\r'))
        return agent.Adress;
    const QString city = agent.Adress.section('\r', 0, 0) + ", " + agent.Adress.section('\r', 1, 1);
    return (agent.Adress.section('\r', 2) + '\r' + city).trimmed();
}

Block SellerBlock(const InvoiceWording& words)
{
    return Party(
        words.Seller, GetIdentityName(),
        {GetStaticValue(TStaticKey::Street), GetStaticValue(TStaticKey::City), words.TaxNumber + GetIdentityInfo()});
}

Block ContractorBlock(const QString& caption, const AgentHeader& agent, const InvoiceWording& words)
{
    // A foreign number may be shorter than a Polish one.
    const bool hasTaxNumber = agent.NIP.size() >= (agent.Domestic ? ShortestTaxNumber : 1);
    return Party(caption, agent.Name.size() >= ShortestName ? agent.Name : QString(),
                 {PrintedAddress(agent), hasTaxNumber ? words.TaxNumber + agent.NIP : QString()});
}

Report SheetReport(const InvoiceSheet& sheet)
{
    const InvoiceWording& words = sheet.Words;
    Report report(sheet.Number, {.FirstPage = 1,
                                 .Continuation = words.Continuation + " \"" + sheet.Number + "\" ...",
                                 .PageLabel = words.Page,
                                 .PrintTime = false,
                                 .More = sheet.SaysIfMoreFollows,
                                 .MoreText = words.More,
                                 .LastText = words.Last,
                                 .External = !sheet.StampsIdentity});
    report.Add(Letterhead())
        .Add(TitleBlock(sheet))
        .Add(Beside{SellerBlock(words),
                    ContractorBlock(words.Buyer, sheet.Buyer, words).If(sheet.Buyer.Name.size() >= ShortestName),
                    sheet.Receiver ? ContractorBlock(words.Receiver, *sheet.Receiver, words) : Block().If(false)})
        .Add(TermsBlock(sheet))
        .Add(LinesTable(sheet))
        .Add(DueBlock(sheet))
        .Add(Fields(sheet.Weights).Color(TPrintColor::Additional).If(!sheet.Weights.empty()))
        .Add(Remarks(sheet.Info.trimmed()))
        .Add(SignatureBlock(sheet));
    return report;
}
