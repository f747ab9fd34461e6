// The window that moves the firm's working date forward.
#pragma once

#include "entries/shell.h"

// True when the date was changed. Other folders reach it through the entry ExecuteChangeDate.
bool ChangeWorkingDate(TDateChange mode);
