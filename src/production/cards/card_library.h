// The list of all semi-products and products with their technology cards and templates.
#pragma once

void ShowLimits();
