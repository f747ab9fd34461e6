// The windows of what comes back from a production order against its RW lines (ZW, ZWR, PO, PB, PWR), and of their
// corrections.
#pragma once

void BindProductionReturns();
