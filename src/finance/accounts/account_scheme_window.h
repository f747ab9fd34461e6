// The posting schemes of each kind and parameters.
#pragma once

void ShowAccountSchemes();
