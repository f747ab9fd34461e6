// The dialog in which the valuation method of each item kind is chosen.
#pragma once

// Modal.
void ExecuteSetIndexFlow();
