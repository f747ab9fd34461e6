// Binds the entries through which other folders open the shop floor's windows.
#pragma once

void BindShopfloorEntries();
