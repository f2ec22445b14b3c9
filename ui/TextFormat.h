#pragma once
// Numbers put into a text of the string table. The texts can be replaced by "sm.xml",
// so they are never handed to printf as a format: each %d, %i or %u takes the next
// number, "%%" gives "%", and anything else is copied as it stands.
#include <cstddef>
#include <cstdint>

// Writes at most size - 1 characters and always terminates (size above 0).
void FormatNumbers(char* out, size_t size, const char* text, int64_t first, int64_t second = 0);
