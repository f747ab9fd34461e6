// The register of production orders, which is also their picker.
#pragma once

#include "entries/production.h"

void ShowCommisions();
std::optional<TId> PickFromCommisions(TId current, std::function<bool(const CommisionChoice&)> accepts = {});
// The text is "id|year".
void ExecuteCommisionsFromMessage(const QString& text);
