/*
 * Reads settings straight from the file on each call, with nothing cached. IniReadValue walks the
 * lines until the wanted section opens, then returns the first matching key in it. IniParseInt is
 * separate and turns such a text into a number without ever reporting an error.
 */
#include "platform/Ini.h"

#include <cstdint>
#include <fstream>
#include <strings.h>

namespace platform {

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

// On false, out keeps what it held, so a caller can put a default there first.
bool IniReadValue(const std::string& path, const char* section, const char* key, std::string* out) {
    if (!section || !key) return false;
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            size_t close = t.find(']');
            // "[ Video ]" gives "Video"; text after the bracket is ignored, and a header without a
            // closing bracket takes the rest of the line.
            std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            bool match = strcasecmp(name.c_str(), section) == 0;
            if (inSection && !match) return false;  // only the first section of that name is read
            inSection = match;
            continue;
        }
        if (!inSection) continue;
        size_t eq = t.find('=');
        // Without '=' the whole line is the name, so a bare key is found and has an empty value.
        std::string name = Trim(t.substr(0, eq));
        if (strcasecmp(name.c_str(), key) != 0) continue;
        std::string value = eq == std::string::npos ? std::string() : Trim(t.substr(eq + 1));
        // The length check keeps a single quote character from counting as both ends. Trimming
        // came earlier, so blanks inside the quotes survive.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        *out = value;
        return true;
    }
    return false;
}

// "-0x1F" gives -31, "12px" gives 12, and "0b12" gives 1 because 2 is no binary digit.
int IniParseInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // One optional sign, then an optional lower-case base prefix.
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        char p = text[i + 1];
        if (p == 'x')
            base = 16;
        else if (p == 'o')
            base = 8;
        else if (p == 'b')
            base = 2;
        // Only a recognised prefix is skipped; "08" stays decimal and gives 8.
        if (base != 10) i += 2;
    }
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (digit >= base) break;
        value = value * base + digit;  // wraps at 32 bits, as a settings value does
    }
    // Negated while unsigned, where wrapping is well defined.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

}  // namespace platform
