/*
 * Gives a test its own place on disk and its own environment, each tied to the lifetime of an
 * object. ScratchDir supplies the folder and tells the platform layer which program path to
 * report, while ScopedHome changes two environment variables and puts them back. Nested ScopedHome
 * objects must end in reverse order, as each restores what it found.
 */
#pragma once
// A fresh folder for one test, removed afterwards; and a pretend program file in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Paths.h"

class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/hw_scratch_XXXXXX";
        const char* dir = mkdtemp(tmpl);
        path = dir ? dir : "/tmp";
    }
    ~ScratchDir() {
        platform::SetModulePathOverride("");
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Makes <path>/<sub>/<exeName> the program file.
    std::string UseProgram(const std::string& sub, const std::string& exeName) {
        // Only the folder is made; the program file itself is not written.
        std::filesystem::create_directories(path + "/" + sub);
        std::string exe = path + "/" + sub + "/" + exeName;
        platform::SetModulePathOverride(exe);
        return exe;
    }
    static void WriteFile(const std::string& file, const std::string& text) {
        // An ofstream does not create missing folders, so they come first.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string path;
};

// Points HOME (and the user-dirs lookup) somewhere for one test.
class ScopedHome {
public:
    explicit ScopedHome(const std::string& home) {
        // Copied into strings because setenv may invalidate getenv's pointer. The flag tells a
        // variable set to nothing from one not set.
        if (const char* h = std::getenv("HOME")) oldHome_ = h, hadHome_ = true;
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) oldConfig_ = c, hadConfig_ = true;
        if (home.empty()) {
            unsetenv("HOME");
        } else {
            std::error_code ec;
            std::filesystem::create_directories(home, ec);
            setenv("HOME", home.c_str(), 1);
        }
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    }
    ~ScopedHome() {
        if (hadHome_)
            setenv("HOME", oldHome_.c_str(), 1);
        else
            unsetenv("HOME");
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

private:
    std::string oldHome_, oldConfig_;
    bool hadHome_ = false, hadConfig_ = false;
};
