// The material needs of a list of products with quantities, valued, from their technology cards: typed in, taken from
// a customer order's open lines or from what a production order has still to make.
#pragma once

void ShowAnalizeProductGroup();
