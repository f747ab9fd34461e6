// The state of complaint repairs: item by item, what was issued for repair, what came back and what is still out.
#pragma once

void ShowAnalizeReclamation();
