#include "warehouse/trade/trade_documents.h"

#include "data/documents/document_lists.h"
#include "warehouse/frame/correction_window.h"
#include "warehouse/frame/return_window.h"
#include "warehouse/trade/issue_window.h"
#include "warehouse/trade/receipt_window.h"
#include "warehouse/trade/trade_header.h"

namespace {

using enum TDocType;

ReturnShape TradeReturn(TDocType sourceType, DocumentShape document)
{
    document.Header = TradeHeader(sourceType == PZ ? TradeSide::Supplier : TradeSide::Receiver, true);
    const auto loadSources = [sourceType](const TDocument& header) {
        return LoadAgentSourceList(sourceType, header.StockId, header.AgentId, header.OrderId);
    };
    return {document, loadSources, SourceFilterHint(sourceType)};
}

// A price is corrected by reducing the line and adding the item again, so "Dodaj" proposes the focused reduction.
class PriceCorrectionWindow : public CorrectionWindow {
public:
    using CorrectionWindow::CorrectionWindow;

private:
    void AddLines() override
    {
        const ShownLine* focused = VList->Focused();
        if (!focused || focused->Line.Id == 0)
            return CorrectionWindow::AddLines();
        const TFlowItem& reduction = focused->Line;
        ChangeLine(NewLine, {.VocabularyId = reduction.VocabularyId,
                             .Count = -reduction.Count,
                             .Price = reduction.Price,
                             .LocationItemId = reduction.LocationItemId,
                             .PartId = reduction.PartId});
    }
};

void BindPriceCorrection(const QString& name, TDocType docType, const QString& caption)
{
    CorrectionShape shape = ReceiptCorrection(name, docType, caption, RegisterPZQ);
    shape.Document.Add = {ExecuteContentPZ, TFlowKind::ReceiptCorrection};
    shape.Document.Check = StockCheck::ByPriceOrNew;
    DocumentKinds[docType].Correct = [shape](TId id, bool isNew) {
        return RunEditor<PriceCorrectionWindow>(id, isNew, shape);
    };
}

void BindCorrections()
{
    BindPriceCorrection("TADocPZQ", PZ, "Korekta przychodu zewnętrznego");
    BindPriceCorrection("TADocPZQ", ZU, "Korekta zakupu usług obcych");
    BindPriceCorrection("TADocPKQ", PK, "Korekta polecenia księgowania");
    BindCorrection(WZ, IssueCorrection("TADocWZQ", WZ, "Korekta wydania zewnętrznego", RegisterWZQ));

    CorrectionShape services = IssueCorrection("TADocWZQ", SU, "Korekta sprzedaży usług własnych", RegisterWZQ);
    services.Document.Check = StockCheck::None;
    BindCorrection(SU, services);

    CorrectionShape toSupplier = IssueCorrection("TADocWZZQ", WZZ, "Korekta zwrotu do dostawcy", RegisterWZZQ);
    toSupplier.Document.Add = {};
    toSupplier.Document.Take.Mode = TFlowKind::ReceiptReturnCorrection;
    BindCorrection(WZZ, toSupplier);

    CorrectionShape fromReceiver = ReceiptCorrection("TADocPZZQ", PZZ, "Korekta zwrotu od odbiorcy", RegisterPZZQ);
    fromReceiver.Document.Take.Mode = TFlowKind::IssueReturnCorrection;
    BindCorrection(PZZ, fromReceiver);
}

} // namespace

void BindTradeDocuments()
{
    DocumentKinds[PZ].Open = DocumentKinds[ZU].Open = EditDocPZ;
    DocumentKinds[PK].Open = DocumentKinds[BO].Open = EditDocPK;
    DocumentKinds[WZ].Open = DocumentKinds[SU].Open = EditDocWZ;
    BindDocument<ReturnWindow>(WZZ, TradeReturn(PZ, {.Name = "TADocWZZ",
                                                     .Take = {ExecuteContentPKQ, TFlowKind::ReceiptReturn},
                                                     .Check = StockCheck::ByPrice,
                                                     .Register = RegisterWZZ}));
    BindDocument<ReturnWindow>(PZZ, TradeReturn(WZ, {.Name = "TADocPZZ",
                                                     .Take = {ExecuteContentZW, TFlowKind::IssueReturn},
                                                     .Register = RegisterPZZ}));
    BindCorrections();
}
