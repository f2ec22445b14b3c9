#pragma once
// Stand-in for the profile-file functions: reads one key of one section of an
// ini file the way those functions do.
#include <string>

namespace platform {

// Value of the key in the section (names compared without case), trimmed and
// with one pair of enclosing quotes removed. False when the file, section or
// key is missing.
bool IniReadValue(const std::string& path, const char* section, const char* key, std::string* out);

// An integer profile value: optional blanks and sign, "0x"/"0o"/"0b" prefixes,
// digits up to the first one that does not fit; no digits gives 0.
int IniParseInt(const std::string& text);

}  // namespace platform
