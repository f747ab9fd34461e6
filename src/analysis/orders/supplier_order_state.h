// How the firm's supplier orders stand: status, last receipt and delay of each, and of the lines of those ticked.
#pragma once

void ShowAnalizeSuppliers();
