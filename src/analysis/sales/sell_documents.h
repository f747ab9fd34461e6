// The sales by documents: every invoice, correction and receipt with its net value, its stock value and the margin.
#pragma once

#include "core/types.h"

void ShowAnalizeSellDocument();
// For one buyer, who stays fixed.
void ExecuteAnalizeSellDocumentFor(TId agentId);
