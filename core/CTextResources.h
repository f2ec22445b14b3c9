#pragma once
// The string table (with its "sm.xml" overrides), the four game fonts, placeholder
// formatting and the random-word helpers used for villager names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include "core/eStringId.h"

class qevFont;

enum eFont : int {
    eFont_Segoe24 = 0,
    eFont_Segoe24Bold = 1,
    eFont_Segoe32Bold = 2,
    eFont_Segoe36Bold = 3,
};

struct CStringRow {
    int32_t id;
    const char* key;
    const char* text;
    const char* override;  // points into the "sm.xml" buffer; none at start
};

extern CStringRow g_StringRows[];
extern const int g_StringRowCount;

// The table is made of blocks: the core rows, then one block per part of the game, so
// each part keeps its texts in a file of its own (core/strings/).
struct CStringRowBlock {
    CStringRow* rows;
    int count;
};
const CStringRowBlock* StringRowBlocks(int* count);

// Builds the id index and reads the overrides file once.
class CStringTable {
public:
    explicit CStringTable(const char* overridePath);
    ~CStringTable();

    const char* GetString(int id) const;
    const CStringRow* FindRow(int id) const;

private:
    void ReadOverrides(const char* path);

    const CStringRow* m_index[kStringIdMax + 1] = {};
    char* m_buffer = nullptr;
};

class CTextResources {
public:
    static CTextResources* GetInstance();
    static void DestroyInstance();

    void CreateFonts();
    qevFont* GetFont(int font) const;
    qevFont* GetTitleFont() const { return GetFont(eFont_Segoe32Bold); }
    qevFont* GetLargeFont() const { return GetFont(eFont_Segoe36Bold); }
    qevFont* GetDefaultFont() const { return m_defaultFont; }

    const char* GetString(int id) const;
    void FormatString(char* buffer, size_t size, int id, const char* name, bool firstIsMale, int award,
                      const char* name2, bool secondIsMale) const;

private:
    CTextResources();
    ~CTextResources();
    void DeleteFonts();

    qevFont* m_defaultFont = nullptr;
    std::unique_ptr<qevFont> m_fonts[4];
    std::unique_ptr<CStringTable> m_table;
};

// Fills text (not a string id) the way FormatString fills a looked-up text.
void FormatText(char* buffer, size_t size, const char* text, const char* name, bool firstIsMale, int award,
                const char* name2, bool secondIsMale);

// A random word of a list separated by spaces and commas; out holds max + 1.
void PickRandomWord(char* out, size_t max, const char* list);
// A word of each list joined; out holds max characters including the terminator.
void MakeRandomName(char* out, size_t max, const char* firstList, const char* secondList);
