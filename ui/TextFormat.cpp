/*
 * Copies a text into a bounded buffer, swapping in at most two numbers.
 */
#include "ui/TextFormat.h"

#include <cstdio>

void FormatNumbers(char* out, size_t size, const char* text, int64_t first, int64_t second) {
    if (!out || size == 0) return;
    size_t n = 0;
    int used = 0;
    auto put = [&](char c) {
        // Keeps a byte for the terminator: with size 4, "12345" ends as "123".
        if (n + 1 < size) out[n++] = c;
    };
    for (const char* p = text ? text : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == '%') {
            put('%');
            ++p;
            continue;
        }
        // A third %d is copied as plain text.
        if (p[0] == '%' && (p[1] == 'd' || p[1] == 'i' || p[1] == 'u') && used < 2) {
            int64_t value = used == 0 ? first : second;
            ++used;
            char number[24];
            // Only the low 32 bits are printed, so -1 gives 4294967295.
            if (p[1] == 'u')
                std::snprintf(number, sizeof number, "%u", uint32_t(value));
            else
                std::snprintf(number, sizeof number, "%lld", static_cast<long long>(value));
            for (const char* d = number; *d; ++d) put(*d);
            ++p;
            continue;
        }
        put(*p);
    }
    out[n] = '\0';
}
