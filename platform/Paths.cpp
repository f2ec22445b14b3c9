/*
 * Finds where the program and the user's documents live. ModulePath is the base for ModuleFolder
 * and ProgramName, so an override set for tests changes all three. DocumentsFolder works from HOME
 * and the user-dirs file instead. Nothing here checks that a returned folder exists, and results
 * are worked out anew on each call.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace platform {

namespace {
std::string g_moduleOverride;

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Reads XDG_DOCUMENTS_DIR from the user-dirs file; empty when not set there.
std::string UserDirsDocuments(const std::string& home) {
    std::string config;
    // A relative or empty XDG_CONFIG_HOME is ignored in favour of the .config folder under home.
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') {
        config = x;
    } else {
        config = home + "/.config";
    }
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string value = Trim(line.substr(key.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // With home "/home/u", "$HOME/Docs" becomes "/home/u/Docs". No other variable is expanded.
        if (value.compare(0, 5, "$HOME") == 0) {
            value = home + value.substr(5);
        } else if (value.empty() || value[0] != '/') {
            continue;  // the file format allows only $HOME-relative or absolute paths
        }
        // No early exit: the last valid entry wins, as it would if a shell ran the file's
        // assignments.
        found = value;
    }
    while (found.size() > 1 && found.back() == '/') found.pop_back();
    return found;
}
}  // namespace

namespace {
// The kernel marks the link of a program file replaced while it runs (a rebuild, an
// update); the program is still the same one and keeps its save folder.
std::string WithoutDeletedMark(std::string path) {
    static const char kMark[] = " (deleted)";
    const size_t n = sizeof kMark - 1;
    // "/opt/game (deleted)" becomes "/opt/game". A path that is nothing but the mark is left
    // alone, so the result is not emptied.
    if (path.size() > n && path.compare(path.size() - n, n, kMark) == 0) path.resize(path.size() - n);
    return path;
}
}  // namespace

std::string ModulePath() {
    if (!g_moduleOverride.empty()) return WithoutDeletedMark(g_moduleOverride);
    char buffer[4096];
    // readlink writes no terminator, so one byte is kept back for it.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    buffer[n] = '\0';
    return WithoutDeletedMark(buffer);
}

std::string ModuleFolder() {
    std::string path = ModulePath();
    size_t slash = path.rfind('/');
    // Also the answer when the program's path could not be read, as an empty path has no slash.
    if (slash == std::string::npos) return std::string(".");
    // A program directly in the root gives an empty folder, so that folder + "/name" still forms
    // "/name" and not "//name".
    if (slash == 0) return std::string();
    return path.substr(0, slash);
}

std::string ProgramName() {
    std::string path = ModulePath();
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The cut is made on the file name alone, so dots in folder names do no harm. A name that
    // starts with a dot comes out empty.
    size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    return name;
}

std::string DocumentsFolder() {
    const char* home = std::getenv("HOME");
    // Without HOME even an absolute entry in the user-dirs file is not looked up.
    if (!home || !*home) return std::string();
    std::string h = home;
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    std::string docs = UserDirsDocuments(h);
    if (!docs.empty()) return docs;
    return h + "/Documents";
}

void SetModulePathOverride(const std::string& path) { g_moduleOverride = path; }

}  // namespace platform
