#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Engine base of the game's single state object: the values the engine needs,
// data-folder and save paths, and the save container.
class qevGameState {
public:
    qevGameState();
    virtual ~qevGameState();

    static qevGameState* Get();

    virtual const char* GetImagePath(const char* fileName);
    virtual const char* GetSoundPath(const char* fileName);
    virtual const char* GetAssetPath(const char* fileName);
    virtual const char* GetSavePath(int slot);
    virtual const char* GetTitle() = 0;
    virtual const char* GetSaveNamePrefix() = 0;
    virtual int GetScreenWidth() = 0;
    virtual int GetScreenHeight() = 0;
    virtual int GetBitsPerPixel() = 0;
    virtual int GetMode() = 0;
    virtual int GetFrameRate() { return 30; }
    virtual bool IsFlagSet() { return true; }
    virtual bool IsWindowed() = 0;
    virtual bool Load(int slot) = 0;
    virtual bool Save(int slot) = 0;

    // Full path of a name in the save folder (or the program folder).
    const char* MakePath(const char* relativeName, bool inProgramFolder);

    // Save container.
    bool SaveFile(const void* payload, uint32_t size, int slot);
    bool LoadFile(void* payload, uint32_t size, int slot);
    void DeleteSaveFile(int slot);

    // What a slot's file holds for a payload of this size, read without touching the
    // header in memory: no file, a file LoadFile takes, or a file it refuses.
    enum eSaveFileState { eSaveFile_Missing, eSaveFile_Readable, eSaveFile_Unreadable };
    eSaveFileState ProbeSaveFile(uint32_t size, int slot);
    // Where this process writes a slot before it replaces the slot's file: a name per
    // process, so two games sharing a save folder never write into each other's file.
    std::string GetSaveTempPath(int slot);

    // Folder probe state (tests reset it between cases).
    bool ProbeSettled() const { return m_probeSettled; }
    bool UseParentFolder() const { return m_useParentFolder; }
    void ResetFolderProbe() {
        m_probeSettled = false;
        m_useParentFolder = false;
    }

protected:
    // Registers this object as the one qevGameState::Get returns.
    static void SetInstance(qevGameState* state);

private:
    const char* DataPath(const char* folder, const char* fileName, int kind);

    bool m_probeSettled = false;
    bool m_useParentFolder = false;
    bool m_unusedFlag = false;
};
