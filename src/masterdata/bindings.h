// Tells the main menu and the earlier folders what the master data windows are.
#pragma once

void BindMasterDataEntries();
