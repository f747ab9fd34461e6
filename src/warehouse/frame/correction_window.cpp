#include "warehouse/frame/correction_window.h"

#include "data/admin/state.h"

namespace {

DocumentHeader StartCorrection(TId correctedId)
{
    const auto corrected = GetDocumentHeader(correctedId);
    if (!corrected)
        throw Error("Dokument nie istnieje");
    DocumentHeader correction = *corrected;
    correction.Id = 0;
    correction.Corect = true;
    correction.ReferenceId = correctedId;
    correction.DocDate = corrected->RegDate;
    correction.RegDate = GetSystemDate();
    correction.Info.clear();
    return correction;
}

CorrectionShape Correction(const QString& name, TDocType docType, const QString& caption, RegisterFunction save)
{
    return {{.Name = name,
             .Caption = "Dokument KOR " + DocInfoTable[docType].Symbol + " - " + caption + " ...",
             .OtherCaption = "I&ndeksy w korygowanym dokumencie",
             .Register = save}};
}

} // namespace

CorrectionShape IssueCorrection(const QString& name, TDocType docType, const QString& caption, RegisterFunction save)
{
    CorrectionShape shape = Correction(name, docType, caption, save);
    shape.Document.Add = {ExecuteContentWZ, TFlowKind::IssueCorrection};
    shape.Document.Take = {ExecuteContentWZZQ, TFlowKind::IssueCorrection};
    shape.Document.Check = StockCheck::ByItem;
    return shape;
}

CorrectionShape ReceiptCorrection(const QString& name, TDocType docType, const QString& caption, RegisterFunction save)
{
    CorrectionShape shape = Correction(name, docType, caption, save);
    shape.Document.Take = {ExecuteContentPKQ, TFlowKind::ReceiptCorrection};
    shape.Document.Check = StockCheck::ByPrice;
    return shape;
}

CorrectionWindow::CorrectionWindow(TId id, bool isNew, const CorrectionShape& shape)
    : DocumentWindow(isNew ? StartCorrection(id) : LoadDocument(id, shape.Document.LoadLines), shape.Document),
      m_hidesUsedUp(shape.HidesUsedUp)
{
}

TFlowList CorrectionWindow::LoadOther()
{
    TFlowList lines = Shape.LoadOther({Record.ReferenceId}, TFlowMode::Disposed);
    if (!m_hidesUsedUp)
        return lines;
    const auto stock = LoadAvailability(Record.StockId, ItemIdsOf(lines));
    std::erase_if(lines, [&](const TFlowItem& line) {
        const ItemAvailability& item = stock.at(line.VocabularyId);
        return !item.Averaged && !item.ByPrice.contains(line.Price);
    });
    return lines;
}

void BindCorrection(TDocType docType, const CorrectionShape& shape)
{
    DocumentKinds[docType].Correct = [shape](TId id, bool isNew) {
        return RunEditor<CorrectionWindow>(id, isNew, shape);
    };
}
