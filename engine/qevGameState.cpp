/*
 * Builds the paths for the game's data and save files and holds the pointer to the current state
 * object. Save files go under the documents folder, data files under the program folder or its
 * parent. DataPath finds out which by trying to open the file, and settles the answer at the first
 * image or sound. Returned paths lie in the thread's shared buffer, so a caller copies one before
 * asking for the next.
 */
#include "engine/qevGameState.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "engine/qevInternal.h"
#include "engine/qevUtil.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace {
qevGameState* g_state = nullptr;

// Paths are handed out in a buffer that the thread's next call overwrites.
thread_local char g_pathBuffer[511];

const char* ToBuffer(const std::string& path) {
    qevStrCopyN(g_pathBuffer, path.c_str(), sizeof g_pathBuffer - 1);
    return g_pathBuffer;
}

bool CanOpen(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

enum DataKind { kImage, kSound, kAsset };
}  // namespace

qevSaveHeaderState& qevSaveHeaderMemory() {
    static qevSaveHeaderState header;
    return header;
}

std::string qevFolderFor(bool inProgramFolder) {
    // An empty documents folder, whether asked for or not available, leads to the program's own
    // folder.
    std::string docs = inProgramFolder ? std::string() : platform::DocumentsFolder();
    if (docs.empty()) return platform::ModuleFolder();
    // A folder that cannot be created is left for the file operation to fail on.
    mkdir(docs.c_str(), 0755);
    std::string folder = docs + "/QEV";
    mkdir(folder.c_str(), 0755);
    folder += "/" + platform::ProgramName();
    mkdir(folder.c_str(), 0755);
    return folder;
}

qevGameState::qevGameState() {
    // One clock reading serves both calls, so base time and random seed come from the same moment;
    // the seed takes its low 32 bits.
    platform::Clock& clock = platform::GetClock();
    int64_t now = clock.CalendarNow();
    qevSetBaseTime(now);
    qevSeedRandom(static_cast<uint32_t>(now));
}

qevGameState::~qevGameState() {}

qevGameState* qevGameState::Get() { return g_state; }

// Just the pointer is kept: the object is not deleted here, and Get returns null until this has
// been called.
void qevGameState::SetInstance(qevGameState* state) { g_state = state; }

const char* qevGameState::MakePath(const char* relativeName, bool inProgramFolder) {
    return ToBuffer(qevFolderFor(inProgramFolder) + "/" + (relativeName ? relativeName : ""));
}

const char* qevGameState::DataPath(const char* folder, const char* fileName, int kind) {
    // Reads the flag anew on each call, so the same file gives "images/a.png" first and
    // "../images/a.png" once the flag is set. The string copy frees the result from the shared
    // buffer.
    auto build = [&]() {
        std::string rel = std::string(m_useParentFolder ? "../" : "") + folder + "/" + (fileName ? fileName : "");
        return std::string(MakePath(rel.c_str(), true));
    };
    std::string path = build();
    if (m_probeSettled) return ToBuffer(path);
    if (kind == kSound) {
        if (!CanOpen(path.c_str())) {
            // A sound that is not in the program folder selects the parent without a second test,
            // and that choice then holds for later lookups of every kind.
            m_useParentFolder = true;
            path = build();
        }
        m_probeSettled = true;
        return ToBuffer(path);
    }
    if (!CanOpen(path.c_str())) {
        m_useParentFolder = true;
        path = build();
        // Neither place has it: the flag goes back, the answer stays the parent path.
        if (!CanOpen(path.c_str())) m_useParentFolder = false;
    }
    // The first image settles the folder even if it was found in neither place. An asset leaves
    // the question open, so the next lookup tests again.
    if (kind == kImage) m_probeSettled = true;
    return ToBuffer(path);
}

const char* qevGameState::GetImagePath(const char* fileName) { return DataPath("images", fileName, kImage); }

const char* qevGameState::GetSoundPath(const char* fileName) { return DataPath("sounds", fileName, kSound); }

const char* qevGameState::GetAssetPath(const char* fileName) { return DataPath("assets", fileName, kAsset); }

const char* qevGameState::GetSavePath(int slot) {
    // A prefix of "save" and slot 2 give "save2.qev".
    char name[256];
    std::snprintf(name, sizeof name, "%s%d.qev", GetSaveNamePrefix(), slot);
    return MakePath(name, false);
}
