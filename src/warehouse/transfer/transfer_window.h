// The window of a transfer between warehouses, which registers an MM- and an MM+ together and shows either.
#pragma once

void BindTransfers();
