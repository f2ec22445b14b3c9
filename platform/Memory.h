#pragma once
// How the C library hands memory back to the system.

namespace platform {

// Gives the pages of freed blocks back to the system. For the end of a burst of loading:
// each picture's decode (a whole surface, and its converted copy) is freed by then, but
// the allocator keeps those pages for reuse, between the pictures that stay: tens of
// megabytes resident for nothing once the pictures are in. Takes a few milliseconds.
void ReturnFreedMemory();

}  // namespace platform
