// Moving the firm's working date forward, and closing the year on the way.
#pragma once

#include "core/result.h"
#include "core/types.h"

#include <optional>

struct DateChange {
    TDay From = 0; // The working date as the user saw it.
    TDay To = 0;
    std::optional<QString> AdminPassword = {};

    bool ChangesYear() const;
    // Also true when only the year differs.
    bool ChangesMonth() const;
};

// Another month, or an open stocktaking, needs the administrator's password. Another year also records the stock of
// every warehouse in a closing and an opening document, and restarts the yearly number series.
Result<> MoveWorkingDate(const DateChange& change);
