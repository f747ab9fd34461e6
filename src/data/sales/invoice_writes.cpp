#include "data/sales/invoice_writes.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/input_limits.h"
#include "core/numbers.h"
#include "core/sql/bulk.h"
#include "data/admin/number_series.h"
#include "data/finance/book_entries.h"
#include "data/sales/correction_need.h"
#include "data/sales/invoice_sources.h"

namespace {

constexpr TInvoiceTypes MadeFromDocuments{TInvoiceType::FV, TInvoiceType::FW, TInvoiceType::FE, TInvoiceType::PA};
// Their free-text symbol must not pass for one of the dictionary.
constexpr TInvoiceTypes WithCheckedSymbol{TInvoiceType::FV, TInvoiceType::FW, TInvoiceType::PA};

template <class Work>
auto WriteInvoices(Work work)
{
    return LockedWrite("state write, invoice write, invoicecontent write, invoicetext write, invoicevalut write,"
                       " documentinvoice write, ordercontent write, bookcontent write, bookevent write,"
                       " invoicecode write, paymentcontent write, vat write, flow write, agent write,"
                       " myaccount write, employer write",
                       std::move(work));
}

StateKey SeriesOf(const InvoiceHeader& header)
{
    return header.IsCorrection() ? InvoiceCorrectionSeries(header.Type)
                                 : InvoiceSeries(header.Type, header.InvoiceCodeId);
}

// A pro forma is no sale.
bool IsBooked(const InvoiceHeader& header)
{
    return header.IsCorrection() || header.Type != TInvoiceType::FP;
}

void Book(const InvoiceHeader& header)
{
    if (!IsBooked(header))
        return;
    const TId buyerId = header.IsCorrection()
                            ? SelectValue("select AgentId from invoice where Id=%d", header.CorectedId)
                            : header.BuyerId;
    SetInvoiceBookEntry(
        {.InvoiceId = header.Id, .AgentId = buyerId, .DocDate = header.DocDate, .Code = header.NumberText()});
}

void RefreshCorNeed(const InvoiceHeader& header)
{
    if (MadeFromDocuments.Has(header.Type))
        UpdateInvoiceCorNeed({header.IsCorrection() ? header.CorectedId : header.Id});
}

Result<> AdvanceWorkingDate(TDay regDate)
{
    if (regDate < GetSystemDate())
        return Refuse(SystemDateChangedText);
    SetSystemDate(regDate);
    return {};
}

Result<> CheckSymbol(const InvoiceHeader& header)
{
    if (!WithCheckedSymbol.Has(header.Type))
        return {};
    if (header.InvoiceCodeId == 0 && Exists("select Id from invoicecode where Code='%s'", header.Code))
        return Refuse("Symbol został założony");
    if (header.InvoiceCodeId != 0 && !Exists("select Id from invoicecode where Id=%d", header.InvoiceCodeId))
        return Refuse("Symbol faktur został skasowany");
    return {};
}

Result<> CheckStillOpen(const NewInvoice& invoice)
{
    const auto open =
        SelectValue<size_t>("select count(distinct invoice.Id) from invoice join invoicecontent on InvoiceId=invoice.Id"
                            " where invoice.Id in (%s) and PrevInvoiceId=0",
                            invoice.AttachedIds);
    if (open != invoice.AttachedIds.size())
        return Refuse("Przynajmniej jednen z rozliczanych dokumentów już został rozliczony");
    if (Exists("select InvoiceId from documentinvoice where DocumentId in (%s)", invoice.DocumentIds))
        return Refuse("Przynajmniej do jednego z dokumentów już wystawiono fakturę");
    return {};
}

// A correction stores differences, so the same one made at two workstations would count twice.
Result<> CheckStartsFromCurrentState(const NewCorrection& correction)
{
    const TInvoiceList current = FoldInvoiceRows(correction.CorrectedId, CurrentInvoiceState);
    if (current.empty())
        return Refuse(InvoiceCancelledText);
    TInvoiceList undoing;
    for (const TInvoiceData& line : correction.Lines)
        undoing.push_back({.Item = line.Item, .Was = line.Was});
    const TInvoiceList left = ApplyInvoiceRows(current, DifferenceRows(undoing));
    if (std::ranges::any_of(left, [](const TInvoiceData& line) { return line.ToBe.Count != 0; }))
        return Refuse("Faktura została w międzyczasie skorygowana");
    return {};
}

// A registration, VAT or due date of 0 stands for none here: the first is settled against the working date.
Result<> CheckDates(const InvoiceHeader& header)
{
    OrThrow(CheckRecordDay(header.DocDate, header.IsCorrection() ? "Data dokumentu" : "Data sprzedaży"));
    const std::pair<TDay, const char*> others[] = {
        {header.RegDate, header.IsCorrection() ? "Data rejestracji" : "Data wystawienia"},
        {header.VatDate, "Data obowiązku VAT"},
        {header.PayDate, "Termin płatności"},
    };
    for (const auto& [day, caption] : others) {
        if (day != 0)
            OrThrow(CheckRecordDay(day, caption));
    }
    return {};
}

// An advance of 0 is allowed.
Result<> CheckAdvance(const NewInvoice& invoice)
{
    if (invoice.Header.Type != TInvoiceType::FZ)
        return {};
    for (const TInvoiceData& line : invoice.Lines) {
        if (line.ToBe.Gross < 0 || line.ToBe.Count < 0 || line.ToBe.Terms.Price < 0)
            return Refuse("Kwota zaliczki nie może być ujemna");
    }
    return {};
}

// What the line editors let through. A price is typed in the invoice's currency; a correction's is the corrected
// invoice's, so only its sign is checked here.
Result<> CheckLineTerms(TQuantity count, const InvoiceTerms& terms, std::optional<TRate> rate)
{
    const InputLimit price{0, rate ? InputLimits::InvoicePrice.Largest : std::numeric_limits<qint64>::max(),
                           InputLimits::InvoicePrice.HeldDecimals, InputLimits::InvoicePrice.ShownDecimals};
    const TMoney typed =
        rate && *rate != RateScale && terms.Price > 0 ? MulDiv(terms.Price, RateScale, *rate) : terms.Price;
    return FirstRefusal({CheckLimit(count, InputLimits::InvoiceCount, "Ilość"), CheckLimit(typed, price, "Cena"),
                         CheckLimit(terms.Discount, InputLimits::InvoiceDiscount, "Rabat")});
}

Result<> CheckInvoiceLines(const TInvoiceList& lines, const SourceLines& sources, std::optional<TRate> rate)
{
    for (const TInvoiceData& line : lines)
        if (Result<> checked = CheckLineTerms(line.ToBe.Count, line.ToBe.Terms, rate); !checked)
            return checked;
    for (const SourceLine& source : sources)
        if (Result<> checked = CheckLineTerms(0, source.Terms, rate); !checked)
            return checked;
    return {};
}

// An advance's own words go first.
Result<> CheckInvoiceInput(const NewInvoice& invoice)
{
    if (Result<> advance = CheckAdvance(invoice); !advance)
        return advance;
    if (invoice.Valut)
        if (Result<> checked = CheckLimit(invoice.Valut->Rate, InputLimits::ExchangeRate, "Kurs waluty"); !checked)
            return checked;
    return CheckInvoiceLines(invoice.Lines, invoice.Sources, invoice.Valut ? invoice.Valut->Rate : RateScale);
}

// The contractors, the firm's account and the issuer, which another workstation may have deleted while the invoice
// was made out.
Result<> CheckHeaderReferences(const InvoiceHeader& header)
{
    if (!AllRowsExist("agent", {header.BuyerId, header.ReceiverId}))
        return Refuse(ReceiverDeletedText);
    if (!AllRowsExist("myaccount", {header.AccountId}))
        return Refuse("Konto zostało skasowane");
    if (!AllRowsExist("employer", {header.EmployerId}))
        return Refuse(EmployeeDeletedText);
    return {};
}

// The same for the rates of the lines, which the window may change; their items come with documents that hold them.
Result<> CheckLineReferences(const std::vector<InvoiceRow>& rows)
{
    TDatabaseIdArray rates;
    for (const InvoiceRow& row : rows)
        rates.push_back(row.Side.Terms.VatId);
    if (!AllRowsExist("vat", rates))
        return Refuse("Przynajmniej jedna stawka VAT została skasowana");
    return {};
}

InvoiceHeader InsertHeader(InvoiceHeader header)
{
    OrThrow(CheckDates(header));
    OrThrow(CheckHeaderReferences(header));
    header.Number = NextSeriesNumber(SeriesOf(header));
    header.Id = Insert("insert into invoice set InvoiceType=%d, CorectedId=%d, Number=%d, InvoiceCodeId=%d, Code='%s',"
                       " RegDate=%d, DocDate=%d, VatDate=%d, PayDate=%d, PayStyle=%d, AgentId=%d, PayAgentId=%d,"
                       " AccountId=%d, EmployerId=%d, Info='%s'",
                       header.Type, header.CorectedId, header.Number, header.InvoiceCodeId, header.Code, header.RegDate,
                       header.DocDate, header.VatDate, header.PayDate, header.PayStyle, header.BuyerId,
                       header.ReceiverId, header.AccountId, header.EmployerId, header.Info);
    return header;
}

void InsertLines(TId invoiceId, const TInvoiceList& lines)
{
    const std::vector<InvoiceRow> rows = DifferenceRows(lines);
    OrThrow(CheckLineReferences(rows));
    InsertRows(Sql("invoicecontent (InvoiceId,VocabularyId,VatId,Discount,Price,Count,Value,Brutto,AltName)"), rows,
               [&](const InvoiceRow& row) {
                   const InvoiceSide& side = row.Side;
                   return Sql("%d,%d,%d,%d,%d,%d,%d,%d,'%s'", invoiceId, row.ItemId, side.Terms.VatId,
                              side.Terms.Discount, side.Terms.Price, side.Count, side.Value, side.Gross,
                              side.Terms.AltName);
               });
}

void InsertTexts(TId invoiceId, const TInvoiceStrings& texts)
{
    InsertRows(Sql("invoicetext (InvoiceId,TextType,Info)"), texts,
               [&](const auto& text) { return Sql("%d,%d,'%s'", invoiceId, text.first, text.second); });
}

void InsertLinks(TId invoiceId, const NewInvoice& invoice)
{
    InsertRows(Sql("documentinvoice (InvoiceId,DocumentId)"), invoice.DocumentIds,
               [&](TId documentId) { return Sql("%d,%d", invoiceId, documentId); });
    Execute("update invoice set PrevInvoiceId=%d where Id in (%s)", invoiceId, invoice.AttachedIds);
    if (invoice.Valut) {
        Execute("insert into invoicevalut set InvoiceId=%d, Reprice=%d, Valut='%s'", invoiceId, invoice.Valut->Rate,
                invoice.Valut->Code);
    }
}

Result<> CheckCancellable(const InvoiceHeader& header)
{
    if (header.PrevInvoiceId != 0)
        return Refuse("Faktura już została rozliczona");
    if (Exists("select invoice.Id from invoice join invoicecontent on InvoiceId=invoice.Id"
               " where CorectedId=%d and invoice.Id>%d",
               header.IsCorrection() ? header.CorectedId : header.Id, header.Id))
        return Refuse("Faktury po korektach nie da się anulować");
    if (Exists("select Id from paymentcontent where InvoiceId=%d and Which=0", header.Id))
        return Refuse("Faktura ma powiązania z płatnościami");
    return {};
}

// The counter knows only this year's numbers, and a cancelled correction that was kept still needs its invoice.
bool GiveNumberBack(const InvoiceHeader& header)
{
    return YearOf(header.RegDate) == GetSystemYear() &&
           !Exists("select Id from invoice where CorectedId=%d", header.Id) &&
           ReleaseInvoiceNumber(SeriesOf(header), header.Number);
}

} // namespace

Result<InvoiceHeader> RegisterInvoice(const NewInvoice& invoice)
{
    if (const Result<> checked = CheckInvoiceInput(invoice); !checked)
        return Refuse(checked.error());
    return WriteInvoices([&]() -> Result<InvoiceHeader> {
        OrThrow(AdvanceWorkingDate(invoice.Header.RegDate));
        OrThrow(CheckSymbol(invoice.Header));
        OrThrow(CheckStillOpen(invoice));
        OrThrow(CheckAdvance(invoice));

        const InvoiceHeader header = InsertHeader(invoice.Header);
        InsertLines(header.Id, invoice.Lines);
        InsertTexts(header.Id, invoice.Texts);
        InsertLinks(header.Id, invoice);
        UpdateOrderContentPrices(invoice.Sources, invoice.Valut.value_or(InvoiceValut{}).Rate);
        RefreshCorNeed(header);
        Book(header);
        if (invoice.Fiscalise)
            OrThrow(invoice.Fiscalise(header));
        return header;
    });
}

Result<InvoiceHeader> RegisterInvoiceCorrection(const NewCorrection& correction)
{
    if (const Result<> checked = CheckInvoiceLines(correction.Lines, correction.Sources, std::nullopt); !checked)
        return Refuse(checked.error());
    return WriteInvoices([&]() -> Result<InvoiceHeader> {
        OrThrow(AdvanceWorkingDate(correction.RegDate));
        OrThrow(CheckStartsFromCurrentState(correction));

        const InvoiceHeader header = InsertHeader({
            .Type = GetInvoiceSummary(correction.CorrectedId).value().Type,
            .CorectedId = correction.CorrectedId,
            .RegDate = correction.RegDate,
            .DocDate = correction.DocDate,
            .VatDate = correction.VatDate,
            .Info = correction.Info,
        });
        InsertLines(header.Id, correction.Lines);
        const auto rate = SelectOne<TRate>("select Reprice from invoicevalut where InvoiceId=%d", header.CorectedId);
        UpdateOrderContentPrices(correction.Sources, rate.value_or(RateScale));
        RefreshCorNeed(header);
        Book(header);
        return header;
    });
}

Result<> UpdateInvoiceHeader(const InvoiceHeader& header, const TInvoiceStrings& texts)
{
    return WriteInvoices([&]() -> Result<> {
        OrThrow(CheckDates(header));
        OrThrow(CheckHeaderReferences(header));
        Execute("update invoice set DocDate=%d, VatDate=%d, PayDate=%d, PayStyle=%d, AccountId=%d, EmployerId=%d,"
                " Info=nullif('%s','') where Id=%d",
                header.DocDate, header.VatDate, header.PayDate, header.PayStyle, header.AccountId, header.EmployerId,
                header.Info, header.Id);
        const auto stored = GetInvoiceSummary(header.Id);
        if (!stored || !Exists("select Id from invoicecontent where InvoiceId=%d", header.Id))
            return Refuse(InvoiceCancelledText);
        Execute("delete from invoicetext where InvoiceId=%d", header.Id);
        InsertTexts(header.Id, texts);
        Book(*stored);
        return {};
    });
}

Result<> CancelInvoice(TId id)
{
    return WriteInvoices([&]() -> Result<> {
        const auto header = GetInvoiceSummary(id);
        if (!header)
            return Refuse(InvoiceCancelledText);
        OrThrow(CheckCancellable(*header));

        DeleteInvoiceBookEntry(id);
        Execute("delete from invoicecontent where InvoiceId=%d", id);
        Execute("delete from invoicevalut where InvoiceId=%d", id);
        Execute("delete from documentinvoice where InvoiceId=%d", id);
        Execute("update invoice set PrevInvoiceId=0 where PrevInvoiceId=%d", id);
        if (GiveNumberBack(*header)) {
            Execute("delete from invoicetext where InvoiceId=%d", id);
            Execute("delete from invoice where Id=%d", id);
        } else {
            Execute("update invoice set Info='Anulowano' where Id=%d", id);
        }
        RefreshCorNeed(*header);
        return {};
    });
}
