// The supplier-order generator: a purchase list, filled from the needs of production orders and edited line by line,
// from which one order goes to each supplier.
#pragma once

void ShowExOrderMediator();
