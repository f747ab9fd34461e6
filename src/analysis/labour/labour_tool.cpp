#include "analysis/labour/labour_tool.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/labour/labour_tool_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "data/technology/machines.h"
#include "masterdata/partners/employee_list.h"
#include "production/machines/machine_list.h"
#include "report/print_composite.h"
#include "ui/controls.h"
#include "ui/rules.h"
#include "warehouse/frame/order_field.h"

#include <algorithm>
#include <array>

namespace {

// The dimensions that the rows can be told apart by, in the order of their columns.
enum Dimension { ByNone, ByEmployer, ByEngine, ByOrder, ByDocument };

QString NormTimeText(const TEmployerToolRecord& row)
{
    if (!row.NotTimed)
        return SecondsToTimeText(row.NormTime);
    return FormatDecimal3(row.Count) + ' ' + row.UnitCode.leftJustified(4);
}

QString DimensionText(const TEmployerToolRecord& row, int dimension)
{
    switch (dimension) {
    case ByEmployer:
        return row.EmployerName;
    case ByEngine:
        return row.EngineName;
    case ByOrder:
        return row.OrderText;
    case ByDocument:
        return row.DocumentText;
    default:
        return {};
    }
}

TId DimensionId(const TEmployerToolRecord& row, int dimension)
{
    switch (dimension) {
    case ByEmployer:
        return row.EmployerId;
    case ByEngine:
        return row.EngineId;
    case ByOrder:
        return row.CommisionId;
    case ByDocument:
        return row.DocumentId;
    default:
        return 0;
    }
}

const QStringList DimensionTitles{{}, "Pracownik", "Maszyna", "Zlecenie", "Dokument"};

class TALabourTool : public AnalysisWindow<TEmployerToolRecord> {
public:
    static constexpr TRights RequiredRights{TRight::Operations};

    explicit TALabourTool(TId commisionId = 0)
        : AnalysisWindow({
              .Name = "TALabourTool",
              .Caption = "Analiza wykonania operacji ...",
              .MinimumSize = {790, 296},
              .FirstSize = {881, 600},
              .Columns = Columns(),
              .List = {.ByIndex = true, .SortColumn = 8},
              .Load = [this] { return LoadLabourTool(Filter()); },
              .Sums = {{.Name = "ESumTime",
                        .Caption = "Suma czasu",
                        .Of = &TEmployerToolRecord::Time,
                        .Format = [](qint64 seconds) { return SecondsToTimeText(seconds); }},
                       // The value is given up at once when a filter changes, the time when the list is read.
                       {.Name = "ESumValue",
                        .Caption = "Suma wartości",
                        .Text = [this](const std::vector<TEmployerToolRecord>& rows) { return ValueSum(rows); }}},
              .SumsShown = [] { return true; },
              .EnterExports = true,
              .Print = [this] { Print(); },
          })
    {
        AddFilter(Column{Row{Captioned("&Zlecenie", ECommision).Hint("Filtr na zlecenie").Width(20),
                             Captioned("&Pracownik", EEmployer).Hint("Filtr na pracownika").Width(12),
                             Captioned("&Maszyna", EEngine).Hint("Filtr na maszynę").Width(12), EPeriod, Stretch{}},
                         Row{Column{BtnFiltrS, BtnFiltrR}, BtnNorm,
                             Framed("&Ukryj:", Row{BtnGrpE, BtnGrpG, BtnGrpC, BtnGrpD})
                                 .Hint("Parametry do uszczegółowiania analizy"),
                             Framed("&Grupuj na wydruku:", Row{BtnNoGroup, BtnGroup}), Stretch{}}},
                  ECommision);
        ReloadOn(EEmployer, DefaultDelayMs);
        ReloadOn(EEngine, DefaultDelayMs);
        ReloadOn(EPeriod, DefaultDelayMs);
        KeepOneChecked({BtnFiltrS, BtnFiltrR});
        for (TCheckBox* box : {BtnFiltrS, BtnFiltrR, BtnNorm, BtnGrpE, BtnGrpG, BtnGrpC, BtnGrpD})
            ReloadOn(box, DefaultDelayMs);
        // A dimension chosen in a filter is one value: it is hidden and not grouped by.
        const auto follow = [](TAutoAdjust* edit, TCheckBox* box) {
            edit->OnChange += [edit, box] {
                if (edit->Value() > 0)
                    box->SetValue(true);
                box->setEnabled(edit->Value() <= 0);
            };
        };
        follow(ECommision, BtnGrpC);
        follow(EEmployer, BtnGrpE);
        follow(EEngine, BtnGrpG);
        MoveSortOffHiddenColumns();
        EnableWhen(BtnGroup, [this] { return SortDimension() != ByNone; });
        // Grouping follows the sort column, so a sort by anything else groups nothing.
        const auto ungroup = [this] {
            if (SortDimension() == ByNone)
                BtnNoGroup->SetValue(true);
        };
        VList->OnLoad += ungroup;
        VList->OnSort += ungroup;
        if (commisionId > 0)
            LockFilter(ECommision, commisionId);
    }

private:
    static constexpr int OperationColumn = 4; // after the four dimensions

    // Hiding the dimension sorted by, or any hiding while the operation is sorted by, sorts by the first dimension
    // still shown; with all four hidden, by the operation.
    void MoveSortOffHiddenColumns()
    {
        const std::array dimensions{BtnGrpE, BtnGrpG, BtnGrpC, BtnGrpD};
        for (std::size_t column = 0; column < dimensions.size(); ++column) {
            dimensions[column]->OnChange += [this, dimensions, column] {
                const int sorted = VList->SortColumn();
                if (sorted != OperationColumn && !(sorted == int(column) && dimensions[column]->Value()))
                    return;
                const auto shown = std::ranges::find_if(dimensions, [](TCheckBox* box) { return !box->Value(); });
                VList->SortBy(shown == dimensions.end() ? OperationColumn : int(shown - dimensions.begin()),
                              VList->SortOrder());
            };
        }
    }

    ColumnsOf<TEmployerToolRecord> Columns()
    {
        return {
            Col::Text("Pracownik", &TEmployerToolRecord::EmployerName).ShownWhen([this] { return !BtnGrpE->Value(); }),
            Col::Text("Maszyna", &TEmployerToolRecord::EngineName).ShownWhen([this] { return !BtnGrpG->Value(); }),
            Col::Code("Zlecenie", &TEmployerToolRecord::OrderText).ShownWhen([this] { return !BtnGrpC->Value(); }),
            Col::Code("Dokument", &TEmployerToolRecord::DocumentText).ShownWhen([this] { return !BtnGrpD->Value(); }),
            Col::Code("Operacja", &TEmployerToolRecord::Code),
            Col::Text("Nazwa", &TEmployerToolRecord::Name),
            Col::Duration("Czas rzecz.", &TEmployerToolRecord::Time),
            Col::Price("Wartość rzecz.", &TEmployerToolRecord::Value),
            Col::Code("Czas wg normy", NormTimeText).Right().SortBy(&TEmployerToolRecord::NormTime),
            Col::Price("Wartość wg normy", &TEmployerToolRecord::NormValue),
            Col::Text("Rodzaj", &TEmployerToolRecord::Kind).Tight().SortBy(&TEmployerToolRecord::NoMul),
            Col::Code("Wydajność %",
                      [](const TEmployerToolRecord& row) {
                          const auto efficiency = row.Efficiency();
                          return efficiency ? QString::number(*efficiency) : QString();
                      })
                .Right()
                .SortBy([](const TEmployerToolRecord& row) { return row.Efficiency().value_or(-1); }),
        };
    }

    QString ValueSum(const std::vector<TEmployerToolRecord>& rows) const
    {
        if (IsStale())
            return {};
        TMoney total = 0;
        for (const TEmployerToolRecord& row : rows)
            total += row.Value;
        return FormatDecimal4(total);
    }

    LabourToolFilter Filter() const
    {
        return {.From = EPeriod->From(),
                .To = EPeriod->To(),
                .EmployerId = EEmployer->Value(),
                .EngineId = EEngine->Value(),
                .CommisionId = ECommision->Value(),
                .PerUnit = BtnFiltrS->Value(),
                .SetUp = BtnFiltrR->Value(),
                .EmployerTime = BtnNorm->Value(),
                .HideEmployers = BtnGrpE->Value(),
                .HideEngines = BtnGrpG->Value(),
                .HideOrders = BtnGrpC->Value(),
                .HideDocuments = BtnGrpD->Value()};
    }

    // The dimension of the sort column, when the list is sorted by one.
    int SortDimension() const
    {
        const int column = VList->SortColumn();
        return column >= 0 && column < 4 ? column + 1 : ByNone;
    }

    void Print() const
    {
        using namespace Rpt;
        const int groupBy = BtnGroup->Value() ? SortDimension() : ByNone;
        const std::vector<TEmployerToolRecord> rows = VList->SortedRows();
        const bool hidden[] = {false, BtnGrpE->Value(), BtnGrpG->Value(), BtnGrpC->Value(), BtnGrpD->Value()};
        QStringList shownTitles;
        std::vector<int> shown;
        for (int dimension = ByEmployer; dimension <= ByDocument; ++dimension) {
            if (!hidden[dimension] && dimension != groupBy) {
                shown.push_back(dimension);
                shownTitles << DimensionTitles[dimension];
            }
        }
        std::vector<qsizetype> widths(5, 0);
        for (const TEmployerToolRecord& row : rows) {
            for (const int dimension : shown)
                widths[dimension] = std::max(widths[dimension], DimensionText(row, dimension).size());
        }
        const QString heading = shownTitles.isEmpty() ? "Kod (nazwa)" : "Kod (nazwa) / " + shownTitles.join(" • ");
        Table table{TextColumn(heading), FigureColumn("Czas", SecondsToTimeText), PriceColumn("Wartość")};
        // The sums stand as the rows do: the actual figures above, the norm below.
        const auto sums = [](const QString& label, const std::vector<TEmployerToolRecord>& of) {
            TSeconds time = 0, normTime = 0;
            TMoney value = 0, normValue = 0;
            for (const TEmployerToolRecord& row : of) {
                time += row.Time, normTime += row.NormTime;
                value += row.Value, normValue += row.NormValue;
            }
            return Blocks{label, Stack{SecondsToTimeText(time), SecondsToTimeText(normTime)},
                          Stack{FormatDecimal4(value), FormatDecimal4(normValue)}};
        };
        std::vector<TEmployerToolRecord> group;
        for (const TEmployerToolRecord& row : rows) {
            if (groupBy != ByNone) {
                if (!group.empty() && DimensionId(group.back(), groupBy) != DimensionId(row, groupBy))
                    group.clear();
                group.push_back(row);
                table.Group({.Key = DimensionId(row, groupBy),
                             .Header = {"Dla: " + DimensionText(row, groupBy)},
                             .Footer = sums("Ogółem: " + DimensionText(row, groupBy), group)});
            }
            QStringList dimensions;
            for (const int dimension : shown)
                dimensions << DimensionText(row, dimension).leftJustified(widths[dimension]);
            const QString norm = row.NormTime > 0 ? SecondsToTimeText(row.NormTime)
                                                  : FormatDecimal3(row.Count) + ' ' + row.UnitCode.leftJustified(4);
            table.Add({Stack{row.Code + " (" + row.Name + ")", Text(dimensions.join(" • ")).Mono()},
                       Stack{SecondsToTimeText(row.Time), norm},
                       Stack{FormatDecimal4(row.Value), FormatDecimal4(row.NormValue)}});
        }
        table.AddSummary(sums("Razem: ", rows), {.Bold = true});
        const QString order = ECommision->Value() > 0 ? ECommision->Item().Short : QString("wszystkie");
        Preview(TableReport("Analiza wykonania operacji",
                            {{"Za okres: ", EPeriod->Text()},
                             {"Zlecenie: ", order},
                             {"Pracownik: ", PartyText(EEmployer->Item().Short, EEmployer->Item().Long)},
                             {"Maszyna: ", EEngine->Value() > 0 ? PartyText(EEngine->Item().Short, EEngine->Item().Long)
                                                                : QString("wszystkie")}},
                            std::move(table), {.SkipEmpty = true}));
    }

    TAutoAdjust* ECommision = new TAutoAdjust(
        "ECommision", CommisionLookup({.Open = true, .Closed = true, .WithoutAgent = true, .WithAgent = false}));
    TAutoAdjust* EEmployer = new TAutoAdjust("EEmployer", EmployerLookup(TEmployerKind::Production));
    // The filter offers the active machines, and so does its chooser.
    TAutoAdjust* EEngine = new TAutoAdjust("EEngine", {.Load = [] { return LoadEngineLookup(true); },
                                                       .Pick = [](TId current) -> std::optional<TId> {
                                                           const auto machine = PickEngine(current, ActiveMachine);
                                                           return machine ? std::optional(machine->Id) : std::nullopt;
                                                       },
                                                       .Chars = 10});
    // Here the end warns only when it comes before the start.
    PeriodFilter* EPeriod =
        new PeriodFilter(FirstDayOfYear(YearOf(Today())), Today(), {.Warning = PeriodWarning::Earlier});
    TCheckBox* BtnFiltrS = new TCheckBox("BtnFiltrS", "Na je&dnostkę", true);
    TCheckBox* BtnFiltrR = new TCheckBox("BtnFiltrR", "&Tpz...", true);
    TCheckBox* BtnNorm = new TCheckBox("BtnNorm", "&Czas wg pracownika", true);
    TCheckBox* BtnGrpE = new TCheckBox("BtnGrpE", "Pr&acowników");
    TCheckBox* BtnGrpG = new TCheckBox("BtnGrpG", "&Maszyny");
    TCheckBox* BtnGrpC = new TCheckBox("BtnGrpC", "Zl&ecenia");
    TCheckBox* BtnGrpD = new TCheckBox("BtnGrpD", "Do&kumenty");
    TRadioButton* BtnNoGroup = new TRadioButton("BtnNoGroup", "Nie", true);
    TRadioButton* BtnGroup = new TRadioButton("BtnGroup", "&Wg kolumny sortowania");
};

} // namespace

void ShowLabourTool()
{
    ShowSingle<TALabourTool>();
}

void ExecuteLabourToolFor(TId commisionId)
{
    RunModal<TALabourTool>(commisionId);
}
