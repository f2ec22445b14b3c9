/*
 * Keeps one id text in memory and in a small file. Get loads it on first use; Load reads the file
 * or, when it can't be opened, builds an id from random bits and passes it to Save. Save replaces
 * the file through a temporary one.
 */
#include "online/CClientId.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/qevGameState.h"
#include "engine/qevInternal.h"
#include "engine/qevUtil.h"

CClientId g_ClientId;

namespace {

const char kFileName[] = "wc.dat";

void (*g_fillForTests)(void*, unsigned long) = nullptr;

// The kernel's generator; /dev/urandom and then the library's device when it is not
// there.
void FillRandom(void* buffer, size_t size) {
    if (g_fillForTests) {
        g_fillForTests(buffer, size);
        return;
    }
    auto* out = static_cast<unsigned char*>(buffer);
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from where it stopped. Another error leaves the rest to the fallbacks below.
    while (got < size) {
        const ssize_t n = getrandom(out + got, size - got, 0);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (got < size) {
        if (FILE* f = std::fopen("/dev/urandom", "rb")) {
            got += std::fread(out + got, 1, size - got, f);
            std::fclose(f);
        }
    }
    if (got < size) {
        std::random_device device;
        for (; got < size; ++got) out[got] = static_cast<unsigned char>(device());
    }
}

}  // namespace

uint32_t RandomBits(int n) {
    if (n <= 0) return 0;
    uint32_t value = 0;
    FillRandom(&value, sizeof value);
    // A shift by 32 would be undefined for this type, so full width is handled apart. For n = 6
    // the mask is 63.
    return n >= 32 ? value : value & ((uint32_t(1) << n) - 1);
}

void SetRandomSourceForTests(void (*fill)(void* buffer, unsigned long size)) { g_fillForTests = fill; }

const char* CClientId::GetFilePath() {
    // The returned pointer refers to this one string, so the next call may change the text; Save
    // therefore makes its own copy.
    static std::string path;
    if (qevGameState* state = qevGameState::Get())
        path = state->MakePath(kFileName, false);
    else
        path = qevFolderFor(false) + "/" + kFileName;
    return path.c_str();
}

const char* CClientId::Get() {
    if (!m_loaded) Load();
    return m_id;
}

void CClientId::Reset() {
    m_loaded = false;
    m_id[0] = '\0';
}

void CClientId::Load() {
    // Set before anything else: Save calls Load while this is false, and the two would otherwise
    // call each other without end.
    m_loaded = true;
    m_id[0] = '\0';
    if (FILE* f = std::fopen(GetFilePath(), "r")) {
        if (!std::fgets(m_id, sizeof m_id, f)) m_id[0] = '\0';
        std::fclose(f);
        return;
    }
    // The seven fields in this order, each from its own draw.
    const uint32_t f1 = RandomBits(32);
    const uint32_t f2 = RandomBits(16);
    const uint32_t f3 = RandomBits(12) | 0x4000;  // version 4
    const uint32_t f4 = RandomBits(6) | 0x80;     // variant bits 10
    const uint32_t f5 = RandomBits(8);
    const uint32_t f6 = RandomBits(16);
    const uint32_t f7 = RandomBits(32);
    char id[kMaxLength + 1];
    std::snprintf(id, sizeof id, "%08x-%04x-%04x-%02x%02x-%04x%08x", f1, f2, f3, f4, f5, f6, f7);
    Save(id);
}

void CClientId::Save(const char* id) {
    if (!m_loaded) Load();
    qevStrCopyN(m_id, id, kMaxLength);
    // Written beside the old file and moved over it, so a failed write keeps the old id.
    const std::string path = GetFilePath();
    const std::string temp = path + ".new";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // The mode given to open counts only for a new file; this also covers a leftover temporary
    // file.
    fchmod(fd, 0600);
    const size_t length = std::strlen(m_id);
    bool written = write(fd, m_id, length) == static_cast<ssize_t>(length);
    // close comes first in the expression so that it runs even after a failed write.
    written = (close(fd) == 0) && written;
    if (!written || rename(temp.c_str(), path.c_str()) != 0) unlink(temp.c_str());
}
