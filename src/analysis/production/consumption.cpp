#include "analysis/production/consumption.h"

#include "analysis/frame/analysis_filters.h"
#include "analysis/frame/parameter_dialog.h"
#include "analysis/production/chosen_orders.h"
#include "analysis/production/consumption_printouts.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"
#include "ui/message_dialog.h"
#include "ui/open_window.h"

namespace {

// Every kind of warehouse but own services and complaints.
constexpr TStockTypes IntakeStockTypes{TStockType::SUR, TStockType::PWY, TStockType::WYG, TStockType::HAN,
                                       TStockType::NAR, TStockType::UOB, TStockType::OPR, TStockType::SOC,
                                       TStockType::BRA, TStockType::ODP, TStockType::DEP};

using IntakePrintout = void (*)(const ConsumptionFilter&);
constexpr std::array<IntakePrintout, 4> IntakePrintouts{PrintIntakeByDocuments, PrintIntakeByItems, PrintIntakeByOrders,
                                                        PrintIntakeByKeys};

class TAAnalizeIntake : public ParameterDialog {
public:
    static constexpr TRights RequiredRights = TRight::ProductionAnalyses;

    explicit TAAnalizeIntake(TId commisionId = 0)
        : ParameterDialog({.Name = "TAAnalizeIntake",
                           .Caption = "Zużycie wg zleceń - parametryzacja zestawienia...",
                           .MinimumSize = {560, 313},
                           .NeedsStock = false,
                           .CanRun = [this] { return !VOrders->IsEmpty(); },
                           .RunHint = "Wykonaj zestawienie dla listy zleceń -\nzgodnie z zadanymi parametrami",
                           .Run = [this] { Print(); }})
    {
        EPeriod->EFrDate->setToolTip("Dotyczy dat rejestracji dokumentów");
        EPeriod->EToDate->setToolTip("Dotyczy dat rejestracji dokumentów");
        EDetails->setToolTip("Sposob agregacji.\n(różne rodzaje wydruku)");
        VOrders->EList->setToolTip("Zlecenia podlegające analizie");
        SetFirstSize({1340, 560});
        SetForm(Row{Column{EPeriod, Captioned("&Według", EDetails),
                           Captioned("&Z magazynów", EStock)
                               .Warn([this] { return EStock->TickedIds().empty(); })
                               .MinWidth(48) // the longest names of warehouses in full
                               .Grow(),
                           Row{BtnSel, BtnUnsel}},
                    FormItem(VOrders).Grow(3)},
                {VOrders->BtnAdd, VOrders->BtnDelete});
        OnFirstShow += [this, commisionId] {
            EStock->SetRows(LoadStockLookup(IntakeStockTypes));
            EStock->TickAll(true);
            if (commisionId != 0)
                VOrders->SetIds({commisionId});
            FocusControl(VOrders->EList);
        };
    }

private:
    void Print()
    {
        const TDatabaseIdArray stocks = EStock->TickedIds();
        if (stocks.empty()) {
            ShowMsgDialog("Zaznacz przynajmniej jeden magazyn", MsgKind::Warning);
            FocusControl(EStock);
            return;
        }
        IntakePrintouts.at(std::max(0, EDetails->Value()))(
            {.From = EPeriod->From(), .To = EPeriod->To(), .Commisions = VOrders->Ids(), .Stocks = stocks});
        FocusControl(VOrders->EList);
    }

    void TickAll(bool ticked)
    {
        EStock->TickAll(ticked);
        FocusControl(EStock);
    }

    // One day is a period; only an end before the start is wrong.
    PeriodFilter* EPeriod = new PeriodFilter(0, 0, {.Warning = PeriodWarning::Earlier});
    TComboBox* EDetails = new TComboBox("EDetails", {"Dokumentów", "Indeksów", "Zleceń", "Kluczy"});
    ListView<LookupItem>* EStock = new ListView<LookupItem>(
        "EStock", {Col::Code("Kod", &LookupItem::Short), Col::Text("Magazyn", &LookupItem::Long)},
        {.Ticks = TickMode::Plain, .HasTick = [](const LookupItem&) { return true; }, .SortColumn = Unsorted});
    Command* BtnSel = AddCommand(
        {.Name = "BtnSel", .Caption = "Z&aznacz", .Icon = Icon::SelectAll, .Run = [this] { TickAll(true); }});
    Command* BtnUnsel = AddCommand(
        {.Name = "BtnUnsel", .Caption = "Odz&nacz", .Icon = Icon::SelectNone, .Run = [this] { TickAll(false); }});
    ChosenOrders* const VOrders = new ChosenOrders(*this, "&Lista zleceń");
};

} // namespace

void ShowAnalizeIntake()
{
    ShowSingle<TAAnalizeIntake>();
}

void ExecuteAnalizeIntakeFor(TId commisionId)
{
    RunModal<TAAnalizeIntake>(commisionId);
}
