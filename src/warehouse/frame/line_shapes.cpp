#include "warehouse/frame/line_dialog.h"

namespace {

// Whoever writes invoices may issue the goods for them.
class TAContentWZ : public LineDialog {
public:
    static constexpr TRights RequiredRights{TRight::DocumentsEdit, TRight::Invoicing};

    using LineDialog::LineDialog;
};

} // namespace

std::optional<TFlowItem> ExecuteContentPZ(const LineRequest& request)
{
    return RunLineDialog(request, LineShape{.Name = "TAContentPZ",
                                            .Item = ItemBlock::ChosenOnce,
                                            .Price = PriceBlock::Typed,
                                            .ZeroPriceCaption = "Akceptuj cenę zerową",
                                            .Location = true,
                                            .Batch = true});
}

std::optional<TFlowItem> ExecuteContentWZ(const LineRequest& request)
{
    const bool isService = request.Document.DocType == TDocType::SU;
    return RunLineDialog<TAContentWZ>(
        request, LineShape{.Name = "TAContentWZ",
                           .Item = ItemBlock::ChosenOnce,
                           .Count = request.Line.FromOrder ? CountBlock::WithinLimit : CountBlock::Positive,
                           .Portion = isService ? PortionBlock::None : PortionBlock::Any,
                           .PortionCountCaption = "Iość w partii"});
}

std::optional<TFlowItem> ExecuteContentZW(const LineRequest& request)
{
    const TDocType docType = request.Document.DocType;
    LineRequest proposed = request;
    proposed.Line.ZeroPriceAccepted |= docType == TDocType::PB;
    return RunLineDialog(proposed,
                         LineShape{.Name = "TAContentZW",
                                   .Count = CountBlock::WithinLimit,
                                   .Price = PriceBlock::Shown,
                                   .ZeroPriceCaption = docType == TDocType::PO ? "Przyjmij w cenie zerowej" : "",
                                   .Location = true});
}

std::optional<TFlowItem> ExecuteContentPKQ(const LineRequest& request)
{
    return RunLineDialog(request, LineShape{.Name = "TAContentPKQ",
                                            .Count = CountBlock::WithinLimit,
                                            .Price = PriceBlock::Shown,
                                            .Portion = PortionBlock::OwnDelivery});
}

std::optional<TFlowItem> ExecuteContentWZZQ(const LineRequest& request)
{
    return RunLineDialog(request, LineShape{.Name = "TAContentWZZQ",
                                            .Count = CountBlock::WithinLimit,
                                            .Price = PriceBlock::Shown,
                                            .Location = request.Document.DocType != TDocType::SU});
}
