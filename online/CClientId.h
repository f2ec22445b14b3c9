#pragma once
// The id by which the backend knows this installation, kept in "wc.dat" in the save
// folder. The first use without a file makes a random version-4 UUID text from the
// system's random source (never from the game's own random numbers, which stay as
// they are) and stores it; the login reply may hand out a new id.
#include <cstdint>

class CClientId {
public:
    static constexpr int kMaxLength = 63;

    // The id, reading "wc.dat" (or making a new id) on first use.
    const char* Get();
    // Keeps at most 63 characters of the id and writes it to "wc.dat", readable by its
    // owner only. A file that cannot be written leaves the id in memory only.
    void Save(const char* id);
    // Reads the file's first line (at most 63 characters; a line break that fits stays
    // part of the id), or makes and saves a new id when there is no readable file.
    void Load();
    // Full path of "wc.dat" in the save folder.
    static const char* GetFilePath();

    bool IsLoaded() const { return m_loaded; }
    // Test aid: forget the id, so the next Get reads the file again.
    void Reset();

private:
    char m_id[kMaxLength + 1] = {};
    bool m_loaded = false;
};

// A random unsigned value whose low n bits (1..32) come from the system's random
// source; the bits above are 0.
uint32_t RandomBits(int n);

// Test aid: replaces the system's random source (null: the real one). The function
// fills the buffer with that many bytes.
void SetRandomSourceForTests(void (*fill)(void* buffer, unsigned long size));

// The one client id of the game.
extern CClientId g_ClientId;
