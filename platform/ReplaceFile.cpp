/*
 * Writes a file by way of a temporary one beside it. The order is what protects the old file:
 * write all, fsync, close, and only then rename over the target. The first step that fails sets
 * the error and leads to the temporary file's removal.
 */
#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

// write may take only part of the bytes or be interrupted by a signal, so it is repeated from
// where it stopped.
bool WriteAll(int fd, const uint8_t* p, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

bool WriteFileReplacing(const std::string& path, const void* data, size_t size, int* error) {
    int failure = 0;
    if (path.empty() || (size > 0 && !data)) {
        failure = EINVAL;
    } else {
        const std::string temp = path + ".tmp";
        const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) {
            failure = errno;
        } else {
            bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size) && fsync(fd) == 0;
            // Saved at once, since close and unlink may change errno.
            if (!ok) failure = errno;
            if (close(fd) != 0 && ok) {
                ok = false;
                failure = errno;
            }
            // rename swaps the name in one step, so a reader finds either the old file or the new
            // one.
            if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
                ok = false;
                failure = errno;
            }
            if (!ok) {
                unlink(temp.c_str());
                if (failure == 0) failure = EIO;
            }
        }
    }
    if (error) *error = failure;
    return failure == 0;
}

}  // namespace platform
