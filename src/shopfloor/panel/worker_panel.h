// The worker panel: one production employee books his own work of a day. He starts planned operations, which prints
// their operation card, declares what he finished, and registers it with his PIN as RPN documents, one per order.
#pragma once

void ExecuteWorkerPanel();
