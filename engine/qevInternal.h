#pragma once
// Engine-internal state shared by the game-state base, the save container,
// the clocks and the log.
#include <cstdint>
#include <string>

// The one save header kept in memory for the whole run.
struct qevSaveHeaderState {
    uint32_t reserved1 = 0;
    int64_t baseTime = 0;
    uint32_t payloadSize = 0;
    uint32_t reserved2 = 0;
};
qevSaveHeaderState& qevSaveHeaderMemory();

// Whether the persistent clock can count from this base time: now - base fits its
// 32-bit seconds (a base time in the future counts too; the clock restarts then).
bool qevBaseTimeInRange(int64_t baseTime, int64_t now);

// Folder for a name: the save folder (documents/QEV/<program>, each created),
// or the program's folder when asked for or when there is no documents folder.
std::string qevFolderFor(bool inProgramFolder);
