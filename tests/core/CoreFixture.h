#pragma once
// Shared set-up for the game-state tests: a settable calendar clock, an empty save
// folder of the test's own, a fresh game state and an empty call log; sound effects on
// request. The world's global pools start empty.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/SoundTestFiles.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "FakeClock.h"
#include "ScratchDir.h"
#include "world/WorldProbes.h"

class CoreTest : public ::testing::Test {
protected:
    static constexpr int64_t kBase = 1700000000 - 100000;

    void SetUp() override {
        // A save folder of this test's own: tests run side by side.
        m_home = std::make_unique<ScopedHome>(m_scratch.path + "/home");
        clock.now = 1700000000;
        platform::SetClock(&clock);
        platform::RandClearScript();
        g_FamilyTree.Clear();
        worldprobe::ResetWorldPools();
        theGameState::DestroyInstance();
        ClearSaveFolder();
        gs = theGameState::GetInstance();
        // The game state starts the persistent clock at "now"; tests count from kBase.
        qevSetBaseTime(kBase);
    }
    void TearDown() override {
        g_SoundManager.ReleaseAll();
        m_soundDir.reset();
        theGameState::DestroyInstance();
        qevLog::Destroy();
        platform::RandClearScript();
        ClearSaveFolder();
        platform::SetClock(nullptr);
        m_home.reset();
    }

    // Persistent seconds since the base time.
    void SetPersistent(int64_t seconds) { clock.now = kBase + seconds; }
    void Advance(int64_t seconds) { clock.now += seconds; }

    std::string SlotPath(int slot) {
        char name[64];
        std::snprintf(name, sizeof name, "Hearthwick 2%d.qev", slot);
        return gs->MakePath(name, false);
    }
    bool SlotExists(int slot) { return std::filesystem::exists(SlotPath(slot)); }
    std::vector<uint8_t> ReadSlot(int slot) {
        std::ifstream in(SlotPath(slot), std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteSlot(int slot, const std::vector<uint8_t>& bytes) {
        std::ofstream out(SlotPath(slot), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void ClearSaveFolder() {
        theGameState* probe = theGameState::GetInstance();
        std::filesystem::path folder = std::filesystem::path(probe->MakePath("x", false)).parent_path();
        theGameState::DestroyInstance();
        std::error_code ec;
        for (auto& entry : std::filesystem::directory_iterator(folder, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

    static uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    }
    static float F32(const std::vector<uint8_t>& b, size_t at) {
        uint32_t v = U32(b, at);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }

    // Loads every sound effect, the program's sounds folder holding long WAV data under
    // the given file names (the others stay silent). The program keeps its name, so the
    // save folder stays where it is. Id 0's file is there too: the first sound looked up
    // settles where the sounds folder is.
    void LoadSounds(std::initializer_list<const char*> files) {
        std::string program = platform::ProgramName();
        m_soundDir = std::make_unique<ScratchDir>();
        m_soundDir->UseProgram("bin", program);
        std::string folder = m_soundDir->path + "/bin/sounds";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(soundtest::WriteWav(folder + "/babygurgle2.wav", 0.1));
        for (const char* f : files) ASSERT_TRUE(soundtest::WriteWav(folder + "/" + f, 5.0)) << f;
        g_SoundManager.Preload();
        ASSERT_TRUE(platform::SoundIsOpen());
    }
    // Effects sounding now: each play takes a channel of its own.
    static int ChannelsPlaying() { return platform::SoundIsOpen() ? Mix_Playing(-1) : 0; }

    ScratchDir m_scratch;
    std::unique_ptr<ScopedHome> m_home;
    FakeClock clock;
    theGameState* gs = nullptr;
    std::unique_ptr<ScratchDir> m_soundDir;
};
