// The freed pages of a burst of loading go back to the system.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Memory.h"

// The sanitizer's allocator would stand in for the one under test (hw_plain_tests is
// built without it).
#if defined(__SANITIZE_ADDRESS__)
#error "test_memory.cpp must be built without AddressSanitizer"
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#error "test_memory.cpp must be built without AddressSanitizer"
#endif
#endif

namespace {

[[maybe_unused]] long ResidentBytes() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

void* volatile g_keep = nullptr;  // keeps the blocks from being optimised away

}  // namespace

TEST(Memory, TheFreedDecodesBetweenKeptPicturesAreGivenBack) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the C library is not glibc";
#else
    // A big decode freed first: from then on the allocator keeps blocks of this size in its
    // heap. Then decodes (freed) with the pictures that stay between them.
    g_keep = std::malloc(size_t(24) << 20);
    ASSERT_NE(g_keep, nullptr);
    std::free(g_keep);
    constexpr size_t kDecode = size_t(4) << 20;
    std::vector<void*> decodes, kept;
    for (int i = 0; i < 8; ++i) {
        decodes.push_back(std::malloc(kDecode));
        kept.push_back(std::malloc(64 << 10));
        ASSERT_NE(decodes.back(), nullptr);
        ASSERT_NE(kept.back(), nullptr);
        std::memset(decodes.back(), 1, kDecode);
        std::memset(kept.back(), 2, 64 << 10);
    }
    for (void* d : decodes) std::free(d);
    const long before = ResidentBytes();
    platform::ReturnFreedMemory();
    const long after = ResidentBytes();
    for (void* k : kept) std::free(k);
    ASSERT_GT(before, 0);
    // Most of the 32 MB of freed decodes leave the resident set.
    EXPECT_GT(before - after, 24L << 20) << "before " << before << " after " << after;
#endif
}
