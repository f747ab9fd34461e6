#include "analysis/stock/journal_printouts.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/parameter_dialog.h"
#include "core/numbers.h"
#include "data/finance/account_plan.h"
#include "data/finance/account_tree.h"
#include "report/print_composite.h"

#include <unordered_map>

namespace {

using namespace Rpt;

std::vector<Field> JournalFilters(const JournalFilter& filter)
{
    return {{"Za okres: ", PeriodText(filter.From, filter.To)}, {"Dla magazynu: ", StockText(filter.StockId)}};
}

std::vector<Field> KindFilters(const JournalFilter& filter, const JournalKinds& kinds)
{
    std::vector<Field> fields = JournalFilters(filter);
    fields.push_back({"Dla: ", kinds.Text});
    return fields;
}

void AddTotal(Table& table, int labelColumns, TMoney total)
{
    table.AddSummary({Text("Razem:").Right().Span(labelColumns), total}, {.Bold = true});
}

Table DocumentTable()
{
    return Table{TextColumn("Treść dokumentu"), CodeColumn("Dokument"), DateColumn("Data"), PriceColumn("Wartość")};
}

// The deviation and material journals: a row per line.
Table LineTable(const std::vector<JournalLine>& lines, bool withCount)
{
    Table table{TextColumn("Treść dokumentu"), CodeColumn("Dokument"), DateColumn("Data"),
                CodeColumn("Indeks"),          ShortColumn("Jm"),      QuantityColumn("Ilość").If(withCount),
                PriceColumn("Wartość")};
    TMoney total = 0;
    for (const JournalLine& line : lines) {
        table.Add({line.Document.Info, line.Document.Number, line.Document.RegDate, line.ItemCode, line.UnitCode,
                   line.Count, line.Value});
        total += line.Value;
    }
    AddTotal(table, 6, total);
    return table;
}

} // namespace

void PrintDocumentSummary(const JournalFilter& filter)
{
    const JournalSummary summary = SummariseDocuments(LoadDocumentDays(filter), filter.From);
    Table table{TextColumn("Grupa"), PriceColumn("Wartość (+/-)")};
    for (const JournalSummaryRow& row : summary.Rows)
        table.Add({row.Group, row.Value});
    table.AddSummary({Text("Saldo za okres:").Right(), summary.Balance}, {.Bold = true});
    table.AddSummary({Text("Stan na koniec okresu:").Right(), summary.Closing}, {.Bold = true});
    std::vector<Field> filters = JournalFilters(filter);
    filters.push_back({"Stan na koniec poprzedniego okresu: ", Text(FormatDecimal4(summary.Opening)).Right()});
    Preview(TableReport("Zestawiennie zbiorcze dokumentów", std::move(filters), std::move(table),
                        {.Continuation = "Kontynuacja \"Zestawiennia zbiorczego dokumentów\" ..."}));
}

void PrintDocumentList(const JournalFilter& filter)
{
    const std::vector<JournalDocument> documents = LoadJournalDocuments(filter);
    TAPrintComposite composite;
    for (const TDocType kind : TDocTypes::Range(TDocType::PZ, TDocType::REM)) {
        if (!DocInfoTable[kind].Primary)
            continue;
        const TDocTypes set = DocumentSetOf(kind);
        Table table = DocumentTable();
        TMoney total = 0;
        for (const JournalDocument& document : documents) {
            if (!set.Has(document.Kind))
                continue;
            table.Add({document.Info, document.Number, document.RegDate, document.Value});
            total += document.Value;
        }
        AddTotal(table, 3, total);
        std::vector<Field> filters = JournalFilters(filter);
        filters.push_back({"Zestawienie: ", DocumentSetText(kind)});
        composite.AddReport(
            TableReport({}, std::move(filters), std::move(table), {.SkipEmpty = true, .Continuation = QString()}));
    }
    composite.Preview();
}

void PrintDeviationJournal(const JournalFilter& filter)
{
    Preview(TableReport("Dziennik odchylen", JournalFilters(filter), LineTable(LoadDeviationLines(filter), false),
                        {.Continuation = "Kontynuacja \"dzienniku odchylen\" ..."}));
}

void PrintMaterialJournal(const JournalFilter& filter, TDocType docType, bool inSet)
{
    const JournalKinds kinds = KindsOfJournal(docType, inSet);
    const QString named = inSet ? "(" + DocumentSetText(docType) + ")" : DocInfoTable[docType].Symbol;
    Preview(TableReport("Dziennik " + named, JournalFilters(filter), LineTable(LoadMaterialLines(filter, kinds), true),
                        {.Continuation = "Kontynuacja \"dzienniku " + named + "\" ..."}));
}

void PrintDocumentsByCommCode(const JournalFilter& filter, TDocType docType, bool inSet)
{
    const JournalKinds kinds = KindsOfJournal(docType, inSet);
    const std::unordered_map<TId, QString> paths = LoadAccountPaths();
    Table table{CodeColumn("Klucz"), TextColumn("Nazwa"), PriceColumn("Wartość")};
    TMoney total = 0;
    for (const CommCodeSum& row : LoadCommCodeSums(filter, kinds)) {
        const auto path = paths.find(row.AccountId);
        const QString name =
            row.Name + "     " + (path == paths.end() || row.AccountId == 0 ? QString() : path->second);
        table.Add({row.Code, name.trimmed(), row.Value});
        total += row.Value;
    }
    AddTotal(table, 2, total);
    Preview(TableReport("Dokumenty wg kluczy zleceń", KindFilters(filter, kinds), std::move(table),
                        {.Continuation = "Kontynuacja \"Dokumenty wg kluczy zleceń\" ..."}));
}

void PrintDocumentsByItemGroup(const JournalFilter& filter, TDocType docType, bool inSet, TItemGrouping grouping)
{
    const JournalKinds kinds = KindsOfJournal(docType, inSet);
    Table table{CodeColumn("Grupa"), TextColumn("Nazwa"), PriceColumn("Wartość")};
    TMoney total = 0;
    for (const ItemGroupSum& row : LoadItemGroupSums(filter, kinds, grouping)) {
        table.Add({ItemGroupCode(grouping, row.Group), ItemGroupName(grouping, row.Group), row.Value});
        total += row.Value;
    }
    AddTotal(table, 2, total);
    Preview(TableReport("Dokumenty wg grup indeksów", KindFilters(filter, kinds), std::move(table),
                        {.Continuation = "Kontynuacja \"Dokumenty wg grup indeksów\" ..."}));
}
