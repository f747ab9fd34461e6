#include "analysis/frame/analysis_window.h"
#include "analysis/quality/operation_columns.h"
#include "analysis/quality/operation_filters.h"
#include "analysis/quality/quality_analyses.h"
#include "ui/open_window.h"

namespace {

using Line = ExecutedOperation;

class TAAnalizeOperationRpt : public AnalysisWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::QualityAnalyses};

    TAAnalizeOperationRpt()
        : AnalysisWindow({
              .Name = "TAAnalizeOperationRpt",
              .Caption = "Operacje dodatkowe ...",
              .MinimumSize = {700, 296},
              .FirstSize = {1300, 520},
              .Columns = Columns(),
              .List = {.Id = &Line::FlowId},
              .Load = [this] { return Load(); },
              .Sums = TimeAndCostSums([](const Line& row) { return TimesOf(row).Real; }, ExtraOperationCost),
              .SumsShown = [this] { return !VList->IsEmpty(); },
          })
    {
        AddFilter(m_filters.TopRow(FormItems{m_filters.BtnNorm}), &m_filters);
    }

private:
    static ColumnsOf<Line> Columns()
    {
        return {
            Col::Code("Kod powt.", &Line::RepeatCode),
            Col::Text("Nazwa powt.", &Line::RepeatName),
            OperationCol::Order(),
            OperationCol::Product(),
            OperationCol::Employer(),
            OperationCol::Engine(),
            OperationCol::Operation(),
            OperationCol::Kind(),
            OperationCol::Pieces("DtOp", ReasonCount),
            OperationCol::DefectivePieces("W tym braki"),
            OperationCol::RealTime(),
            Col::Price("Koszt", ExtraOperationCost),
            OperationCol::Date(),
        };
    }

    std::vector<Line> Load() const
    {
        ExecutedOperationFilter filter = m_filters.Filter();
        filter.Reason = OperationReason::ExtraOperation;
        return LoadExecutedOperations(filter);
    }

    OperationFilters m_filters{OperationTemplate::OfProduct, true};
};

} // namespace

void ShowAnalizeOperationRpt()
{
    ShowSingle<TAAnalizeOperationRpt>();
}
