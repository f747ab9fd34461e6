// The rights gate, asked before a window opens and before a protected action runs. When the user lacks the right, it
// says what would do and lets somebody else authorise the action on the spot. Rights are read afresh every time.
#pragma once

#include "core/definitions/rights.h"
#include "core/types.h"

#include <optional>

// Any one of the required rights is enough; an empty set asks for none.
struct TACheckRights {
    static bool Check(TRights required);
    // The user must also be allowed to work with the warehouse, sales symbol or payment source.
    static bool CheckObject(TRights required, TId objectId, TAreaKind kind);

    // The rights under which the action goes on, which are the authoriser's when there was one; none when refused.
    static std::optional<TRights> CheckGetRights(TRights required);
    static std::optional<TRights> Authorize(TRights required, TId objectId, TAreaKind kind);

    // These two never show the dialog.
    static bool HasRights(TRights required);
    static TRights GetUserRights();
};
