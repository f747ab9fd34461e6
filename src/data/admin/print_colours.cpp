#include "data/admin/print_colours.h"

#include "core/sql/sql.h"
#include "data/admin/state.h"

TPrintColors LoadPrintColours()
{
    TPrintColors colours = PrintColors;
    for (const auto& [group, colour] :
         SelectAll<size_t, TColor>("select Sub,Value from state where Id=%d and Sub in (%s)", StateGroups::PrintColours,
                                   colours.Codes() - TPrintColor::Black))
        colours.Rows[group] = colour;
    return colours;
}
