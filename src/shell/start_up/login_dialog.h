// Asks who is going to work.
#pragma once

#include "core/types.h"

struct LoginAnswer {
    TId UserId = 0;          // 0 when nobody has logged in
    QString UserName;        // as typed
    bool OutOfTries = false; // three wrong passwords, which end the program
};

LoginAnswer ShowLogin();
