// Large blocks go back to the system when freed, however big a block went before them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define HW_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HW_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace {
void* volatile g_keep = nullptr;  // keeps the blocks from being optimised away
}

TEST(Memory, APictureSizedBlockIsGivenBackAfterABiggerDecodeWasFreed) {
#if !defined(__GLIBC__) || defined(HW_SANITIZER_ALLOCATOR)
    GTEST_SKIP() << "the C library's own allocator is not the one in use";
#else
    platform::KeepLargeBlocksReturnable();
    // A whole-surface decode of a figure sheet, then freed: left to itself the allocator
    // would from now on keep blocks up to this size in its heap.
    g_keep = std::malloc(size_t(24) << 20);
    ASSERT_NE(g_keep, nullptr);
    std::memset(g_keep, 1, 4096);
    std::free(g_keep);

    const size_t before = mallinfo2().hblkhd;
    g_keep = std::malloc(size_t(2) << 20);  // a background's pixels
    ASSERT_NE(g_keep, nullptr);
    const size_t during = mallinfo2().hblkhd;
    std::free(g_keep);
    g_keep = nullptr;
    EXPECT_GE(during - before, size_t(2) << 20);  // a block of its own, from the system
    EXPECT_EQ(mallinfo2().hblkhd, before);        // and given back whole
#endif
}
