// The trade price list: the record and sales prices of the items kept in a warehouse, one further price list on demand.
#pragma once

void ShowAnalizeIndexPrice();
