#include "platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepLargeBlocksReturnable() {
#if defined(__GLIBC__)
    // The allocator's own starting limit, held fixed: setting it stops the moving.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace platform
