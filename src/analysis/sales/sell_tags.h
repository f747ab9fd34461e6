// The sales structure by property groups: the sales of a period summed over a key of the salesperson, the item at a
// level and the value that the buyer or the receiver carries in one property group.
#pragma once

void ShowAnalizeSellTag();
