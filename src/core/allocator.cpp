#include "core/allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepLargeBlocksForReuse()
{
#if defined(__GLIBC__)
    // Blocks above 32 MB would each be a mapping of their own, returned at once when freed. What is freed at the top
    // of the heap is given back only beyond 512 MB.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}
