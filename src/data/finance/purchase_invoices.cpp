#include "data/finance/purchase_invoices.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/definitions/kinds.h"
#include "core/input_limits.h"
#include "core/sql/bulk.h"
#include "core/sql/one_moment.h"
#include "data/documents/document_number.h"
#include "data/finance/book_entries.h"

#include <algorithm>

namespace {

// Every table that registering or deleting an invoice touches, its ledger entry included.
constexpr char InvoiceLocks[] = "valut write, agent write, exinvoice write, exinvoicecontent write,"
                                " documentexinvoice write, paymentcontent write, bookcontent write, bookevent write,"
                                " state write, exinvoicecode write, vat write, accountplan write, commision write";

constexpr TDocType CoveredTypes[] = {TDocType::PZ, TDocType::ZU, TDocType::WZZ};
constexpr int DaysBefore = 38;
constexpr int DaysAfter = 20;

TInvoiceExList LoadInvoiceExList(TId invoiceId)
{
    TInvoiceExList lines;
    for (auto [id, side] : SelectAll<TId, InvoiceExSide>(
             "select I.Id,I.CodeId,I.AccountId,I.CommisionId,I.R,I.Netto,I.PayVat,I.BackVat,I.VatId,V.Percent,V.Code,"
             "C.Code,I.Info,I.Kind,I.BookPos from exinvoicecontent I left join vat V on V.Id=I.VatId"
             " left join exinvoicecode C on C.Id=I.CodeId where I.ExInvoiceId=%d order by I.Id",
             invoiceId))
        lines.push_back({.Id = id, .Was = side, .ToBe = side});
    return lines;
}

// Whether every id of the column that the written lines give is still there.
bool AllExist(const TInvoiceExList& lines, TId InvoiceExSide::*column, const char* table)
{
    TDatabaseIdArray ids;
    for (const TInvoiceExData& line : lines) {
        const bool written =
            line.ToBe.Netto != 0 && (column == &InvoiceExSide::CodeId || column == &InvoiceExSide::VatId ||
                                     line.ToBe.Kind == TPurchaseKind::Other);
        if (written)
            ids.push_back(line.ToBe.*column);
    }
    return AllRowsExist(table, ids);
}

// The register symbols, rates, accounts and production orders of the lines, which other workstations may have deleted
// while the invoice was being entered; a deleted account is taken off stored lines too, which then need another.
Result<> CheckLineReferences(const TInvoiceExList& lines)
{
    if (!AllExist(lines, &InvoiceExSide::CodeId, "exinvoicecode"))
        return Refuse("Przynajmniej jeden symbol rejestru został skasowany");
    if (!AllExist(lines, &InvoiceExSide::VatId, "vat"))
        return Refuse("Przynajmniej jedna stawka VAT została skasowana");
    if (!AllExist(lines, &InvoiceExSide::AccountId, "accountplan"))
        return Refuse("Przynajmniej jedno konto zostało skasowane");
    if (!AllExist(lines, &InvoiceExSide::CommisionId, "commision"))
        return Refuse("Przynajmniej jedno zlecenie zostało skasowane");
    return {};
}

Result<> CheckInvoice(const InvoiceEx& invoice)
{
    if (!Exists("select Id from valut where Id=%d", invoice.ValutId))
        return Refuse("Podana valuta nie istnieje");
    if (!Exists("select Id from agent where Id=%d", invoice.AgentId))
        return Refuse("Podany kontrahent nie istnieje");
    const int year = YearOf(invoice.RegDate);
    if (Exists("select Id from exinvoice where AgentId=%d and Code='%s' and RegDate between %d and %d and Id<>%d",
               invoice.AgentId, invoice.Code, FirstDayOfYear(year), LastDayOfYear(year), invoice.Id))
        return Refuse("Dokument o podanym kodzie już istnieje");
    if (Exists("select DocumentId from documentexinvoice where DocumentId in (%s) and InvoiceId<>%d",
               invoice.DocumentIds, invoice.Id))
        return Refuse("Dokument już jest użyty na innej fakturze");
    for (const TDay day : {invoice.RegDate, invoice.VatDate, invoice.IncDate, invoice.PayDate})
        OrThrow(CheckRecordDay(day, "Data faktury"));
    return CheckLineReferences(invoice.Lines);
}

// What the invoice's window and its line editor let through, whoever writes the invoice.
Result<> CheckInvoiceInput(const InvoiceEx& invoice)
{
    const InputLimit& amount = invoice.Cor ? InputLimits::SignedAmount : InputLimits::Amount;
    const InputLimit& vat = invoice.Cor ? InputLimits::SignedSmallAmount : InputLimits::SmallAmount;
    if (Result<> checked = FirstRefusal({CheckLimit(invoice.Reprice, InputLimits::ExchangeRate, "Kurs waluty"),
                                         CheckLimit(invoice.Brutto, amount, "Do zapłaty"),
                                         CheckLimit(invoice.PayPart, amount, "Zapłacono")});
        !checked)
        return checked;
    for (const TInvoiceExData& line : invoice.Lines)
        if (Result<> checked = FirstRefusal({CheckLimit(line.ToBe.Netto, amount, "Netto"),
                                             CheckLimit(line.ToBe.PayVat, vat, "VAT naliczony"),
                                             CheckLimit(line.ToBe.BackVat, vat, "VAT do odliczenia")});
            !checked)
            return checked;
    if (HoldsNothing(invoice))
        return Refuse(NoLinesText);
    return {};
}

Sql LineValues(const InvoiceExSide& line)
{
    return Sql("CodeId=%d, R=%d, VatId=%d, Netto=%d, PayVat=%d, BackVat=%d, BookPos=%d, Kind=%d, AccountId=%d,"
               " CommisionId=%d, Info='%s'",
               line.CodeId, line.R, line.VatId, line.Netto, line.PayVat, line.BackVat, line.BookPos, line.Kind,
               line.Kind == TPurchaseKind::Other ? line.AccountId : 0,
               line.Kind == TPurchaseKind::Other ? line.CommisionId : 0, line.Info);
}

void WriteLines(TId invoiceId, const TInvoiceExList& lines)
{
    for (const TInvoiceExData& line : lines) {
        if (line.ToBe.Netto == 0) {
            if (line.Id > 0)
                Execute("delete from exinvoicecontent where Id=%d and ExInvoiceId=%d", line.Id, invoiceId);
        } else if (line.Id > 0) {
            Execute("update exinvoicecontent set %s where Id=%d and ExInvoiceId=%d", LineValues(line.ToBe), line.Id,
                    invoiceId);
        } else {
            Insert("insert into exinvoicecontent set ExInvoiceId=%d, %s", invoiceId, LineValues(line.ToBe));
        }
    }
}

void WriteDocuments(TId invoiceId, const TDatabaseIdArray& documentIds)
{
    Execute("delete from documentexinvoice where InvoiceId=%d", invoiceId);
    InsertRows(Sql("documentexinvoice (DocumentId,InvoiceId)"), documentIds,
               [invoiceId](TId documentId) { return Sql("%d,%d", documentId, invoiceId); });
}

Sql HeaderValues(const InvoiceEx& invoice)
{
    return Sql("RegDate=%d, VatDate=%d, IncDate=%d, PayDate=%d, AgentId=%d, ValutId=%d, Reprice=%d, Brutto=%d,"
               " PayPart=%d, Cor=%d, Code='%s', Info='%s'",
               invoice.RegDate, invoice.VatDate, invoice.IncDate, invoice.PayDate, invoice.AgentId, invoice.ValutId,
               invoice.Reprice, invoice.Brutto, invoice.PayPart, invoice.Cor, invoice.Code, invoice.Info);
}

void WriteRest(TId id, const InvoiceEx& invoice)
{
    WriteLines(id, invoice.Lines);
    WriteDocuments(id, invoice.DocumentIds);
    SetExInvoiceBookEntry({.InvoiceId = id,
                           .AgentId = invoice.AgentId,
                           .BookEventId = invoice.BookEventId,
                           .Code = invoice.Code,
                           .DocDate = invoice.RegDate});
}

} // namespace

const Dictionary<ExInvoiceCode> ExInvoiceCodeDictionary(
    {
        .Table = "exinvoicecode",
        .CodeTaken = "Takie kod już istnieje",
        .Gone = "Kod został skasowany",
        .InUse = "Ten kod jest użyty",
        .UsedBy = {{"exinvoicecontent", "CodeId"}},
    },
    {
        {"Code", &ExInvoiceCode::Code, ColumnRole::Key},
        {"Info", &ExInvoiceCode::Info},
    });

Result<TId> InsertExInvoiceCode(const ExInvoiceCode& code)
{
    return ExInvoiceCodeDictionary.Insert(code);
}

Result<> UpdateExInvoiceCode(const ExInvoiceCode& code)
{
    return ExInvoiceCodeDictionary.Update(code);
}

Result<> DeleteExInvoiceCode(TId id)
{
    return ExInvoiceCodeDictionary.Delete(id);
}

std::optional<ExInvoiceCode> GetExInvoiceCode(TId id)
{
    return ExInvoiceCodeDictionary.Get(id);
}

std::vector<ExInvoiceCode> LoadExInvoiceCodeList()
{
    return ExInvoiceCodeDictionary.List();
}

LookupList LoadExInvoiceCodeLookup()
{
    return ExInvoiceCodeDictionary.Lookup({}, "Info");
}

std::optional<InvoiceEx> GetInvoiceEx(TId id)
{
    const OneMoment moment(OneMoment::Reads::Alone);
    auto invoice = SelectOne<InvoiceEx>("select Id,Cor,AgentId,Code,RegDate,VatDate,IncDate,PayDate,ValutId,Reprice,"
                                        "Brutto,PayPart,Info from exinvoice where Id=%d",
                                        id);
    if (!invoice)
        return std::nullopt;
    invoice->Lines = LoadInvoiceExList(id);
    invoice->DocumentIds = SelectAll<TId>("select DocumentId from documentexinvoice where InvoiceId=%d order by "
                                          "DocumentId",
                                          id);
    return invoice;
}

bool HoldsNothing(const InvoiceEx& invoice)
{
    return invoice.Brutto == 0 &&
           std::ranges::none_of(invoice.Lines, [](const TInvoiceExData& line) { return line.ToBe.Netto != 0; });
}

Result<TId> InsertInvoiceEx(const InvoiceEx& invoice)
{
    if (const Result<> checked = CheckInvoiceInput(invoice); !checked)
        return Refuse(checked.error());
    return LockedWrite(InvoiceLocks, [&]() -> Result<TId> {
        InvoiceEx probe = invoice;
        probe.Id = 0;
        OrThrow(CheckInvoice(probe));
        const TId id = Insert("insert into exinvoice set %s", HeaderValues(invoice));
        WriteRest(id, invoice);
        return id;
    });
}

Result<> UpdateInvoiceEx(const InvoiceEx& invoice)
{
    if (const Result<> checked = CheckInvoiceInput(invoice); !checked)
        return checked;
    return LockedWrite(InvoiceLocks, [&]() -> Result<> {
        if (!Exists("select Id from exinvoice where Id=%d", invoice.Id))
            return Refuse("Faktura została skasowana");
        OrThrow(CheckInvoice(invoice));
        Execute("update exinvoice set %s where Id=%d", HeaderValues(invoice), invoice.Id);
        WriteRest(invoice.Id, invoice);
        return {};
    });
}

Result<> DeleteInvoiceEx(TId id)
{
    return LockedWrite(InvoiceLocks, [&]() -> Result<> {
        if (Exists("select Id from paymentcontent where Which=1 and InvoiceId=%d", id))
            return Refuse("Faktura ma powiązania z płatnościami");
        DeleteExInvoiceBookEntry(id);
        Execute("delete from documentexinvoice where InvoiceId=%d", id);
        Execute("delete from exinvoicecontent where ExInvoiceId=%d", id);
        Execute("delete from exinvoice where Id=%d", id);
        return {};
    });
}

std::vector<InvoiceExDocument> LoadInvoiceExDocumentCandidates(TId agentId, TId invoiceId, TDay docDate)
{
    std::vector<InvoiceExDocument> documents;
    for (const auto& [id, corect, type, number, stockCode, regDate, documentDate] :
         SelectAll<TId, bool, TDocType, qint64, QString, TDay, TDay>(
             "select D.Id,D.Corect,D.DocType,D.Number,S.Code,D.RegDate,D.DocDate from documentagent A,document D"
             " left join documentexinvoice I on I.DocumentId=D.Id"
             " left join flow F on F.DocumentId=D.Id and F.Count<>0 left join stock S on S.Id=D.StockId"
             " where A.AgentId=%d and D.Id=A.DocumentId and D.DocType in (%s)"
             " and (I.InvoiceId=%d or (D.RegDate between %d and %d and I.InvoiceId is null))"
             " group by D.Id having sum(F.Count)<>0 order by D.Id",
             agentId, CoveredTypes, invoiceId, docDate - DaysBefore, docDate + DaysAfter))
        documents.push_back({.Id = id,
                             .DocType = type,
                             .Number = FormatDocumentNumber(corect, type, number, stockCode),
                             .RegDate = regDate,
                             .DocDate = documentDate});
    return documents;
}

TMoney GetInvoiceExDocumentsValue(const TDatabaseIdArray& documentIds)
{
    return SelectValue<TMoney>("select sum(if(D.DocType=%d,-1,1)*floor(0.001*F.Count*F.Price+0.5)) from document D,"
                               "flow F where D.Id in (%s) and F.DocumentId=D.Id",
                               TDocType::WZZ, documentIds);
}
