#include "analysis/production/stock_guide.h"

#include "analysis/production/stock_guide_queries.h"
#include "data/documents/document_header.h"
#include "report/print_composite.h"

using namespace Rpt;

void PrintDocumentGuideFor(TId documentId)
{
    const std::vector<TGuideItem> entries = LoadStockGuide(documentId);
    // A correction is titled by its own number, which carries the correction mark.
    const QString title = "Przewodnik magazynowy " + GetDocumentNumber(documentId);
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), ShortColumn("Ilość").Right()};
    for (const TGuideItem& entry : entries) {
        Blocks units;
        Blocks counts;
        for (const QString& unit : entry.Units)
            units.push_back(Text(unit));
        for (const QString& count : entry.Counts)
            counts.push_back(Text(count).Mono());
        table.Add({Text(entry.Code).Bold(), Text(entry.Name).Bold(), Stack(std::move(units)).Bold(),
                   Stack(std::move(counts)).Bold().Right()});
        Blocks info;
        for (const QString& line : entry.Info)
            info.push_back(Text(line));
        if (!info.empty())
            table.AddNote({Text(""), Stack(std::move(info)).Span(3)});
    }
    Preview(TableReport(title, {}, std::move(table), {.SkipEmpty = true}));
}
