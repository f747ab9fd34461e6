// Tells the main menu, the messages and the earlier folders what the production windows are.
#pragma once

void BindProductionEntries();
