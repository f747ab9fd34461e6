// Tells the main menu, the messages and the earlier folders what the sales windows are.
#pragma once

void BindSalesEntries();
