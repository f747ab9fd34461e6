#include "analysis/production/issue_technology.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/analysis_window.h"
#include "analysis/production/issue_technology_queries.h"
#include "ui/controls.h"
#include "ui/open_window.h"
#include "warehouse/frame/order_field.h"

namespace {

// Semi-products and products navy, tools green, external services fuchsia, operations purple.
CellStyle KindStyle(const std::optional<ItemLabel>& item)
{
    if (!item)
        return {};
    switch (item->Kind) {
    case TIndexKind::SemiProduct:
    case TIndexKind::Product:
        return {.Color = QColor(0, 0, 128)};
    case TIndexKind::Tool:
        return {.Color = QColor(0, 128, 0)};
    case TIndexKind::ExternalService:
        return {.Color = QColor(255, 0, 255)};
    case TIndexKind::Operation:
        return {.Color = QColor(128, 0, 128)};
    default:
        return {};
    }
}

QString CodeOf(const std::optional<ItemLabel>& item)
{
    return item ? item->Code : QString();
}

using Row = TCommisionFlowRow;

ColumnsOf<Row> FlowColumns()
{
    const auto name = [](const std::optional<ItemLabel>& item) { return item ? item->Name : QString(); };
    const auto unit = [](const std::optional<ItemLabel>& item) { return item ? item->UnitCode : QString(); };
    return {
        Col::Code("Indeks (wg KZ)", [](const Row& row) { return CodeOf(row.Norm); })
            .Pixels(166)
            .StyleBy([](const Row& row) { return KindStyle(row.Norm); }),
        Col::Text("Nazwa (wg KZ)", [name](const Row& row) { return name(row.Norm); }).StyleBy([](const Row& row) {
            return KindStyle(row.Norm);
        }),
        Col::Text("J.m.", [unit](const Row& row) { return unit(row.Norm); }),
        Col::Quantity("Norma (wg KZ)", &Row::NormCount).OnlyIf([](const Row& row) { return row.Norm.has_value(); }),
        Col::Code("Indeks (Wydany)", [](const Row& row) { return CodeOf(row.Issued); })
            .Pixels(166)
            .StyleBy([](const Row& row) {
                CellStyle style = KindStyle(row.Issued);
                style.Bold = CodeOf(row.Issued) != CodeOf(row.Norm);
                return style;
            }),
        Col::Text("Nazwa", [name](const Row& row) { return name(row.Issued); }).StyleBy([](const Row& row) {
            return KindStyle(row.Issued);
        }),
        Col::Text("J.m.", [unit](const Row& row) { return unit(row.Issued); }),
        Col::Quantity("Rozchody", &Row::IssuedCount)
            .OnlyIf([](const Row& row) { return row.Issued.has_value(); })
            .StyleBy([](const Row& row) {
                return CellStyle{.Bold = row.Issued.has_value() != row.Norm.has_value() ||
                                         row.IssuedCount != row.NormCount};
            }),
    };
}

class TACommisionFlow : public AnalysisWindow<Row> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TACommisionFlow(TId commisionId = 0)
        : AnalysisWindow({
              .Name = "TACommisionFlow",
              .Caption = "Wydania a technologia - zgodność rozchodów z Kartą Zleceniową ...",
              .MinimumSize = {640, 230},
              .FirstSize = {960, 500},
              .RefreshCaption = "Odśwież",
              .Columns = FlowColumns(),
              // A reload focuses the first row of the item focused before.
              .List = {.Id = &Row::ItemId, .SortColumn = 1},
              .Load = [this] { return Load(); },
              .Export = false,
          })
    {
        SetListCaption("&Lista wydań");
        BtnGroup->setToolTip("Agregacja wg pary kolumn:\n- Indeks (Karta Zleceniowa)\n- Indeks (Wydany)");
        // The order shown last is stored on closing, also one that a caller locked.
        Remember(ECommision);
        if (commisionId > 0)
            LockFilter(ECommision, commisionId);
        AddFilter(Captioned("&Zlecenie", ECommision).Width(30), ECommision);
        AddFilter(BtnGroup, BtnGroup);
        AddFilter(BtnDiffOnly, BtnDiffOnly);
    }

private:
    std::vector<Row> Load() const
    {
        const TId order = ECommision->Value();
        if (order <= 0)
            return {};
        return CommisionFlowRows(LoadCommisionCard(order), LoadCommisionIssues(order, BtnGroup->Value()),
                                 BtnDiffOnly->Value());
    }

    TAutoAdjust* ECommision = new TAutoAdjust(
        "ECommision",
        // The chooser takes any order, also one that the look-up leaves out.
        CommisionLookup({.Open = true,
                         .Closed = true,
                         .Kinds = {TCommType::Product, TCommType::NonProduct, TCommType::NonProduction}},
                        {}, AllCommTypes));
    TCheckBox* BtnGroup = new TCheckBox("BtnGroup", "&Agreguj indeksami");
    TCheckBox* BtnDiffOnly = new TCheckBox("BtnDiffOnly", "&Pokaż tylko różnice");
};

} // namespace

void ShowCommisionFlow()
{
    ShowSingle<TACommisionFlow>();
}

void ExecuteCommisionFlowFor(TId commisionId)
{
    RunModal<TACommisionFlow>(commisionId);
}
