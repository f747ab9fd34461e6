// The sales and purchase VAT registers.
#pragma once

void ExecuteRejestrVAT();
void ExecuteRejestrExVAT();
