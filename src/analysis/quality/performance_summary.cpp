#include "analysis/frame/analysis_window.h"
#include "analysis/quality/operation_columns.h"
#include "analysis/quality/operation_filters.h"
#include "analysis/quality/quality_analyses.h"
#include "ui/open_window.h"

namespace {

using Resource = ResourcePerformance;

OperationTimes Totals(const std::vector<Resource>& rows)
{
    OperationTimes totals;
    for (const Resource& row : rows) {
        totals.Norm += row.Times.Norm;
        totals.Defect += row.Times.Defect;
        totals.Real += row.Times.Real;
    }
    return totals;
}

// A ratio over all resources; 0,0 where its divisor is not positive.
QString TotalRatio(qint64 part, qint64 whole)
{
    return RatioText(part, whole, FormatDecimal1(0));
}

class TAAnalizePerformance : public AnalysisWindow<Resource> {
public:
    static constexpr TRights RequiredRights{TRight::QualityAnalyses};

    TAAnalizePerformance()
        : AnalysisWindow({
              .Name = "TAAnalizePerformance",
              .Caption = "Jakość i wydajność zbiorczo ...",
              .MinimumSize = {440, 296},
              .FirstSize = {640, 460},
              .Columns = Columns(),
              .Load = [this] { return Load(); },
              .Sums = {{.Name = "ESumPerformance",
                        .Caption = "Razem wydajność",
                        .Text =
                            [](const std::vector<Resource>& rows) {
                                const OperationTimes totals = Totals(rows);
                                return TotalRatio(totals.Norm, totals.Real);
                            }},
                       {.Name = "ESumQuality",
                        .Caption = "Razem jakość",
                        .Text =
                            [](const std::vector<Resource>& rows) {
                                const OperationTimes totals = Totals(rows);
                                return TotalRatio(totals.Norm - totals.Defect, totals.Norm);
                            }}},
              .SumsShown = [this] { return !VList->IsEmpty(); },
              .SumsOfMoney = false,
          })
    {
        AddFilter(Column{m_filters.TopRow(FormItems{Row{BtnShowP, BtnShowM}}), m_filters.BtnNorm}, &m_filters);
        ReloadOn(BtnShowM, DefaultDelayMs);
    }

private:
    static ColumnsOf<Resource> Columns()
    {
        return {
            Col::Text("Pracownik", &Resource::Name),
            Col::Code("Czas wg normy", [](const Resource& row) { return PositiveTimeText(row.Times.Norm); })
                .Right()
                .SortBy([](const Resource& row) { return row.Times.Norm; }),
            Col::Code("Czas rzeczywisty", [](const Resource& row) { return PositiveTimeText(row.Times.Real); })
                .Right()
                .SortBy([](const Resource& row) { return row.Times.Real; }),
            Col::Code("Wydajność", [](const Resource& row) { return RatioText(row.Times.Norm, row.Times.Real); })
                .Right()
                .SortBy([](const Resource& row) { return RatioKey(row.Times.Norm, row.Times.Real); }),
            Col::Code("Jakość",
                      [](const Resource& row) { return RatioText(row.Times.Norm - row.Times.Defect, row.Times.Norm); })
                .Right()
                .SortBy(
                    [](const Resource& row) { return RatioKey(row.Times.Norm - row.Times.Defect, row.Times.Norm); }),
        };
    }

    std::vector<Resource> Load()
    {
        const bool byMachines = BtnShowM->Value();
        VList->SetColumnTitle(0, byMachines ? "Maszyna" : "Pracownik");
        ExecutedOperationFilter filter = m_filters.Filter();
        filter.TimedOnly = true;
        filter.SumsOnly = true;
        return SumPerResource(LoadExecutedOperations(filter), byMachines);
    }

    OperationFilters m_filters{OperationTemplate::OfOperation, false, true};
    TRadioButton* BtnShowP = new TRadioButton("BtnShowP", "&Pracownicy", true);
    TRadioButton* BtnShowM = new TRadioButton("BtnShowM", "&Maszyny");
};

} // namespace

void ShowAnalizePerformance()
{
    ShowSingle<TAAnalizePerformance>();
}
