// The price recalculation: new prices for the items of the chosen costing algorithms, shown beside the present ones,
// and written on request.
#pragma once

#include <QString>

void ShowAlgoritmRecalc();
// Opens the window as another workstation's replacement left it, computes, and shows it modally.
void ExecuteAlgoritmRecalcFromMessage(const QString& text);
