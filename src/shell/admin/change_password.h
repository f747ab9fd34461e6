// The dialog in which a user changes their own password.
#pragma once

#include "core/types.h"

// True when the password was changed.
bool ExecuteChangePassword(TId userId);
