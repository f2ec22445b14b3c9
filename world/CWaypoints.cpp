/*
 * Keeps a few map points in memory and moves them to and from a small binary file. Points start at
 * a default, Load overwrites those the file holds in full, and Save writes them all back. Both go
 * through the byte helpers, so the file is the same on any machine.
 */
#include "world/CWaypoints.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "platform/ReplaceFile.h"

CWaypoints g_Waypoints;

namespace {

const char kFileName[] = "wpts.dat";

const char* WaypointsPath() {
    qevGameState* state = qevGameState::Get();
    return state ? state->GetAssetPath(kFileName) : nullptr;
}

int32_t GetI32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift, since a high byte shifted by 24 could
    // overflow a signed int.
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

void PutI32(uint8_t* p, int32_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}

}  // namespace

CWaypoints::CWaypoints() {
    for (qevPoint& p : Points) p = qevPoint{1024, 1024};
}

bool CWaypoints::Load() {
    const char* path = WaypointsPath();
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return false;
    uint8_t bytes[kFileSize];
    const size_t n = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // Only complete pairs count: 20 bytes give 2 points, and the other three keep their values.
    const int whole = int(n / 8);
    if (whole < kCount) qevLog::Get()->Printf("%s holds %zu bytes instead of %d", kFileName, n, kFileSize);
    for (int i = 0; i < whole; ++i) {
        Points[i].x = GetI32(bytes + 8 * i);
        Points[i].y = GetI32(bytes + 8 * i + 4);
    }
    return whole > 0;
}

bool CWaypoints::Save() const {
    const char* found = WaypointsPath();
    if (!found) {
        qevLog::Get()->Printf("%s not written: no assets folder", kFileName);
        return false;
    }
    const std::string path = found;
    uint8_t bytes[kFileSize];
    for (int i = 0; i < kCount; ++i) {
        PutI32(bytes + 8 * i, Points[i].x);
        PutI32(bytes + 8 * i + 4, Points[i].y);
    }
    // A failed write (a read-only install) keeps the points the file already holds.
    int error = 0;
    if (platform::WriteFileReplacing(path, bytes, sizeof bytes, &error)) return true;
    qevLog::Get()->Printf("%s could not be written (%s): %s", kFileName, path.c_str(), std::strerror(error));
    return false;
}

// The difference is taken in 64 bits so extreme coordinates can't overflow. Limits are strict: 39
// across hits, 40 misses.
int CWaypoints::FindAt(int x, int y) const {
    for (int i = 0; i < kCount; ++i)
        if (std::llabs(int64_t(x) - Points[i].x) < 40 && std::llabs(int64_t(y) - Points[i].y) < 20) return i;
    return -1;
}
