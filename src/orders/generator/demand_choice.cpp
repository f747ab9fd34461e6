#include "core/busy_state.h"
#include "core/item_code.h"
#include "data/orders/order_generator.h"
#include "orders/generator/generator_dialogs.h"
#include "ui/controls.h"
#include "ui/edits/edits.h"
#include "ui/layout.h"
#include "ui/lists/list_view.h"
#include "ui/open_window.h"
#include "ui/window.h"

namespace {

class TAExOrderMediatorAdd : public Window {
public:
    static constexpr TRights RequiredRights{TRight::ProductionAnalyses};

    TAExOrderMediatorAdd() : Window("TAExOrderMediatorAdd", "Zlecenia dla generowania zamówień dostaw...", {533, 228})
    {
        SetFirstSize({760, 460});
        SetLayout(Column{
            Row{Captioned("&Szablon indeksu wyrobu", EMask), FormItem(BtnTick), FormItem(BtnUntick), Stretch{},
                FormItem(EMinState)},
            Captioned("&Zlecenia", VList).Grow(),
            Buttons{Stretch{}, AddAcceptCommand()},
        });
        OnFirstShow += [this] {
            VList->SetRows(LoadGeneratorCommisions());
            VList->TickAll(true);
            FocusControl(VList);
        };
    }

    PurchaseList Built() const
    {
        const BusyState busy("Analiza zapotrzebowań ...");
        return BuildPurchaseList(VList->TickedIds(), EMinState->Value());
    }

private:
    // Ticks or unticks the orders whose product fits the pattern, and focuses the first of them.
    void TickMatching(bool ticked)
    {
        const QString mask = EMask->Value().replace('-', ' ').replace(u'•', ' ');
        bool focused = false;
        for (const int row : VList->DisplayOrder()) {
            if (!MatchCodeMask(mask, VList->At(row).Product.Code))
                continue;
            VList->SetTicked(row, ticked);
            if (!focused)
                VList->FocusIndex(row);
            focused = true;
        }
    }

    IndexMaskEdit* EMask = new IndexMaskEdit("EMask", {.Hint = "Szablon do grupowego zaznaczania/odznaczania"});
    Command* BtnTick = AddCommand(
        {.Name = "BtnTick", .Caption = "Z&aznacz", .Icon = Icon::SelectAll, .Run = [this] { TickMatching(true); }});
    Command* BtnUntick = AddCommand(
        {.Name = "BtnUntick", .Caption = "&Odznacz", .Icon = Icon::SelectNone, .Run = [this] { TickMatching(false); }});
    TCheckBox* EMinState = new TCheckBox("EMinState", "&Uwzględnij stany minimalne", true);
    ListView<GeneratorCommision>* VList = Remember(new ListView<GeneratorCommision>(
        "VList",
        {
            Col::Code("Zlecenie", [](const GeneratorCommision& row) { return row.Number.Text(); })
                .SortBy([](const GeneratorCommision& row) { return row.Number.KeyCode; })
                .ThenBy([](const GeneratorCommision& row) { return row.Number.Number; }),
            Col::Text("Indeks wyrobu", [](const GeneratorCommision& row) { return row.Product.Code; })
                .Style({.FixedPitch = true}),
            Col::Text("J.m.", [](const GeneratorCommision& row) { return row.Product.UnitCode; }).Tight(),
            Col::Quantity("Ilość", &GeneratorCommision::Count),
            Col::Quantity("Wyk.", &GeneratorCommision::Done),
        },
        {.Ticks = TickMode::Plain, .HasTick = [](const GeneratorCommision&) { return true; }}));
};

} // namespace

bool ExecuteExOrderMediatorAdd(PurchaseList& list)
{
    const auto dialog = BuildWindow<TAExOrderMediatorAdd>();
    if (!dialog || !dialog->ShowModal())
        return false;
    list = dialog->Built();
    return true;
}
