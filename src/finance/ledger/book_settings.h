// The ledger's month close and its settings.
#pragma once

// True when a month was closed.
bool ExecuteBookClose();
// True when the settings were saved.
bool EditBookSettings();
