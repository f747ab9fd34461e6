// How far the planned labour of production orders has got: per order and operation the norm, what is planned and
// what is still in progress.
#pragma once

#include <QString>

void ShowAnalizeWorkFlow();
// Opens the window with the filters of a "Wyślij" message, modally.
void ExecuteAnalizeWorkFlowFromMessage(const QString& text);
