// Binds what the orders folder offers to the earlier folders and to the main menu.
#pragma once

void BindOrderEntries();
