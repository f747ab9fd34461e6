// The window of a correction: it reduces lines of the corrected document and, where the shape has `Add`, adds others.
#pragma once

#include "warehouse/frame/document_window.h"

struct CorrectionShape {
    DocumentShape Document;
    // Leaves out the corrected lines of which no stock is left to take back.
    bool HidesUsedUp = false;
};

// The usual shapes, for a kind to adjust. `caption` is what follows "Dokument KOR <symbol> - ".
CorrectionShape IssueCorrection(const QString& name, TDocType docType, const QString& caption, RegisterFunction save);
CorrectionShape ReceiptCorrection(const QString& name, TDocType docType, const QString& caption, RegisterFunction save);

class CorrectionWindow : public DocumentWindow {
public:
    // With `isNew` it starts a correction of the document `id`, whose warehouse and links `Record` then has.
    CorrectionWindow(TId id, bool isNew, const CorrectionShape& shape);

protected:
    TFlowList LoadOther() override;
    TFlowItem LineFrom(const TFlowItem& other) const override { return ReductionLine(other); }

private:
    bool m_hidesUsedUp;
};

// Makes a `CorrectionWindow` of this shape the correction window of the kind.
void BindCorrection(TDocType docType, const CorrectionShape& shape);
