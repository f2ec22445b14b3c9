// Save container: a 24-byte header and one raw payload block per slot file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "engine/qevGameState.h"
#include "engine/qevInternal.h"
#include "engine/qevLog.h"
#include "platform/Clock.h"

namespace {
constexpr size_t kHeaderSize = 24;
constexpr size_t kOldHeaderSize = 12;
const char kTag[4] = {'q', 'e', 'v', 'g'};

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get32(const uint8_t* p) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
uint64_t Get64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Nothing the player sees says a save failed, so the log does (or standard error,
// when the log cannot be written either).
bool SaveFailed(int slot, const std::string& path, int error) {
    qevLog::Get()->Printf("Save slot %d could not be written (%s): %s", slot, path.c_str(), std::strerror(error));
    return false;
}

// A base time the persistent clock cannot count from is damage: the clock starts from now.
int64_t CheckedBaseTime(int64_t baseTime, int slot) {
    int64_t now = platform::GetClock().CalendarNow();
    if (qevBaseTimeInRange(baseTime, now)) return baseTime;
    qevLog::Get()->Printf("Save slot %d has a base time out of range (%lld); time counts from now", slot,
                          static_cast<long long>(baseTime));
    return now;
}
}  // namespace

bool qevGameState::SaveFile(const void* payload, uint32_t size, int slot) {
    if (size > 0 && !payload) return false;
    const std::string path = GetSavePath(slot);
    const std::string temp = path + ".tmp";

    qevSaveHeaderState& header = qevSaveHeaderMemory();
    header.payloadSize = size;
    uint8_t bytes[kHeaderSize];
    std::memcpy(bytes, kTag, 4);
    Put32(bytes + 4, header.reserved1);
    Put64(bytes + 8, static_cast<uint64_t>(header.baseTime));
    Put32(bytes + 16, header.payloadSize);
    Put32(bytes + 20, header.reserved2);

    // The new file is complete on disk before the old one is touched, so a
    // failed write never costs the slot or its backup.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SaveFailed(slot, path, errno);
    bool ok = WriteAll(fd, bytes, kHeaderSize) && WriteAll(fd, payload, size) && fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        return SaveFailed(slot, path, error);
    }

    std::string backup;
    bool movedToBackup = false;
    if (slot > 0) {
        // The previous save becomes the backup through a second name, so the slot never
        // lacks a file; where the folder allows no links it is moved instead.
        backup = GetSavePath(slot + 20);
        const std::string backupTemp = backup + ".tmp";
        unlink(backupTemp.c_str());
        if (link(path.c_str(), backupTemp.c_str()) == 0) {
            if (rename(backupTemp.c_str(), backup.c_str()) != 0) unlink(backupTemp.c_str());
        } else if (errno != ENOENT) {
            movedToBackup = rename(path.c_str(), backup.c_str()) == 0;
        }
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        if (movedToBackup) rename(backup.c_str(), path.c_str());
        unlink(temp.c_str());
        return SaveFailed(slot, path, error);
    }
    SyncFolderOf(path);
    return true;
}

bool qevGameState::LoadFile(void* payload, uint32_t size, int slot) {
    const std::string path = GetSavePath(slot);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t bytes[kHeaderSize];
    bool ok = false;
    if (std::fread(bytes, 1, kHeaderSize, f) == kHeaderSize) {
        qevSaveHeaderState& header = qevSaveHeaderMemory();
        if (std::memcmp(bytes, kTag, 4) == 0 && Get32(bytes + 16) == size) {
            if (std::fread(payload, 1, size, f) == size) {
                header.reserved1 = Get32(bytes + 4);
                header.baseTime = CheckedBaseTime(static_cast<int64_t>(Get64(bytes + 8)), slot);
                header.payloadSize = Get32(bytes + 16);
                header.reserved2 = Get32(bytes + 20);
                ok = true;
            }
        } else if (std::memcmp(bytes, kTag, 4) == 0 && Get32(bytes + 8) == size &&
                   std::fseek(f, static_cast<long>(kOldHeaderSize), SEEK_SET) == 0) {
            // Header of an earlier version: tag, 32-bit base time, payload size.
            if (std::fread(payload, 1, size, f) == size) {
                header.baseTime = CheckedBaseTime(static_cast<int64_t>(Get32(bytes + 4)), slot);
                header.payloadSize = Get32(bytes + 8);
                ok = true;
            }
        }
    }
    std::fclose(f);
    return ok;
}

void qevGameState::DeleteSaveFile(int slot) { std::remove(GetSavePath(slot)); }
