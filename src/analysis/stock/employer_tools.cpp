#include "analysis/stock/employer_tools.h"

#include "analysis/frame/analysis_window.h"
#include "analysis/stock/employer_tool_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "masterdata/partners/employee_list.h"
#include "masterdata/stock/item_selector.h"
#include "report/print_composite.h"
#include "warehouse/document_kinds.h"

namespace {

class TAEmployerTool : public AnalysisWindow<HeldToolRecord> {
public:
    static constexpr TRights RequiredRights{TRight::Tools};

    TAEmployerTool()
        : AnalysisWindow({
              .Name = "TAEmployerTool",
              .Caption = "Narzędzia wg pracowników ...",
              .MinimumSize = {440, 296},
              .Columns = {Col::Text("Nazwisko Imie", &HeldToolRecord::EmployerName),
                          Col::Code("Indeks", &HeldToolRecord::Code), Col::Text("Nazwa", &HeldToolRecord::Name),
                          Col::Text("J.m.", &HeldToolRecord::UnitCode).Tight(),
                          Col::Quantity("Ilość", &HeldToolRecord::Count),
                          Col::Price("Wartość", &HeldToolRecord::Value)},
              .List = {.ByIndex = true},
              .Load = [this] { return LoadHeldTools(EEmployer->Value(), EDate->Value()); },
              .Sums = {{"ESum", "Suma", &HeldToolRecord::Value}},
              .SumsShown = [this] { return !IsStale(); },
              .Print = [this] { PrintEmployerTools(EEmployer->Value(), EDate->Value()); },
          })
    {
        EDate->SetValue(GetSystemDate());
        SetListCaption("&Lista narzędzi");
        AddFilter(Captioned("&Na dzień", EDate), EDate);
        AddFilter(Captioned("&Pracownik", EEmployer).Width(14), EEmployer);
        AddButton({.Name = "BtnHistory",
                   .Caption = "Historia",
                   .Key = Qt::Key_F4,
                   .Icon = Icon::History,
                   .Enabled = [this] { return VList->HasFocusedRow(); },
                   .Run =
                       [this] {
                           const HeldToolRecord row = Focused();
                           ExecuteEmployerToolHistory(row.EmployerId, row.VocabularyId, EDate->Value());
                           VList->setFocus();
                       }});
    }

private:
    DateEdit* EDate = new DateEdit("EDate");
    TAutoAdjust* EEmployer =
        new TAutoAdjust("EEmployer", EmployerLookup(AllEmployerKinds, "Pole do wprowadzenia symbolu pracownika"));
};

ColumnsOf<ToolHistoryRecord> HistoryColumns()
{
    return {
        Col::Text("Pracownik", &ToolHistoryRecord::EmployerName),
        Col::Code("Dokument", &ToolHistoryRecord::DocumentText),
        Col::Date("Data", &ToolHistoryRecord::RegDate).Left(),
        Col::Code("Indeks", &ToolHistoryRecord::Code),
        Col::Text("J.m.", &ToolHistoryRecord::UnitCode).Tight(),
        Col::Quantity("Pobrano", &ToolHistoryRecord::Count)
            .OnlyIf([](const ToolHistoryRecord& row) { return !row.Returned; })
            .SortBy([](const ToolHistoryRecord& row) { return row.Returned ? -1 : row.Count; }),
        Col::Quantity("Zwrócono", &ToolHistoryRecord::Count)
            .OnlyIf(&ToolHistoryRecord::Returned)
            .SortBy([](const ToolHistoryRecord& row) { return row.Returned ? row.Count : -1; }),
        Col::Price("Wartość", &ToolHistoryRecord::Value),
    };
}

class TAEmployerToolHistory : public AnalysisWindow<ToolHistoryRecord> {
public:
    static constexpr TRights RequiredRights{TRight::Tools};

    TAEmployerToolHistory(TId employerId, TId itemId, TDay date)
        : AnalysisWindow({
              .Name = "TAEmployerToolHistory",
              .Caption = "Historia obrotu narzędziami ...",
              .MinimumSize = {440, 296},
              .Columns = HistoryColumns(),
              .List = {.ByIndex = true, .Hint = [](const ToolHistoryRecord& row) { return row.Name; }},
              .Load =
                  [this] {
                      return LoadToolHistory({.From = EFrDate->Value(),
                                              .To = EToDate->Value(),
                                              .EmployerId = EEmployer->Value(),
                                              .VocabularyId = EItem->Value()});
                  },
              .View =
                  [](const ToolHistoryRecord& row) {
                      EditDocument(row.StockId, row.DocumentId, row.Returned ? TDocType::ZWN : TDocType::RWN,
                                   row.Correction);
                      return false;
                  },
          })
    {
        EFrDate->SetValue(FirstDayOfYear(YearOf(date)));
        EToDate->SetValue(date);
        EEmployer->SelectById(employerId);
        EItem->SetValue(itemId);
        SetListCaption("&Lista narzędzi");
        constexpr int SettleMs = 2000;
        const auto unchosen = [this] { return EEmployer->Value() <= 0 && EItem->Value() <= 0; };
        AddFilter(Captioned("&Od dnia", EFrDate), EFrDate, SettleMs);
        AddFilter(Captioned("&Do dnia", EToDate), EToDate, SettleMs);
        AddFilter(Captioned("&Pracownik", EEmployer).Warn(unchosen).Width(14), EEmployer, SettleMs);
        AddFilter(Captioned("I&ndeks", EItem).Warn(unchosen).Width(24), EItem, SettleMs);
    }

private:
    DateEdit* EFrDate = new DateEdit("EFrDate");
    DateEdit* EToDate = new DateEdit("EToDate");
    TAutoAdjust* EEmployer =
        new TAutoAdjust("EEmployer", EmployerLookup(AllEmployerKinds, "Pole do wprowadzenia symbolu pracownika"));
    ItemEdit* EItem = new ItemEdit("EItem", {.Kinds = {TIndexKind::Tool}});
};

} // namespace

void ShowEmployerTool()
{
    ShowSingle<TAEmployerTool>();
}

void ExecuteEmployerToolHistory(TId employerId, TId itemId, TDay date)
{
    RunModal<TAEmployerToolHistory>(employerId, itemId, date);
}

void PrintEmployerTools(TId employerId, TDay date)
{
    using namespace Rpt;
    Table table{CodeColumn("Indeks"), TextColumn("Nazwa"), ShortColumn("J.m."), QuantityColumn("Ilość"),
                PriceColumn("Wartość").Sum()};
    std::vector<TId> employers;
    for (const HeldToolRecord& row : LoadHeldTools(employerId, date)) {
        table.Group({.Key = row.EmployerId,
                     .Header = {Text(row.EmployerName).Bold()},
                     .Continued = {Text(row.EmployerName).Bold()},
                     .Total = "Razem: "});
        table.Add({row.Code, row.Name, row.UnitCode, row.Count, row.Value});
        if (employers.empty() || employers.back() != row.EmployerId)
            employers.push_back(row.EmployerId);
    }
    // The grand total stands where an employee's heading is printed more than once: beside other employees', or at
    // the top of a further page of his own.
    const QString title = "Narzędzia wg pracowników na dzień " + FormatDate(date);
    if (employers.size() > 1 || TableReport(title, {}, table).LayOut(LoadStationery()).size() > 1)
        table.AddTotal("Wartość ogółem: ");
    Preview(TableReport(title, {}, std::move(table)));
}
