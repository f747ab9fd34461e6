// The quality verification of a day's executed operations in a work centre: the controller sets the reason code of
// an extra operation, its defective detail operations and their defect code.
#pragma once

void ShowQualityChecking();
