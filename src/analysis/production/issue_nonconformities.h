// The card lines that production orders for products still lack, or what they were issued beyond their cards.
#pragma once

void ShowCommisionUncomformance();
