#include "analysis/frame/analysis_window.h"
#include "analysis/quality/operation_columns.h"
#include "analysis/quality/operation_filters.h"
#include "analysis/quality/quality_analyses.h"
#include "ui/open_window.h"

namespace {

using Line = ExecutedOperation;

OperationTimes Totals(const std::vector<Line>& rows)
{
    OperationTimes totals;
    for (const Line& row : rows) {
        const OperationTimes times = TimesOf(row);
        totals.Norm += times.Norm;
        totals.Defect += times.Defect;
        totals.Real += times.Real;
    }
    return totals;
}

QString KindText(const Line& row)
{
    if (row.Timed())
        return row.NoMul ? "TPZ" : "TJ";
    return row.NoMul ? "OPZ" : "OJ";
}

TQuantity Executed(const Line& row)
{
    return row.Executed;
}

// The performance of an operation on a unit of time.
TSeconds TimedNorm(const Line& row)
{
    return row.Timed() ? TimesOf(row).Norm : 0;
}

class TAAnalizeOperationOut : public AnalysisWindow<Line> {
public:
    static constexpr TRights RequiredRights{TRight::QualityAnalyses};

    TAAnalizeOperationOut()
        : AnalysisWindow({
              .Name = "TAAnalizeOperationOut",
              .Caption = "Jakość i wydajność szczegółowo ...",
              .MinimumSize = {800, 296},
              .FirstSize = {1340, 560},
              .Columns = Columns(),
              .List = {.Id = &Line::FlowId, .TwoLineTitles = true},
              .Load = [this] { return LoadExecutedOperations(m_filters.Filter()); },
              .Sums = {{.Name = "ESumPerformance",
                        .Caption = "Razem wydajność",
                        .Text =
                            [](const std::vector<Line>& rows) {
                                const OperationTimes totals = Totals(rows);
                                return RatioText(totals.Norm, totals.Real, FormatDecimal1(0));
                            }},
                       {.Name = "ESumQuality",
                        .Caption = "Razem jakość",
                        .Text =
                            [](const std::vector<Line>& rows) {
                                const OperationTimes totals = Totals(rows);
                                return RatioText(totals.Norm - totals.Defect, totals.Norm, FormatDecimal1(0));
                            }}},
              .SumsShown = [this] { return !VList->IsEmpty(); },
              .SumsOfMoney = false,
          })
    {
        AddFilter(m_filters.TopRow(FormItems{m_filters.BtnNorm}), &m_filters);
    }

private:
    static ColumnsOf<Line> Columns()
    {
        return {
            OperationCol::Order(),
            OperationCol::Product(),
            OperationCol::Employer(),
            OperationCol::Engine(),
            Col::Text("Operacja",
                      [](const Line& row) {
                          return row.Timed() ? row.OperationName : row.OperationName + " (" + row.UnitCode + ")";
                      }),
            Col::Text("Rodzaj", KindText).Tight().SortBy(&Line::NoMul),
            Col::Code("Kod  dodat.", &Line::RepeatCode),
            Col::Code("DtOp dodatk.",
                      [](const Line& row) { return row.Timed() ? QString() : FormatDecimal3(row.Executed); })
                .Right()
                .SortBy(&Line::Executed),
            OperationCol::Pieces("DtOp wykonane", Executed),
            OperationCol::DefectivePieces("Braki w operacji"),
            Col::Code("Kod braku", &Line::DefectCode),
            Col::Code("Czas wg normy", [](const Line& row) { return PositiveTimeText(TimesOf(row).Norm); })
                .Right()
                .SortBy([](const Line& row) { return TimesOf(row).Norm; }),
            OperationCol::RealTime(),
            Col::Code("Wydajność",
                      [](const Line& row) {
                          return row.Timed() ? RatioText(TimesOf(row).Norm, TimesOf(row).Real) : QString();
                      })
                .Right()
                .SortBy([](const Line& row) { return RatioKey(TimedNorm(row), TimesOf(row).Real); }),
            // Of the quantities, where the sums weigh each operation by its norm time.
            Col::Code("Jakość",
                      [](const Line& row) { return RatioText(row.Executed - row.Defective, row.Executed, "oo"); })
                .Right()
                .SortBy([](const Line& row) { return RatioKey(row.Executed - row.Defective, row.Executed); }),
            OperationCol::Date(),
        };
    }

    OperationFilters m_filters{OperationTemplate::OfProduct, true};
};

} // namespace

void ShowAnalizeOperationOut()
{
    ShowSingle<TAAnalizeOperationOut>();
}
