// Tells the main menu, the messages, the table of document kinds and the earlier folders what the warehouse windows
// are.
#pragma once

void BindWarehouseEntries();
