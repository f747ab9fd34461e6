// How the program's memory allocator is set up at the start, the same for the program and the benchmark.
#pragma once

// Large blocks (the rows of a year's analysis run to a hundred megabytes) are taken from the heap and kept there once
// freed, so that the next opening reuses pages already in memory instead of having each one faulted in afresh.
void KeepLargeBlocksForReuse();
