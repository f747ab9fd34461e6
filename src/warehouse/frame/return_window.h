// The window of a document whose lines are taken back against the open lines of earlier documents.
#pragma once

#include "warehouse/frame/document_window.h"

struct ReturnShape {
    DocumentShape Document;
    // The documents that may be returned against, for the header as it stands.
    std::function<LookupList(const TDocument& header)> LoadSources;
    QString SourceHint = {};
    // The chosen source is the document's required `ReferenceId`. Otherwise it only narrows the available lines.
    bool SourceIsLink = false;
};

// The available lines of the returns from production and of tools: tinted, in the order of their documents, and
// taken only by "Wstaw" or a double click.
inline const OtherListLook TintedOtherLook{.Background = QColor(0xC0, 0xDC, 0xC0), .Sortable = false, .Drags = false};

// The hint of a source that only narrows the available lines.
QString SourceFilterHint(TDocType sourceType);

class ReturnWindow : public DocumentWindow {
public:
    ReturnWindow(const DocumentRequest& request, const ReturnShape& shape);

protected:
    void HeaderChanged() override;
    TFlowList LoadOther() override;
    TFlowItem LineFrom(const TFlowItem& other) const override { return ReturnLine(other); }

private:
    TAutoAdjust* MakeSourceEdit(const ReturnShape& shape);

    TAutoAdjust* EDocument = nullptr;
    Timer* m_reload = AddTimer([this] { ReloadOther(); });
    bool m_sourceIsLink;
};
