#pragma once
// Little-endian field access for the saved records. Records are written field by
// field so that their layout never depends on the compiler's struct packing.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace hwBytes {

inline void PutU8(uint8_t* p, size_t at, uint8_t v) { p[at] = v; }
inline uint8_t GetU8(const uint8_t* p, size_t at) { return p[at]; }

inline void PutU32(uint8_t* p, size_t at, uint32_t v) {
    p[at] = uint8_t(v);
    p[at + 1] = uint8_t(v >> 8);
    p[at + 2] = uint8_t(v >> 16);
    p[at + 3] = uint8_t(v >> 24);
}
inline uint32_t GetU32(const uint8_t* p, size_t at) {
    return uint32_t(p[at]) | (uint32_t(p[at + 1]) << 8) | (uint32_t(p[at + 2]) << 16) | (uint32_t(p[at + 3]) << 24);
}
inline void PutI32(uint8_t* p, size_t at, int32_t v) { PutU32(p, at, uint32_t(v)); }
inline int32_t GetI32(const uint8_t* p, size_t at) { return int32_t(GetU32(p, at)); }

inline void PutF32(uint8_t* p, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutU32(p, at, bits);
}
inline float GetF32(const uint8_t* p, size_t at) {
    uint32_t bits = GetU32(p, at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// Fixed text field: at most size - 1 characters, the rest zero.
inline void PutText(uint8_t* p, size_t at, size_t size, const char* text) {
    std::memset(p + at, 0, size);
    size_t n = text ? strnlen(text, size - 1) : 0;
    std::memcpy(p + at, text, n);
}
// Reads a fixed text field into out (size bytes), always terminated.
inline void GetText(const uint8_t* p, size_t at, size_t size, char* out) {
    std::memcpy(out, p + at, size);
    out[size - 1] = '\0';
}

}  // namespace hwBytes
