#include "seam/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepLargeFreedBlocksForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 32 MB (a letter page at 300 dpi) come from the heap rather than from a
  // mapping of their own, and up to 64 MB of free memory at the heap's end is kept.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
