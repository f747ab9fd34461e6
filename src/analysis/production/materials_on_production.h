// The materials that lie on the shop floor on a day, valued: issued to the open production orders less what their
// products received so far used up.
#pragma once

void ShowAnalizeProductionFlow();
