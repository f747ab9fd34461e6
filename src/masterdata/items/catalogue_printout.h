// The printout of the whole item catalogue, by kind and group.
#pragma once

void PrintIndexes();
