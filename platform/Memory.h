#pragma once
// How the C library hands out memory to this process.

namespace platform {

// Large blocks (picture decodes, their conversions) come straight from the system and go
// back to it when freed. Left to itself the allocator moves that limit up after the first
// big block is freed, and every later decode then lands in the shared heap, where the
// freed pages between the pictures that stay are never given back: tens of megabytes
// resident for nothing once the pictures are loaded. Called once, at the start.
void KeepLargeBlocksReturnable();

}  // namespace platform
