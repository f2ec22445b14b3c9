/*
 * Finds texts by string id, fills in their brace placeholders and joins random words into names.
 * The single CTextResources, made on first use, owns a CStringTable that indexes the rows of
 * StringRowBlocks and then reads sm.xml for replacement texts. A replacement is a pointer stored
 * in the global row itself and aimed into the table's buffer, so such a text lives only until
 * DestroyInstance. FormatString looks a text up and hands it to FormatText, which writes through a
 * BoundedWriter and cuts what does not fit.
 */
#include "core/CTextResources.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/qevFont.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"

namespace {

CTextResources* g_textResources = nullptr;
const char* const kUnknownString = "Unknown String Id!!!!";

// The printf conversions of a text, one token each ("d", "ld", "*d" ...); "%%" is text.
std::vector<std::string> PrintfConversions(const char* text) {
    std::vector<std::string> out;
    for (const char* p = text; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        std::string token;
        while (*p && strchr("-+ #0", *p)) ++p;
        // Width and precision digits are dropped because they take no argument, but a star is kept
        // because it does: "%5.2f" gives "f", "%-5ld" gives "ld" and "%*d" gives "*d".
        while (*p && (isdigit(static_cast<unsigned char>(*p)) || *p == '*' || *p == '.')) {
            if (*p == '*') token += '*';
            ++p;
        }
        while (*p && strchr("hlLqjzt", *p)) token += *p++;
        // The text ended inside a conversion. Leaving here keeps the loop's ++p from stepping over
        // the terminator.
        if (!*p) {
            out.push_back("?");
            break;
        }
        token += *p;
        out.push_back(token);
    }
    return out;
}

bool IsWordSeparator(char c) { return c == ' ' || c == ','; }

// Bounded appending into a caller's buffer; always leaves it terminated.
struct BoundedWriter {
    char* buffer;
    size_t size;
    size_t length = 0;
    void Append(const char* text, size_t count) {
        if (size == 0) return;
        // One byte stays reserved for the terminator: with size 4, "hello" is stored as "hel".
        for (size_t i = 0; i < count && text[i] && length + 1 < size; ++i) buffer[length++] = text[i];
        buffer[length] = '\0';
    }
    void Append(const char* text) { Append(text, strlen(text)); }
};

}  // namespace

// ---------------------------------------------------------------------------
// CStringTable

CStringTable::CStringTable(const char* overridePath) {
    int blockCount = 0;
    const CStringRowBlock* blocks = StringRowBlocks(&blockCount);
    // Later rows never replace earlier ones: the first row of an id is the one found.
    for (int b = 0; b < blockCount; ++b) {
        for (int i = 0; i < blocks[b].count; ++i) {
            const CStringRow& row = blocks[b].rows[i];
            if (row.id >= 1 && row.id <= kStringIdMax && !m_index[row.id]) m_index[row.id] = &row;
        }
    }
    if (overridePath && *overridePath) ReadOverrides(overridePath);
}

// The rows are global and outlive the table, so their pointers must be cleared before the buffer
// is freed; otherwise a later lookup would read freed memory.
CStringTable::~CStringTable() {
    // The overrides point into the buffer.
    int blockCount = 0;
    const CStringRowBlock* blocks = StringRowBlocks(&blockCount);
    for (int b = 0; b < blockCount; ++b)
        for (int i = 0; i < blocks[b].count; ++i) blocks[b].rows[i].override = nullptr;
    free(m_buffer);
}

void CStringTable::ReadOverrides(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) return;
    std::vector<char> bytes;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    fclose(file);

    m_buffer = static_cast<char*>(malloc(bytes.size() + 1));
    if (!m_buffer) return;
    size_t length = 0;
    for (char c : bytes) {
        if (c != '\r' && c != '\n') m_buffer[length++] = c;
    }
    m_buffer[length] = '\0';
    size_t out = 0;
    for (size_t in = 0; in < length; ++in) {
        // Rewriting in place works because out never passes in. At the last character, in + 1 is
        // the terminator, so the test stays inside the buffer.
        if (m_buffer[in] == '\\' && m_buffer[in + 1] == 'n') {
            m_buffer[out++] = '\n';
            ++in;
        } else {
            m_buffer[out++] = m_buffer[in];
        }
    }
    m_buffer[out] = '\0';

    // First pass finds every start before the second pass cuts the buffer up.
    std::vector<char*> starts(kStringIdMax + 1, nullptr);
    for (int id = 1; id <= kStringIdMax; ++id) {
        const CStringRow* row = m_index[id];
        if (!row) continue;
        // Entries are matched by the row's key, not its number, and a key that is not found keeps
        // the built-in text.
        std::string attribute = std::string("id=\"") + row->key + "\"";
        char* found = strstr(m_buffer, attribute.c_str());
        if (!found) {
            qevLog::Get()->Printf("String Table (sm.xml) malformed near %s", attribute.c_str());
            continue;
        }
        char* close = strchr(found, '>');
        if (close) starts[id] = close + 1;
    }
    for (int id = 1; id <= kStringIdMax; ++id) {
        char* start = starts[id];
        if (!start) continue;
        CStringRow* row = const_cast<CStringRow*>(m_index[id]);
        char* end = strstr(start, "</Text>");
        if (!end) {
            qevLog::Get()->Printf("String Table (sm.xml) malformed looking for </Text> after %s", row->key);
            continue;
        }
        *end = '\0';
        // Callers fill printf fields after the lookup, so the file may not change them.
        if (PrintfConversions(start) != PrintfConversions(row->text)) {
            // The order of the fields counts too: "%s %d" cannot replace "%d %s", though "%3d" can
            // replace "%d".
            qevLog::Get()->Printf("String Table (sm.xml) malformed printf fields in %s", row->key);
            continue;
        }
        row->override = start;
    }
}

const CStringRow* CStringTable::FindRow(int id) const {
    if (id < 1 || id > kStringIdMax) return nullptr;
    return m_index[id];
}

const char* CStringTable::GetString(int id) const {
    // Id 0 is accepted as "no text" and gives an empty string; another id without a row gives
    // kUnknownString instead of null.
    if (id == 0) return "";
    const CStringRow* row = FindRow(id);
    if (!row) return kUnknownString;
    return row->override ? row->override : row->text;
}

// ---------------------------------------------------------------------------
// CTextResources

CTextResources* CTextResources::GetInstance() {
    if (!g_textResources) g_textResources = new CTextResources();
    return g_textResources;
}

void CTextResources::DestroyInstance() {
    if (!g_textResources) return;
    // DeleteFonts also takes the font away from the screen, which deleting the object alone would
    // not do.
    g_textResources->DeleteFonts();
    delete g_textResources;
    g_textResources = nullptr;
}

CTextResources::CTextResources() {
    qevGameState* state = qevGameState::Get();
    m_table = std::make_unique<CStringTable>(state ? state->GetAssetPath("sm.xml") : nullptr);
}

CTextResources::~CTextResources() = default;

qevFont* CTextResources::GetFont(int font) const {
    // A number outside 0..3 falls back to the Segoe24 font. The result is null before CreateFonts
    // has run.
    if (font < 0 || font > 3) font = 0;
    return m_fonts[font].get();
}

const char* CTextResources::GetString(int id) const { return m_table->GetString(id); }

void CTextResources::FormatString(char* buffer, size_t size, int id, const char* name, bool firstIsMale, int award,
                                  const char* name2, bool secondIsMale) const {
    FormatText(buffer, size, GetString(id), name, firstIsMale, award, name2, secondIsMale);
}

void FormatText(char* buffer, size_t size, const char* text, const char* name, bool firstIsMale, int award,
                const char* name2, bool secondIsMale) {
    BoundedWriter out{buffer, size};
    out.Append("");
    const char* p = text;
    while (*p) {
        const char* brace = strchr(p, '{');
        if (!brace) {
            out.Append(p);
            break;
        }
        out.Append(p, static_cast<size_t>(brace - p));
        if (name && strncmp(brace, "{name}", 6) == 0) {
            // The scan goes on behind the placeholder in text, so braces inside a name are not
            // expanded.
            out.Append(name);
            p = brace + 6;
            continue;
        }
        if (name2 && strncmp(brace, "{name2}", 7) == 0) {
            out.Append(name2);
            p = brace + 7;
            continue;
        }
        if (strncmp(brace, "{award}", 7) == 0) {
            char number[16];
            snprintf(number, sizeof(number), "%d", award);
            out.Append(number);
            p = brace + 7;
            continue;
        }
        const char* close = strchr(brace, '}');
        if (close) {
            std::string inside(brace + 1, close);
            // "/2/" is looked for before the single slash, because it contains one. "{his/2/her}"
            // follows secondIsMale, while "{his/her}" follows firstIsMale.
            size_t two = inside.find("/2/");
            if (two != std::string::npos) {
                if (secondIsMale) {
                    out.Append(inside.c_str(), two);
                } else {
                    out.Append(inside.c_str() + two + 3);
                }
                p = close + 1;
                continue;
            }
            size_t slash = inside.find('/');
            if (slash != std::string::npos) {
                if (firstIsMale) {
                    out.Append(inside.c_str(), slash);
                } else {
                    out.Append(inside.c_str() + slash + 1);
                }
                p = close + 1;
                continue;
            }
        }
        // Nothing matched, so the brace is copied as plain text; with a null name, "{name}" comes
        // out unchanged.
        out.Append("{", 1);
        p = brace + 1;
    }
}

// ---------------------------------------------------------------------------
// Random words

void PickRandomWord(char* out, size_t max, const char* list) {
    out[0] = '\0';
    if (!list) return;
    size_t length = strlen(list);
    // A character position is drawn, not a word, so a longer word covers more of the draws. In
    // "Al, Robert" position 6 backs up to 4 and gives "Robert"; position 2, the comma, backs up to
    // 0 and gives "Al".
    int drawn = qevRandom(static_cast<int>(length));
    size_t pos = drawn > 0 ? static_cast<size_t>(drawn) : 0;
    if (pos > length) pos = length;
    while (pos > 0 && !IsWordSeparator(list[pos - 1])) --pos;
    while (pos < length && IsWordSeparator(list[pos])) ++pos;
    // Only separators followed, so the first word is taken: in "Al, " position 3 runs to the end
    // and starts again at 0. A list without words gives an empty text.
    if (pos >= length) {
        pos = 0;
        while (pos < length && IsWordSeparator(list[pos])) ++pos;
    }
    size_t n = 0;
    while (pos + n < length && !IsWordSeparator(list[pos + n]) && n < max) {
        out[n] = list[pos + n];
        ++n;
    }
    out[n] = '\0';
}

void MakeRandomName(char* out, size_t max, const char* firstList, const char* secondList) {
    if (max == 0) return;
    // PickRandomWord may put its terminator at index max, hence max + 1 here and 101 for a limit
    // of 100.
    std::vector<char> first(max + 1);
    char second[101];
    PickRandomWord(first.data(), max, firstList);
    PickRandomWord(second, 100, secondList);
    // The joined name is cut to max - 1 characters: with max 8, "Robert" and "son" give "Roberts".
    BoundedWriter writer{out, max};
    writer.Append("");
    writer.Append(first.data());
    writer.Append(second);
}
