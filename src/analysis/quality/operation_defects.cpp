#include "analysis/frame/analysis_window.h"
#include "analysis/quality/operation_columns.h"
#include "analysis/quality/operation_filters.h"
#include "analysis/quality/quality_analyses.h"
#include "ui/open_window.h"

#include <limits>

namespace {

using Line = ExecutedOperation;

class TAAnalizeOperationDef : public AnalysisWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::QualityAnalyses};

    TAAnalizeOperationDef()
        : AnalysisWindow({
              .Name = "TAAnalizeOperationDef",
              .Caption = "Braki ...",
              .MinimumSize = {760, 296},
              .FirstSize = {1300, 520},
              .Columns = Columns(),
              .List = {.Id = &Line::FlowId},
              .Load = [this] { return Load(); },
              .Sums = TimeAndCostSums([](const Line& row) { return DefectDuration(row).value_or(0); }, DefectCost),
              .SumsShown = [this] { return !VList->IsEmpty(); },
          })
    {
        AddFilter(m_filters.TopRow(FormItems{m_filters.BtnNorm, Column{BtnFiltrR, BtnFiltrS}}), &m_filters);
        KeepOneChecked(BtnFiltrR, BtnFiltrS);
        ReloadOn(BtnFiltrR, DefaultDelayMs);
        ReloadOn(BtnFiltrS, DefaultDelayMs);
    }

private:
    static ColumnsOf<Line> Columns()
    {
        return {
            Col::Code("Kod braku", &Line::DefectCode),
            Col::Text("Nazwa braku", &Line::DefectName),
            OperationCol::Order(),
            OperationCol::Product(),
            OperationCol::Employer(),
            OperationCol::Engine(),
            OperationCol::Operation(),
            OperationCol::Pieces("DtOp", ReasonCount),
            OperationCol::DefectivePieces("Braki"),
            Col::Code("Czas braków",
                      [](const Line& row) {
                          const std::optional<TSeconds> time = DefectDuration(row);
                          return time ? SecondsToTimeText(*time) : QString("oo");
                      })
                .Right()
                .SortBy(
                    [](const Line& row) { return DefectDuration(row).value_or(std::numeric_limits<TSeconds>::max()); }),
            Col::Price("Koszt braków", DefectCost),
            OperationCol::Date(),
        };
    }

    std::vector<Line> Load() const
    {
        ExecutedOperationFilter filter = m_filters.Filter();
        filter.Reason = OperationReason::Defect;
        filter.Repairable = BtnFiltrR->Value();
        filter.NotRepairable = BtnFiltrS->Value();
        return LoadExecutedOperations(filter);
    }

    OperationFilters m_filters{OperationTemplate::OfProduct, true};
    TCheckBox* BtnFiltrR = new TCheckBox("BtnFiltrR", "N&aprawialne", true);
    TCheckBox* BtnFiltrS = new TCheckBox("BtnFiltrS", "&Nienaprawialne", true);
};

} // namespace

void ShowAnalizeOperationDef()
{
    ShowSingle<TAAnalizeOperationDef>();
}
