#include "shopfloor/bindings.h"

#include "entries/menu.h"
#include "entries/shopfloor.h"
#include "shopfloor/codes/reason_code_lists.h"
#include "shopfloor/planning/work_planning.h"

namespace {

bool IsEnabled(const ReasonCode& code)
{
    return code.Enabled;
}

} // namespace

void BindShopfloorEntries()
{
    MenuOpeners[TMenuItem::Defects] = ShowDefects;
    MenuOpeners[TMenuItem::Wastes] = ShowWastes;
    MenuOpeners[TMenuItem::Repeats] = ShowRepeats;
    MenuOpeners[TMenuItem::WorkPlaning] = ShowWorkPlaning;
    ExecuteWorkPlaning = ExecuteWorkPlaningFor;

    PickDefect = [](TId current) { return PickedId(PickFromDefects(current, IsEnabled)); };
    PickWaste = [](TId current) { return PickedId(PickFromWastes(current, IsEnabled)); };
}
