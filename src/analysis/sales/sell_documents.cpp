#include "analysis/sales/sell_documents.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/sales/sell_document_queries.h"
#include "report/print_composite.h"
#include "sales/invoices/invoice_windows.h"

namespace {

const QString Title = "Analiza sprzedaży wg. dokumentów";

TMoney Margin(const TSellDocumentItem& row)
{
    return row.Netto - row.StockValue;
}

QString NumberText(const TSellDocumentItem& row)
{
    return FormatInvoiceNumber(row.Number);
}

// Here the amounts stand in the list's own font.
template <class Getter>
ColumnOf<TSellDocumentItem> Amount(const QString& title, Getter getter)
{
    return Col::Price(title, getter).ListFont();
}

ColumnsOf<TSellDocumentItem> SellDocumentColumns()
{
    return {
        Col::Code("Dokument", &NumberText),
        Col::Date("Data wystawienia", [](const TSellDocumentItem& row) { return row.Number.RegDate; }).Left(),
        Col::Date("Termin płatności", &TSellDocumentItem::PayDate)
            .OnlyIf([](const TSellDocumentItem& row) { return !row.Number.IsCorrection; })
            .Left(),
        Amount("Netto", &TSellDocumentItem::Netto),
        Amount("Magazynowa", &TSellDocumentItem::StockValue),
        Amount("Różnica", &Margin),
    };
}

// The printout reads anew, in the order of registration, and of every symbol.
void PrintSellByDocuments(const SalesFilter& filter, std::vector<Rpt::Field> filters)
{
    using namespace Rpt;
    Table table{CodeColumn("Dokument"),     DateColumn("Data Rejestracji"),  DateColumn("Data Płatności"),
                PriceColumn("Netto").Sum(), PriceColumn("Magazynowa").Sum(), PriceColumn("Różnica").Sum()};
    for (const TSellDocumentItem& row : LoadSellDocuments(filter, false))
        table.Add({NumberText(row), row.Number.RegDate, row.PayDate, row.Netto, row.StockValue, Margin(row)});
    table.AddTotal("Razem: ");
    Preview(SalesReport(Title, std::move(filters), filter, std::move(table)));
}

class TAAnalizeSellDocument : public AnalysisWindow<TSellDocumentItem> {
public:
    static constexpr TRights RequiredRights = TRight::SalesAnalyses;

    explicit TAAnalizeSellDocument(TId buyerId = 0)
        : AnalysisWindow({
              .Name = "TAAnalizeSellDocument",
              .Caption = Title + " ...",
              .Columns = SellDocumentColumns(),
              .Load = [this] { return LoadSellDocuments(EFilter->Filter()); },
              .Sums = {{"ESumNetto", "Suma netto", &TSellDocumentItem::Netto},
                       {"ESumStock", "Suma magazynowa", &TSellDocumentItem::StockValue}},
              .View = [](const TSellDocumentItem& row) { return EditInvoiceById(row.Id).has_value(); },
              .Print = [this] { PrintSellByDocuments(EFilter->Filter(), EFilter->PrintedFilters()); },
          })
    {
        AddFilter(EFilter, EFilter);
        if (buyerId != 0)
            EFilter->LockBuyer(buyerId);
    }

private:
    SalesFilterPanel* EFilter = new SalesFilterPanel();
};

} // namespace

void ShowAnalizeSellDocument()
{
    ShowSingle<TAAnalizeSellDocument>();
}

void ExecuteAnalizeSellDocumentFor(TId agentId)
{
    RunModal<TAAnalizeSellDocument>(agentId);
}
