// Tells the main menu and the earlier folders what the finance windows are.
#pragma once

void BindFinanceEntries();
