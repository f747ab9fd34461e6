#include "analysis/production/issue_nonconformities.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/analysis_window.h"
#include "analysis/production/issue_nonconformity_queries.h"
#include "core/dates.h"
#include "data/admin/state.h"
#include "ui/controls.h"
#include "ui/open_window.h"

namespace {

class TACommisionUncomformance : public AnalysisWindow<TCommiUncomfRecord> {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    TACommisionUncomformance()
        : AnalysisWindow({
              .Name = "TACommisionUncomformance",
              .Caption = "Analiza niezgodności wydań na zleceniach  ...",
              .MinimumSize = {560, 296},
              .Columns =
                  {
                      Col::Code("Zlecenie", &TCommiUncomfRecord::Number),
                      Col::Text("Indeks", [](const TCommiUncomfRecord& row) { return row.Item.Code; }),
                      Col::Text("Nazwa", [](const TCommiUncomfRecord& row) { return row.Item.Name; }),
                      Col::Code("J.m.", [](const TCommiUncomfRecord& row) { return row.Item.UnitCode; }),
                      Col::Quantity("Ilość", &TCommiUncomfRecord::Count),
                      Col::Price("Wartość", &TCommiUncomfRecord::Value),
                  },
              .Load = [this] { return Load(); },
              .Sums = {{"ESum", "Suma", &TCommiUncomfRecord::Value}},
          })
    {
        SetListCaption("&Lista indeksów");
        EPeriod->EFrDate->setToolTip("Data uruchomienia zleceń");
        EPeriod->EToDate->setToolTip("Data uruchomienia zleceń");
        KeepOneChecked(BtnFilterA, BtnFilterC);
        AddFilter(EPeriod, EPeriod);
        AddFilter(BtnFilterA, BtnFilterA);
        AddFilter(BtnFilterC, BtnFilterC);
        AddFilter(Captioned("&Analizuj", EKind).Width(22), EKind);
    }

private:
    std::vector<TCommiUncomfRecord> Load() const
    {
        return LoadCommisionUncomformance({.Kind = static_cast<TUncomformance>(EKind->Value()),
                                           .From = EPeriod->From(),
                                           .To = EPeriod->To(),
                                           .Open = BtnFilterA->Value(),
                                           .Closed = BtnFilterC->Value()});
    }

    PeriodFilter* EPeriod = new PeriodFilter(FirstDayOfMonth(GetSystemDate()), LastDayOfMonth(GetSystemDate()),
                                             {.From = "&Od daty", .To = "Do daty"});
    TCheckBox* BtnFilterA = new TCheckBox("BtnFilterA", "Aktywne", true);
    TCheckBox* BtnFilterC = new TCheckBox("BtnFilterC", "Zamknięte", false);
    TComboBox* EKind = new TComboBox("EKind", {"Nie rozchodowano", "Rozchody ponad normę"});
};

} // namespace

void ShowCommisionUncomformance()
{
    ShowSingle<TACommisionUncomformance>();
}
