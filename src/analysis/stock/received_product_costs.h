// The material costs of the semi-products and products received from production that still lie in a warehouse.
#pragma once

void ShowAnalizeIndexIncome();
