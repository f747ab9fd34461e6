// The fast-production terminal: an operator books finished products of an open order on a touch screen, good or
// bad, and may close the order.
#pragma once

void ExecuteFastCommTerminalWindow();
