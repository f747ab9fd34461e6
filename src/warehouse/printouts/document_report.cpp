#include "warehouse/printouts/document_report.h"

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql/one_moment.h"
#include "data/dictionaries/contractors.h"
#include "data/dictionaries/employees.h"
#include "data/dictionaries/warehouses.h"
#include "data/documents/document_header.h"
#include "data/documents/document_lines.h"
#include "data/production/production_orders.h"
#include "report/code39.h"
#include "report/list_table.h"
#include "report/print_composite.h"
#include "warehouse/frame/line_columns.h"
#include "warehouse/printouts/printout_queries.h"
#include "warehouse/printouts/stock_alarm.h"

using namespace Rpt;

namespace {

using TitleRows = EnumSet<DocumentTitleRow>;

struct PrintedDocument : DocumentHeader {
    QString Author;
    std::vector<Field> TitleFields;
    bool HasContractor = false;
    bool WithOrderBarCode = false;
    FurtherUnits OtherUnits;

    bool IsIssue() const { return DocInfoTable[DocType].Direction == TDirection::Out; }

    void AddField(const QString& label, const QString& value, const QString& detail = {})
    {
        if (!value.isEmpty())
            TitleFields.push_back({label, Stack{Text(value).Bold(), Text(detail).If(!detail.isEmpty())}});
    }
};

void AddContractor(PrintedDocument& document, TId agentId)
{
    const std::optional<Agent> agent = LoadAgent(agentId);
    if (!agent)
        return;
    document.HasContractor = true;
    document.AddField("Kontrahent: ", agent->Code + " (" + agent->Name + ')');
    document.AddField("Adres", agent->Adress.simplified());
}

void AddCommision(PrintedDocument& document, TitleRows rows)
{
    const std::optional<CommisionInfo> order = GetCommisionInfo(document.CommisionId);
    if (!order)
        return;
    const ItemLabel& product = order->Product;
    QString description = product.Name;
    if (rows.Has(DocumentTitleRow::OrderedCount))
        description += ", " + FormatDecimal3(order->Count) + ' ' + product.UnitCode;

    document.AddField("Zlecenie: ", order->Number.Text(), product.Id == 0 ? "(nie na wyrób)" : QString());
    document.AddField("Indeks: ", product.Code, description);
    if (rows.Has(DocumentTitleRow::Subcontractor))
        AddContractor(document, order->AgentId);
}

void AddTitleFields(PrintedDocument& document, TitleRows rows)
{
    using Row = DocumentTitleRow;
    if (rows.Has(Row::Commision))
        AddCommision(document, rows);
    if (rows.Has(Row::Contractor))
        AddContractor(document, document.AgentId);
    if (rows.Has(Row::Order))
        document.AddField("Zamówienie: ", GetDocumentOrderNumber(document));
    if (rows.Has(Row::SupplierPaper)) {
        document.AddField("Dokument dostawcy: ", document.Extention);
        if (!document.Valut.isEmpty())
            document.AddField("Waluta: ", document.Valut + ", kurs " + FormatDecimal6(document.Reprice));
    }
    const bool bracketed = rows.Has(Row::BracketedEmployee);
    if (const auto employee =
            rows.Has(Row::Employee) || bracketed ? GetEmployerCodeName(document.EmployerId) : std::nullopt)
        document.AddField("Pracownik: ", bracketed ? '(' + employee->Code + ") " + employee->Name
                                                   : employee->Code + " (" + employee->Name + ')');
    if (const auto stock = rows.Has(Row::OtherStock) ? GetStock(document.TargetStockId) : std::nullopt)
        document.AddField(document.IsIssue() ? "Do: " : "Z: ", stock->Code);
    if (rows.Has(Row::Sources))
        document.AddField("Do dokumentu: ", LoadSourceNumbers(document).join(", "));
}

PrintedDocument LoadDocument(TId id, const DocumentPrintout& printout)
{
    const std::optional<DocumentHeader> header = GetDocumentHeader(id);
    if (!header)
        throw Error("Dokument nie istnieje");
    PrintedDocument document{*header};
    document.Author = GetDocumentAuthor(id);
    document.Lines = LoadDocumentFlowList({id}, TFlowMode::Registered);
    if (printout.Extras.Has(DocumentExtra::OtherUnits))
        document.OtherUnits = LoadFurtherUnits(ItemIdsOf(document.Lines));
    AddTitleFields(document, printout.Rows);
    document.WithOrderBarCode = printout.Extras.Has(DocumentExtra::OrderBarCode) && document.CommisionId != 0;
    return document;
}

// The document, and the other half of a transfer, with everything printed of them, of one moment: a header changed
// meanwhile is printed as it was, never one half as it was beside the other as it became.
std::vector<PrintedDocument> LoadDocuments(TId id, const DocumentPrintout& printout)
{
    return ReadAtOneMoment([&] {
        std::vector<PrintedDocument> documents{LoadDocument(id, printout)};
        if (const TId partnerId = printout.Extras.Has(DocumentExtra::OtherHalf) ? GetTransferPartner(id) : 0)
            documents.push_back(LoadDocument(partnerId, printout));
        return documents;
    });
}

Table LinesTable(const TFlowList& lines, bool priced, const FurtherUnits& otherUnits = {})
{
    const auto unitsBelow = [&otherUnits](const TFlowItem& line) {
        QStringList codes;
        for (const CountingUnit& unit : otherUnits.value(line.VocabularyId))
            codes << unit.Code;
        return codes;
    };
    const auto countsBelow = [&otherUnits](const TFlowItem& line) {
        QStringList counts;
        for (const CountingUnit& unit : otherUnits.value(line.VocabularyId))
            counts << FormatDecimal3(FromBaseQuantity(line.Count, unit.Factors));
        return counts;
    };
    return ListTable(LineColumns({.Numbered = true,
                                  .PricesShown = [priced] { return priced; },
                                  .UnitsBelow = unitsBelow,
                                  .CountsBelow = countsBelow}),
                     lines);
}

Block SignaturesOf(const PrintedDocument& document, DocumentSigners signers)
{
    constexpr double CaptionPoints = 10;
    const QString blank = " ........................";
    const QString author = signers == DocumentSigners::Unnamed ? QString() : document.Author;
    const auto byHand = [&](const QString& above) {
        return Signature{.Caption = "Podpis", .Above = above + blank, .CaptionPoints = CaptionPoints};
    };
    // The author's name, printed, stands for the author's signature.
    std::vector<Signature> signatures{
        author.isEmpty() ? byHand("Wystawił dnia")
                         : Signature{.Caption = {}, .Name = author, .Above = "Wystawił dnia" + blank, .Lined = false}};
    if (signers == DocumentSigners::Handover) {
        signatures.push_back(byHand(document.IsIssue() ? "Wydał dnia" : "Dostarczył dnia"));
        signatures.push_back(byHand(document.IsIssue() ? "Odebrał dnia" : "Przyjął dnia"));
    }
    return Stack({Text("Podstawa" + blank + blank.trimmed().repeated(3)).Size(8), Signatures(signatures)}, 4);
}

// Says under the number what the paper is.
QString KindLine(const PrintedDocument& document)
{
    const QString& name = DocInfoTable[document.DocType].Name;
    return document.Corect ? "Korekta: " + name.toLower() : name;
}

// A report without prices is for someone outside the firm, and so goes under the letterhead. A document keeps 15 mm
// below its footer.
Report DocumentReport(const PrintedDocument& document, const QString& number, DocumentSigners signers, bool priced)
{
    constexpr double BottomMargin = 15;
    const Fields dates{{"Data rejestracji: ", Text(FormatDate(document.RegDate)).Bold()},
                       {"Data dokumentu: ", Text(FormatDate(document.DocDate)).Bold()}};
    Report report(number, {.BottomMargin = BottomMargin, .SkipEmpty = true, .External = !priced});
    report.Add(Letterhead().If(!priced))
        .Add(DocumentTitle("Dokument: " + number, dates.Color(TPrintColor::DatesAndPlaces),
                           Text(KindLine(document)).Center(), true))
        .Add(Beside{Fields(document.TitleFields), OrderBarCode(document.CommisionId).If(document.WithOrderBarCode)}.If(
            !document.TitleFields.empty()))
        .Add(LinesTable(document.Lines, priced, document.OtherUnits))
        .Add(Stack({Remarks(document.Info), Gap(1), SignaturesOf(document, signers)}, 2));
    return report;
}

Report TAPrintMMWZ(const PrintedDocument& document)
{
    const QString number = (document.IsIssue() ? "WZ/" : "PZ/") + document.NumberText();
    return DocumentReport(document, number, DocumentSigners::Handover, false);
}

} // namespace

void DocumentPrintout::operator()(TId id) const
{
    TAPrintComposite composite;
    TAPrintEdge alarms;
    for (const PrintedDocument& document : LoadDocuments(id, *this)) {
        if (Extras.Has(DocumentExtra::ReceiverCopy))
            composite.AddReport(DocumentReport(document, document.NumberText(), Signers, false));
        composite.AddReport(DocumentReport(document, document.NumberText(), Signers, true));
        if (Extras.Has(DocumentExtra::DeliveryNote) && document.HasContractor)
            composite.AddReport(TAPrintMMWZ(document));
        for (const TFlowItem& line : document.Lines)
            alarms.AddItem(document.StockId, line.VocabularyId);
    }
    if (Extras.Has(DocumentExtra::StockAlarm)) {
        alarms.CheckStates();
        alarms.Notify();
        composite.AddReport(alarms.MakeReport());
    }
    composite.Preview();
}

void PrintTransferAsWZPZ(TId id)
{
    TAPrintComposite composite;
    for (const PrintedDocument& half :
         LoadDocuments(id, {.Rows = DocumentTitleRow::OtherStock, .Extras = DocumentExtra::OtherHalf}))
        composite.AddReport(TAPrintMMWZ(half));
    composite.Preview();
}

void PrintDocumentGroup(const DocumentGroup& group)
{
    std::vector<Field> filters;
    for (const auto& [label, value] : group.Filters)
        filters.push_back({label, Text(value).If(!value.isEmpty())});
    Report report = TableReport(group.Title, filters, LinesTable(group.Lines, true), {.SkipEmpty = true});
    report.Add(Fields{{"Dokumenty: ", group.Numbers.join(", ")}}.Size(8));
    Preview(std::move(report));
}
