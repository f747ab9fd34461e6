#include "warehouse/output/output_correction.h"

#include "data/items/items.h"
#include "data/production/production_orders.h"
#include "warehouse/frame/correction_window.h"
#include "warehouse/output/output_line.h"
#include "warehouse/output/output_rules.h"

namespace {

CorrectionShape OutputCorrection(TDocType docType)
{
    CorrectionShape shape = ReceiptCorrection("TADocPPWQ", docType, {}, RegisterPPWQ);
    shape.Document.Caption = QString("Document KOR %1 - Korekta %2przyjęcia %3 ...")
                                 .arg(DocInfoTable[docType].Symbol, IsSubcontracted(docType) ? "zewnętrznego " : "",
                                      OutputKindOf(docType) == TIndexKind::Product ? "wyrobów gotowych" : "półwyrobów");
    shape.Document.MinimumSize = {506, 337};
    shape.Document.Add = {ExecuteContentPPW, TFlowKind::ReceiptCorrection};
    return shape;
}

class TADocPPWQ : public CorrectionWindow {
public:
    using CorrectionWindow::CorrectionWindow;

private:
    void AddLines() override
    {
        ChangeLine(NewLine, OutputLine(m_order, Record.Lines, GetIndexPrice(m_order.Product.Id)));
    }

    std::optional<TFlowItem> EditLine(int index, const TFlowItem& line) override
    {
        const bool isAdded = line.Id == 0;
        return CorrectionWindow::EditLine(index,
                                          isAdded ? WithOutputLimit(line, m_order, Record.Lines, index, false) : line);
    }

    const CommisionInfo m_order = GetCommisionInfo(Record.CommisionId).value_or(CommisionInfo{});
};

} // namespace

std::optional<TId> EditDocPPWQ(TId id, bool isNew, TDocType docType)
{
    return RunEditor<TADocPPWQ>(id, isNew, OutputCorrection(docType));
}
