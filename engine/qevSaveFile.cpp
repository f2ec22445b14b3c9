// Save container: a 24-byte header and one raw payload block per slot file.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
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

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
}

void SyncFolderOf(const std::string& path) {
    int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The log says why a save failed (or standard error, when the log cannot be written
// either); the game tells the player only that it failed.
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

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string TempPathFor(const std::string& path) { return path + ".tmp-" + std::to_string(getpid()); }

// A game killed while it wrote leaves its temporary file behind; once that process is
// gone nobody finishes it. Files of processes still running are theirs.
void RemoveStaleTemps(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
    DIR* dir = opendir(FolderOf(path).c_str());
    if (!dir) return;
    const pid_t self = getpid();
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
        const char* digits = name + prefix.size();
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '\0' || errno != 0 || pid <= 0 || pid == self) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        unlink((FolderOf(path) + "/" + name).c_str());
    }
    closedir(dir);
}

// A file the game cannot read (damaged, or written by a later version) is never written
// over: it moves to a name of its own beside it, "<name>.unreadable-<local time>".
bool SetAside(const std::string& path, int slot) {
    std::tm local{};
    char stamp[32] = "unknown";
    if (platform::GetClock().LocalTime(platform::GetClock().CalendarNow(), &local))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int n = 1; n <= 100; ++n) {
        std::string aside = path + ".unreadable-" + stamp;
        if (n > 1) aside += "-" + std::to_string(n);
        // A second name first, so nothing already set aside is replaced.
        bool moved = false;
        if (link(path.c_str(), aside.c_str()) == 0) {
            unlink(path.c_str());
            moved = true;
        } else if (errno == EEXIST) {
            continue;
        } else if (access(aside.c_str(), F_OK) != 0 && errno == ENOENT) {
            moved = rename(path.c_str(), aside.c_str()) == 0;
        } else {
            continue;
        }
        if (!moved) break;
        qevLog::Get()->Printf("Save slot %d could not be read; kept as %s", slot, aside.c_str());
        return true;
    }
    const int error = errno;
    qevLog::Get()->Printf("Save slot %d could not be read and could not be set aside (%s): %s", slot, path.c_str(),
                          std::strerror(error));
    return false;
}

// Before a file is replaced: an unreadable one is set aside. False when it is unreadable
// and stays in place.
bool KeepIfUnreadable(qevGameState& state, uint32_t size, int slot, const std::string& path) {
    if (state.ProbeSaveFile(size, slot) != qevGameState::eSaveFile_Unreadable || !IsRegularFile(path)) return true;
    return SetAside(path, slot);
}
}  // namespace

bool qevGameState::SaveFile(const void* payload, uint32_t size, int slot) {
    if (size > 0 && !payload) return false;
    const std::string path = GetSavePath(slot);
    const std::string temp = TempPathFor(path);

    qevSaveHeaderState& header = qevSaveHeaderMemory();
    header.payloadSize = size;
    uint8_t bytes[kHeaderSize];
    std::memcpy(bytes, kTag, 4);
    Put32(bytes + 4, header.reserved1);
    Put64(bytes + 8, static_cast<uint64_t>(header.baseTime));
    Put32(bytes + 16, header.payloadSize);
    Put32(bytes + 20, header.reserved2);

    RemoveStaleTemps(path);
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

    // The slot's file moves into the backup only when it is a save that can be read:
    // a damaged slot never replaces its backup, and an unreadable file is kept aside.
    const bool slotReadable = ProbeSaveFile(size, slot) == eSaveFile_Readable;
    if (!KeepIfUnreadable(*this, size, slot, path)) {
        unlink(temp.c_str());
        return SaveFailed(slot, path, EEXIST);
    }
    std::string backup;
    bool movedToBackup = false;
    if (slot > 0 && slotReadable && KeepIfUnreadable(*this, size, slot + 20, GetSavePath(slot + 20))) {
        // The previous save becomes the backup through a second name, so the slot never
        // lacks a file; where the folder allows no links it is moved instead.
        backup = GetSavePath(slot + 20);
        const std::string backupTemp = TempPathFor(backup);
        RemoveStaleTemps(backup);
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

std::string qevGameState::GetSaveTempPath(int slot) { return TempPathFor(GetSavePath(slot)); }

qevGameState::eSaveFileState qevGameState::ProbeSaveFile(uint32_t size, int slot) {
    const std::string path = GetSavePath(slot);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return errno == ENOENT || errno == ENOTDIR ? eSaveFile_Missing : eSaveFile_Unreadable;
    // The same tests as LoadFile: tag, payload size and enough bytes after the header.
    uint8_t bytes[kHeaderSize];
    const size_t got = std::fread(bytes, 1, kHeaderSize, f);
    struct stat st;
    const bool sized = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    std::fclose(f);
    if (!sized || got != kHeaderSize || std::memcmp(bytes, kTag, 4) != 0) return eSaveFile_Unreadable;
    const uint64_t length = static_cast<uint64_t>(st.st_size);
    bool readable;
    if (Get32(bytes + 16) == size)
        readable = length >= kHeaderSize + uint64_t(size);
    else
        readable = Get32(bytes + 8) == size && length >= kOldHeaderSize + uint64_t(size);
    return readable ? eSaveFile_Readable : eSaveFile_Unreadable;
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
