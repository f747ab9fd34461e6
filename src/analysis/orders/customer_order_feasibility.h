// Whether the customer orders ticked above can be served: what each item still needs, holds, expects and lacks.
#pragma once

#include <QString>

void ShowAnalizeOrder();
// With the filters and ticked orders that another workstation sent.
void ExecuteAnalizeOrderFromMessage(const QString& text);
