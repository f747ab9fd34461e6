#include "warehouse/returns/production_returns.h"

#include "data/dictionaries/reason_codes.h"
#include "data/documents/document_lists.h"
#include "entries/shopfloor.h"
#include "warehouse/frame/correction_window.h"
#include "warehouse/frame/order_field.h"
#include "warehouse/frame/return_window.h"
#include "warehouse/printouts/document_printouts.h"

namespace {

using enum TDocType;

constexpr int WasteWidth = 10;

LookupList LoadIssuesOfThisStock(const TDocument& header)
{
    return LoadCommisionSourceList(RW, header.StockId, header.CommisionId);
}

// Waste and rejects have warehouses of their own, which did not issue the goods.
LookupList LoadIssuesOfAnyStock(const TDocument& header)
{
    return LoadCommisionSourceListAnyStock(RW, header.CommisionId);
}

ReturnShape ProductionReturn(const QString& name, TFlowKind mode, LookupList (*loadSources)(const TDocument&),
                             TCommTypes orderKinds = AllCommTypes)
{
    const auto ownOrders = [orderKinds](const DocumentHeader&) {
        return CommisionLookupFilter{.WithAgent = false, .Kinds = orderKinds};
    };
    return {{.Name = name,
             .Header = {OpenOrClosedOrderField(ownOrders, LineTie::EmptiesLines)},
             .Take = {ExecuteContentZW, mode},
             .LoadLines = LoadReturnCommisionFlowList,
             .LoadOther = LoadCommisionFlowList,
             .OtherLook = TintedOtherLook,
             .CardHints = true,
             .Register = RegisterZW},
            loadSources,
            SourceFilterHint(RW)};
}

TAutoAdjust* MakeWasteEdit(const DocumentHeader&)
{
    return new TAutoAdjust("EWaste", {.Load = [] { return LoadWasteLookup(false); },
                                      .Pick = PickWaste,
                                      .Glyph = Icon::Waste,
                                      .Chars = WasteWidth,
                                      .Hint = "Kod przyczyny odpadu"});
}

ReturnShape WasteReceipt()
{
    ReturnShape shape = ProductionReturn("TADocZW", TFlowKind::Receipt, LoadIssuesOfAnyStock);
    shape.Document.Header.push_back(
        {.Caption = "&Kod odp.", .Link = &TDocument::WasteId, .MakeEdit = MakeWasteEdit, .EditableLater = true});
    shape.Document.Update = [](const DocumentEdit& edit, const TDocument& document) {
        return UpdateDocumentHeaderWaste(edit, document.WasteId);
    };
    return shape;
}

ReturnShape RejectReceipt()
{
    ReturnShape shape = ProductionReturn("TADocZW", TFlowKind::ReceiptReturn, LoadIssuesOfAnyStock);
    shape.Document.Notifies = false;
    return shape;
}

ReturnShape ComplaintReceipt()
{
    const auto loadSources = [](const TDocument& header) { return SortList(LoadIssuesOfThisStock(header)); };
    ReturnShape shape = ProductionReturn("TADocPWR", TFlowKind::Receipt, loadSources,
                                         {TCommType::NonProduct, TCommType::NonProduction});
    shape.Document.OtherLook.OpenCountLabel = "Do dyspozycji:";
    return shape;
}

// Prints a PB like any other return; only the lists use the form that names its source documents.
class RejectReceiptWindow : public ReturnWindow {
public:
    using ReturnWindow::ReturnWindow;

private:
    void Print() override { PrintDocZW(Record.Id); }
};

void BindReturnCorrection(TDocType docType, TFlowKind mode, const QString& caption)
{
    CorrectionShape shape = ReceiptCorrection("TADocZWQ", docType, caption, RegisterZWQ);
    shape.Document.Take.Mode = mode;
    shape.Document.LoadLines = LoadCommisionFlowList;
    shape.Document.LoadOther = LoadReturnCommisionFlowList;
    shape.Document.ShortageHints = false;
    shape.Document.CardHints = true;
    shape.HidesUsedUp = true;
    BindCorrection(docType, shape);
}

} // namespace

void BindProductionReturns()
{
    for (const TDocType docType : {ZW, ZWR})
        BindDocument<ReturnWindow>(docType,
                                   ProductionReturn("TADocZW", TFlowKind::ReceiptReturn, LoadIssuesOfThisStock));
    BindDocument<ReturnWindow>(PO, WasteReceipt());
    BindDocument<RejectReceiptWindow>(PB, RejectReceipt());
    BindDocument<ReturnWindow>(PWR, ComplaintReceipt());

    BindReturnCorrection(ZW, TFlowKind::IssueReturnCorrection, "Korekta zwrotu wewnętrznego");
    BindReturnCorrection(ZWR, TFlowKind::IssueReturnCorrection, "Korekta zwrotu wewnętrznego rozliczeniowego");
    BindReturnCorrection(PO, TFlowKind::ReceiptCorrection, "Korekta przyjęcia odpadów");
    BindReturnCorrection(PB, TFlowKind::ReceiptCorrection, "Korekta przyjęcia braków");
    BindReturnCorrection(PWR, TFlowKind::ReceiptCorrection, "Korekta przyjecia wyrobu reklamowanego");
}
