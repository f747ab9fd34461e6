#include "data/documents/ledger/registration.h"

#include "core/dates.h"
#include "core/definitions/fixed_texts.h"
#include "core/sql/engine.h"
#include "core/sql/sql.h"
#include "data/admin/number_series.h"
#include "data/admin/state.h"
#include "data/documents/document_header.h"
#include "data/documents/document_links.h"
#include "data/documents/ledger/booking.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <span>

namespace {

const QString WrongKindText = QStringLiteral("Niewłaściwy rodzaj dokumentu");
const QString NotCorrectableText = QStringLiteral("Tego dokumentu nie można korygować");
const QString StockValueTooLargeText =
    QStringLiteral("Wartość zapasu indeksu w magazynie przekroczyłaby dopuszczalny zakres");
const QString LaterYearText =
    QStringLiteral("Data rejestracji przypada na późniejszy rok: nowy rok otwiera dopiero bilans otwarcia");

LedgerEntry EntryOf(TDocument document, const KindRule& rule)
{
    for (const LinkTable& link : DocumentLinkTables()) {
        if (!rule.Links(link.Link) || document.*link.Field < 0)
            document.*link.Field = 0;
    }
    if (!rule.Links(DocumentLink::SupplierPaper)) {
        document.Extention.clear();
        document.Valut.clear();
    }
    return {std::move(document), rule};
}

// Its `OrderId` says which order the added lines may join; the correction itself is not linked to it.
LedgerEntry CorrectionEntryOf(const TDocument& correction, const DocumentHeader& corrected, const KindRule& rule)
{
    const TDocument document{
        .DocType = corrected.DocType,
        .StockId = corrected.StockId,
        .RegDate = correction.RegDate,
        .DocDate = correction.DocDate,
        .Info = correction.Info,
        .AgentId = rule.Required.Has(DocumentLink::Agent) ? corrected.AgentId : 0,
        .OrderId = corrected.OrderId,
        .CommisionId = corrected.CommisionId,
        .EmployerId = corrected.EmployerId,
        .ReferenceId = corrected.Id,
        .Lines = correction.Lines,
    };
    return {document, rule, true};
}

// A date in a later year would skip the year change, with its closing and opening documents and its new numbers.
Result<> SettleDates(TDocument& document, TDay workingDate)
{
    if (document.RegDate == 0)
        document.RegDate = workingDate;
    if (document.DocDate == 0)
        document.DocDate = workingDate;
    if (document.RegDate < workingDate)
        return Refuse(SystemDateChangedText);
    if (YearOf(document.RegDate) != YearOf(workingDate))
        return Refuse(LaterYearText);
    return CheckRecordDay(document.DocDate, DocumentDateCaption);
}

// What the document links to must still exist: each select must give a row, or the registration is refused with its
// text. In the order in which they are told.
struct LinkCheck {
    LedgerCheck Check;
    QString Refusal;
};

std::vector<LinkCheck> LinkChecksOf(const LedgerEntry& entry)
{
    const TDocument& document = entry.Document;
    std::vector<LinkCheck> checks{
        {{"stock", Sql("select 1 from stock where Id=%d", document.StockId)}, StockDeletedText}};
    const bool isSale = entry.Rule.Effect == OrderEffect::Sale;
    for (const LinkTable& link : DocumentLinkTables()) {
        const bool required = entry.Rule.Required.Has(link.Link);
        if ((!required && document.*link.Field == 0) || !link.Target)
            continue;
        const bool isAgent = required && link.Link == DocumentLink::Agent;
        checks.push_back(
            {{link.Target, Sql("select 1 from %s where Id=%d", Sql::Trusted(link.Target), document.*link.Field)},
             isAgent ? (isSale ? ReceiverDeletedText : SupplierDeletedText) : *link.TargetGone});
    }
    if (document.OrderId != 0) {
        const char* orders = isSale ? "ordercard" : "exordercard";
        checks.push_back({{orders, Sql("select 1 from %s where Id=%d and AgentId=%d", Sql::Trusted(orders),
                                       document.OrderId, document.AgentId)},
                          OrderDeletedText});
    }
    return checks;
}

Result<> CheckLinks(const std::vector<LinkCheck>& checks)
{
    for (const LinkCheck& check : checks) {
        if (!Exists(check.Check.Select))
            return Refuse(check.Refusal);
    }
    return {};
}

// Every sum over an item's lots must still fit 64 bits, though each lot may. Only goods brought in can raise it. The
// booking's lots replace those that the facts read; an emptied lot is deleted.
bool StockValuesFit(const LedgerFacts& facts, const Booking& booking)
{
    if (std::ranges::none_of(booking.Rows, [](const FlowRow& row) { return row.Kind == FlowRowKind::CreatedPortion; }))
        return true;
    std::map<TId, const StockLot*> changed;
    for (const StockLot& lot : booking.Lots)
        changed[lot.Id] = &lot;
    std::map<std::pair<TId, TId>, Wide> values;
    for (const auto& [id, lot] : changed) {
        const std::pair key{lot->ItemId, lot->StockId};
        auto [value, first] = values.try_emplace(key, 0);
        if (first) {
            const auto known = facts.StockValues.find(key);
            value->second = known == facts.StockValues.end() ? 0 : known->second;
        }
        if (lot->Count > 0)
            value->second += StockValue(lot->Count, lot->Price);
        if (const auto before = facts.Lots.find(id); before != facts.Lots.end())
            value->second -= StockValue(before->second.Count, before->second.Price);
    }
    return std::ranges::all_of(values,
                               [](const auto& value) { return value.second <= std::numeric_limits<qint64>::max(); });
}

void WriteHeader(const TDocument& document, TId id, bool isCorrection, qint64 number)
{
    InsertDocumentRow({id, document.DocType, isCorrection, document.StockId, number, document.RegDate, document.DocDate,
                       document.Info});
    for (const LinkTable& link : DocumentLinkTables()) {
        if (document.*link.Field != 0 && !(isCorrection && link.Link == DocumentLink::Order))
            SetDocumentLink(link.Link, id, document.*link.Field);
    }
    if (!document.Extention.isEmpty())
        SetDocumentExtention(id, document.Extention);
    if (!document.Valut.isEmpty())
        Execute("insert into documentvalut set DocumentId=%d, Valut='%s', Reprice=%d", id, document.Valut,
                document.Reprice);
}

RegisteredDocument WriteHeaders(const LedgerEntry& entry, TId id)
{
    const TDocument& document = entry.Document;
    const qint64 number = NextDocumentNumber(entry.IsCorrection ? CorrectionDocType : document.DocType);
    WriteHeader(document, id, entry.IsCorrection, number);
    if (entry.Rule.Lines != LineRule::Transfer)
        return {id};

    TDocument arrival = document;
    arrival.DocType = TDocType::MMPlus;
    std::swap(arrival.StockId, arrival.TargetStockId);
    WriteHeader(arrival, id + 1, false, number);
    return {id, id + 1};
}

Result<RegisteredDocument> Register(LedgerEntry entry)
{
    const std::vector<LinkCheck> links = entry.IsCorrection ? std::vector<LinkCheck>{} : LinkChecksOf(entry);
    std::erase_if(entry.Document.Lines, [](const TFlowItem& line) { return line.Count == 0; });
    if (entry.Document.Lines.empty()) {
        OrThrow(SettleDates(entry.Document, GetSystemDate()));
        OrThrow(CheckLinks(links));
        return Refuse(NoLinesText);
    }

    std::vector<LedgerCheck> linkChecks;
    for (const LinkCheck& link : links)
        linkChecks.push_back(link.Check);
    // The facts read none of the dates, and their first select brings the state rows that the working date is in.
    const LedgerFacts facts = LoadLedgerFacts(entry, linkChecks);
    const TDay workingDate = GetSystemDate();
    OrThrow(SettleDates(entry.Document, workingDate));
    for (std::size_t link = 0; link < links.size(); ++link) {
        if (!facts.Found[link])
            return Refuse(links[link].Refusal);
    }
    const Booking booking = OrThrow(BookEntry(entry, facts));
    if (!StockValuesFit(facts, booking))
        return Refuse(StockValueTooLargeText);

    // The writes go in one round trip, which also carries the commit when nothing follows them in the transaction; a
    // read among them sends those before it.
    GatheredWrites writes(Engine());
    if (entry.Document.RegDate > workingDate)
        SetSystemDate(entry.Document.RegDate);
    RegisteredDocument registered = WriteHeaders(entry, facts.FreeIds.Document);
    WriteBooking(entry, facts, booking);
    writes.SendWithNext();
    registered.Served.assign(booking.Served.begin(), booking.Served.end());
    return registered;
}

// What every registration names: the ledger's own tables, the items, the stocktaking, and the reservations that may
// wait for the goods, with the customer orders whose lines a reservation for stock counts.
// clang-format off
constexpr const char* EveryRegistrationTables[] = {
    "state", "document", "flow", "content", "detail", "edge", "remanent", "stock", "part",
    "vocabulary4 D", "vocabulary3 C", "vocabulary2 B", "vocabulary1 A", "unit U",
    "reservationwait", "ordercard", "orderrequest", "agent"};
// clang-format on
constexpr const char* PurchaseTables[] = {"exordercard", "exorderrequest", "exordercontent", "recount"};
constexpr const char* SaleTables[] = {"ordercontent"};
constexpr const char* CardTables[] = {"commision", "commisionrequest", "commisioncontent"};
constexpr const char* SupplierPaperTables[] = {"documentextention", "documentvalut"};

// The tables that registering a document of the kind names, each once. Returns read the rows that they undo, and
// receipts from production the order's costs, across most of the ledger: they take the whole list, as corrections do.
Sql RegistrationTablesOf(const KindRule& rule)
{
    if (rule.Lines == LineRule::Return || rule.Effect == OrderEffect::Output)
        return LedgerTables();
    QByteArrayList tables;
    const auto add = [&](std::span<const char* const> more) {
        for (const char* table : more) {
            if (!tables.contains(table))
                tables.push_back(table);
        }
    };
    add(EveryRegistrationTables);
    for (const LinkTable& link : DocumentLinkTables()) {
        if (rule.Links(link.Link))
            add(std::array{link.Table, link.Target ? link.Target : link.Table});
    }
    if (rule.Links(DocumentLink::SupplierPaper))
        add(SupplierPaperTables);
    if (rule.Effect == OrderEffect::Purchase)
        add(PurchaseTables);
    if (rule.Effect == OrderEffect::Sale)
        add(SaleTables);
    if (rule.Effect == OrderEffect::CardIssue || rule.Effect == OrderEffect::CardReturn ||
        rule.Effect == OrderEffect::CardWaste)
        add(CardTables);
    return Sql::Trusted(QString::fromLatin1(tables.join(" write,") + " write"));
}

// Made once for every kind, before any workstation's thread asks.
const Sql& RegistrationTables(TDocType docType)
{
    static const Sql all = LedgerTables();
    static const std::map<TDocType, Sql> lists = [] {
        std::map<TDocType, Sql> lists;
        for (int kind = 0; kind <= static_cast<int>(TDocType::BO); ++kind) {
            if (const KindRule* rule = FindKindRule(static_cast<TDocType>(kind)))
                lists.emplace(static_cast<TDocType>(kind), RegistrationTablesOf(*rule));
        }
        return lists;
    }();
    const auto found = lists.find(docType);
    return found == lists.end() ? all : found->second;
}

} // namespace

Sql LedgerTables()
{
    static const Sql tables(
        "state write,document write,flow write,content write,detail write,edge write,remanent write,"
        "documentagent write,documentcommision write,documentdefect write,documentemployer write,"
        "documentextention write,documentorder write,documentreference write,documentstock write,"
        "documentvalut write,documentwaste write,reservationwait write,"
        "ordercard write,orderrequest write,ordercontent write,exorderrequest write,exordercontent write,"
        "commision write,commisionrequest write,commisioncontent write,invoice write,"
        "vocabulary4 D write,vocabulary3 C write,vocabulary2 B write,vocabulary1 A write,unit U write,"
        "static write,stock write,agent write,employer write,defect write,waste write,part write,unit write,"
        "recount write,exordercard write,operationout write,operationflow write,engine write,documentinvoice "
        "write,invoicecontent write,oprrepeat write");
    return tables;
}

Result<RegisteredDocument> RegisterDocument(const TDocument& document, TDocTypes kinds)
{
    return LockedWrite(RegistrationTables(document.DocType), [&]() -> Result<RegisteredDocument> {
        const KindRule* rule = FindKindRule(document.DocType);
        if (!rule || !kinds.Has(document.DocType))
            return Refuse(WrongKindText);
        return Register(EntryOf(document, *rule));
    });
}

Result<RegisteredDocument> RegisterCorrection(const TDocument& correction, TDocTypes kinds)
{
    return LockedWrite(LedgerTables(), [&]() -> Result<RegisteredDocument> {
        const std::optional<DocumentHeader> corrected = GetDocumentHeader(correction.ReferenceId);
        const KindRule* rule = corrected ? FindKindRule(corrected->DocType) : nullptr;
        if (!rule || corrected->Corect || !kinds.Has(corrected->DocType) ||
            !DocInfoTable[corrected->DocType].Correctable)
            return Refuse(NotCorrectableText);
        return Register(CorrectionEntryOf(correction, *corrected, *rule));
    });
}

Result<TId> RegisterLabour(const TDocument& header, const std::function<Result<>(TId documentId)>& writeLines)
{
    return LockedWrite(LedgerTables(), [&]() -> Result<TId> {
        const TDay workingDate = GetSystemDate();
        TDocument document = header;
        const bool isCorrection = document.ReferenceId != 0;
        if (isCorrection) {
            const std::optional<DocumentHeader> corrected = GetDocumentHeader(document.ReferenceId);
            if (!corrected || corrected->Corect || corrected->DocType != document.DocType)
                return Refuse(NotCorrectableText);
            document.StockId = corrected->StockId;
            document.CommisionId = corrected->CommisionId;
        }
        OrThrow(SettleDates(document, workingDate));
        if (!Exists("select 1 from stock where Id=%d", document.StockId))
            return Refuse(StockDeletedText);
        OrThrow(CheckLinkTarget(LinkTableOf(DocumentLink::Commision), document.CommisionId));

        if (document.RegDate > workingDate)
            SetSystemDate(document.RegDate);
        const TId id =
            InsertDocumentRow({.DocType = document.DocType,
                               .Corect = isCorrection,
                               .StockId = document.StockId,
                               .Number = NextDocumentNumber(isCorrection ? CorrectionDocType : document.DocType),
                               .RegDate = document.RegDate,
                               .DocDate = document.DocDate,
                               .Info = document.Info});
        SetDocumentLink(DocumentLink::Commision, id, document.CommisionId);
        if (isCorrection)
            SetDocumentLink(DocumentLink::Reference, id, document.ReferenceId);
        OrThrow(writeLines(id));
        return id;
    });
}
