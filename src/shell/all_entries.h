// Has every folder bind its menu items, message openers and entries.
#pragma once

void BindAllEntries();
