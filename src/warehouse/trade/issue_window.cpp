#include "warehouse/trade/issue_window.h"

#include "data/orders/order_lines.h"
#include "entries/analyses.h"
#include "warehouse/frame/document_window.h"
#include "warehouse/trade/trade_header.h"

namespace {

DocumentShape IssueShape(bool isService)
{
    return {.Name = isService ? "TADocSU" : "TADocWZ",
            .EditRights = {TRight::DocumentsEdit, TRight::Invoicing},
            .Header = TradeHeader(TradeSide::Receiver),
            .Add = {ExecuteContentWZ, TFlowKind::Issue},
            .OtherCaption = OrderLinesCaption,
            .Check = isService ? StockCheck::None : StockCheck::ByItem,
            .Register = RegisterWZ};
}

class TADocWZ : public DocumentWindow {
public:
    static constexpr TRights RequiredRights = DocumentWindow::RequiredRights | TRight::Invoicing;

    explicit TADocWZ(const DocumentRequest& request)
        : DocumentWindow(request, IssueShape(request.DocType == TDocType::SU))
    {
        AddButton({.Name = "BtnComeFrom",
                   .Caption = "Pochodzenie",
                   .Key = Qt::Key_F6,
                   .Icon = Icon::History,
                   .Enabled = [this] { return ExecuteAnalizeComeFrom && VList->HasFocusedRow(); },
                   .Visible = [this] { return !IsNew() && Record.DocType == TDocType::WZ; },
                   .Run = [this] { ExecuteAnalizeComeFrom({VList->Focused()->Line.Id}); }});
    }

private:
    TFlowList LoadOther() override { return LoadOpenOrderLines(Record.OrderId, ItemKindsOfStock(Record.StockId)); }
};

} // namespace

std::optional<TId> EditDocWZ(const DocumentRequest& request)
{
    return RunEditor<TADocWZ>(request);
}
