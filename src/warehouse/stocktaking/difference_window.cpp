// The window of the document that books the differences. Its lines come from the entries and cannot be edited.
#include "data/stocktaking/differences.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/stocktaking/stocktaking_windows.h"

#include <algorithm>

namespace {

constexpr int GivenStockDelayMs = 10;
constexpr int ChosenStockDelayMs = 500;

DocumentShape DifferenceShape(TDocType docType)
{
    return {
        .Name = "TADocINW",
        .Caption = docType == TDocType::INW ? "Dokument INW - Inwentaryzacja ..." : "Dokument REM - remanent ...",
        .MinimumSize = {640, 480},
        .EditRights = TRight::Stocktaking,
        .ViewOnly = true,
        .ComputedLines = true,
    };
}

class TADocINW : public DocumentWindow {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsView, TRight::Stocktaking, TRight::DocumentsEdit};

    explicit TADocINW(const DocumentRequest& request) : DocumentWindow(request, DifferenceShape(request.DocType)) {}

private:
    void HeaderChanged() override
    {
        Record.Lines.clear();
        m_build->Start(isVisible() ? ChosenStockDelayMs : GivenStockDelayMs);
    }

    void BuildLines()
    {
        Record.Lines = LoadRemanentLines(Record.StockId, Record.DocType);
        LinesChanged(Record.Lines.empty() ? NoRow : 0);
    }

    Result<RegisteredDocument> Register() override
    {
        const auto registered = RegisterINW(Record);
        if (!registered && registered.error() == RemanentChangedText)
            BuildLines();
        return registered;
    }

    bool CanSave() const override
    {
        return IsNew() && DocumentWindow::CanSave() && std::ranges::none_of(Record.Lines, &TFlowItem::NotCompared);
    }

    bool CanChangeLines() const override { return false; }
    bool CanClose() override { return true; }

    Timer* m_build = AddTimer([this] { BuildLines(); });
};

} // namespace

std::optional<TId> EditDocINW(const DocumentRequest& request)
{
    return RunEditor<TADocINW>(request);
}
