/*
 * Turns a JSON text into a tree of linked nodes and answers lookups by name on it. Parse sets up a
 * cursor that the private readers share and move forward; ReadValue calls ReadObject and
 * ReadArray, which call it back for nested values. A failure at any depth frees what was built so
 * far and makes Parse return null. Nodes and strings come from free lists of the current thread
 * and return to the list of the thread that frees them.
 */
#include "online/CJsonReader.h"

#include <cstdlib>
#include <cstring>
#include <locale.h>

CJsonReader g_JsonReader;

namespace {

const char kArrayKey[] = "ArrayObject";

// Numbers are read the same whatever the player's locale.
locale_t CLocale() {
    // Created once and kept for the whole run. If that fails it stays null, and ReadNumber falls
    // back to the current locale.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsNumberChar(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' || ch == 'e' || ch == 'E';
}

// Freed blocks of one size, kept for the next tree (up to a limit) instead of going back
// to the heap one by one. Plain data, so that a tree freed late in the program's exit
// still finds its list.
struct FreeBlock {
    // The link lies in the first bytes of the freed block itself, so blocks must be at least as
    // large as a pointer.
    FreeBlock* next;
};
struct BlockList {
    FreeBlock* head;
    size_t count;
};
// The limit holds for each list of each thread: the strings kept come to at most 512 * 257 =
// 131,584 bytes.
constexpr size_t kKeptBlocks = 512;

// A kept block is handed out without a look at size, so one list must serve one block size only.
// The contents are not cleared.
void* TakeBlock(BlockList& list, size_t size) {
    if (FreeBlock* block = list.head) {
        list.head = block->next;
        --list.count;
        return block;
    }
    return ::operator new(size);
}

void GiveBlock(BlockList& list, void* p) {
    if (!p) return;
    if (list.count >= kKeptBlocks) {
        ::operator delete(p);
        return;
    }
    FreeBlock* block = static_cast<FreeBlock*>(p);
    block->next = list.head;
    list.head = block;
    ++list.count;
}

// One pair for each thread, so taking and giving blocks needs no lock.
thread_local BlockList t_nodes{nullptr, 0}, t_strings{nullptr, 0};

// Keys, array elements' included, and strings are all string blocks.
char* NewString() { return static_cast<char*>(TakeBlock(t_strings, CJsonValue::kStringBlock)); }

// A number text of digits only, with an optional minus sign and at most 15 digits: its
// value is exact in a double, as the runtime's conversion gives it.
bool ReadPlainInteger(const char* text, size_t length, double& value) {
    // Reads text[0] before the length is tested, so the caller must pass at least one character. A
    // lone "-" fails on the next line.
    size_t i = text[0] == '-' ? 1 : 0;
    // The largest value let through, 999,999,999,999,999, lies below 2^53, up to which a double
    // holds every whole number.
    if (length <= i || length - i > 15) return false;
    int64_t whole = 0;
    for (; i < length; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') return false;
        whole = whole * 10 + (ch - '0');
    }
    // The sign is applied after the conversion, so "-0" becomes negative zero, as strtod gives it;
    // an integer would lose the sign.
    value = text[0] == '-' ? -double(whole) : double(whole);
    return true;
}

}  // namespace

void* CJsonValue::operator new(size_t size) { return TakeBlock(t_nodes, size); }

void CJsonValue::operator delete(void* node) { GiveBlock(t_nodes, node); }

// ---- CJsonValue ----

CJsonValue::~CJsonValue() { FreeTree(); }

// m_type tells what m_value points to, so the two must be set together. For a container, deleting
// the first node frees the whole list through its destructor; the recursion goes only as deep as
// the nesting.
void CJsonValue::FreeValue() {
    if (!m_value) return;
    switch (m_type) {
        case eJsonType_String: GiveBlock(t_strings, m_value); break;
        case eJsonType_Number:
        case eJsonType_Bool: break;
        case eJsonType_Array:
        case eJsonType_Object: delete static_cast<CJsonValue*>(m_value); break;
    }
    m_value = nullptr;
}

// Each pointer is cleared once its target is freed, so the destructor can run after an explicit
// call and finds nothing left.
void CJsonValue::FreeTree() {
    FreeValue();
    GiveBlock(t_strings, m_key);
    m_key = nullptr;
    // The siblings one after another, so a long list costs no stack.
    CJsonValue* sibling = m_next;
    m_next = nullptr;
    while (sibling) {
        CJsonValue* after = sibling->m_next;
        // Cut off before the delete, or the sibling's own destructor would free the rest of the
        // chain that this loop still walks.
        sibling->m_next = nullptr;
        delete sibling;
        sibling = after;
    }
}

// The first match wins, and lists run backwards, so of two equal keys the later in the text is
// found: {"a":1,"a":2} gives 2 for "a".
const CJsonValue* CJsonValue::FindMember(const CJsonValue* list, const char* name) {
    if (!name) return nullptr;
    for (const CJsonValue* node = list; node; node = node->m_next)
        if (node->m_key && std::strcmp(node->m_key, name) == 0) return node;
    return nullptr;
}

// The text belongs to the tree and is gone once that is freed. A missing name and a value of
// another type both give null.
const char* CJsonValue::GetString(const CJsonValue* list, const char* name) {
    const CJsonValue* node = FindMember(list, name);
    if (!node || node->m_type != eJsonType_String) return nullptr;
    return static_cast<const char*>(node->m_value);
}

// 0.0 can mean a stored zero, a missing name or another type, bools included; FindMember and
// GetType tell them apart.
double CJsonValue::GetNumber(const CJsonValue* list, const char* name) {
    const CJsonValue* node = FindMember(list, name);
    if (!node || node->m_type != eJsonType_Number) return 0.0;
    return node->m_number;
}

// Gives the first node inside the object rather than the member itself, ready for the next lookup;
// GetArray does the same.
const CJsonValue* CJsonValue::GetObject(const CJsonValue* list, const char* name) {
    const CJsonValue* node = FindMember(list, name);
    if (!node || node->m_type != eJsonType_Object) return nullptr;
    return static_cast<const CJsonValue*>(node->m_value);
}

const CJsonValue* CJsonValue::GetArray(const CJsonValue* list, const char* name) {
    const CJsonValue* node = FindMember(list, name);
    if (!node || node->m_type != eJsonType_Array) return nullptr;
    return static_cast<const CJsonValue*>(node->m_value);
}

// Does not skip ahead: a sibling of another type ends the walk even if objects follow it.
const CJsonValue* CJsonValue::NextObject(const CJsonValue* node) {
    if (!node || !node->m_next || node->m_next->m_type != eJsonType_Object) return nullptr;
    return node->m_next;
}

void FreeJsonTree(CJsonValue* tree) { delete tree; }

// ---- CJsonReader ----

void CJsonReader::SkipWhitespace(Cursor& c) {
    while (c.pos < c.length) {
        const char ch = c.text[c.pos];
        if (ch != '\t' && ch != '\n' && ch != '\r' && ch != ' ') break;
        ++c.pos;
    }
}

// Moves past the token, but of a string or number only past its first character. The readers
// therefore peek first and let ReadString or ReadNumber start at the beginning. At an unknown
// character the cursor stays on it and the result is None, the same as at the end of the text.
eJsonToken CJsonReader::NextToken(Cursor& c) {
    SkipWhitespace(c);
    if (c.pos >= c.length) return eJsonToken_None;
    const char ch = c.text[c.pos++];
    switch (ch) {
        case '"': return eJsonToken_Quote;
        case ',': return eJsonToken_Comma;
        case ':': return eJsonToken_Colon;
        case '[': return eJsonToken_OpenArray;
        case ']': return eJsonToken_CloseArray;
        case '{': return eJsonToken_OpenObject;
        case '}': return eJsonToken_CloseObject;
        default: break;
    }
    if (ch == '-' || (ch >= '0' && ch <= '9')) return eJsonToken_Number;
    --c.pos;
    // The remaining length is tested before each comparison, so memcmp does not read past the end
    // of the text.
    const size_t remaining = c.length - c.pos;
    const char* at = c.text + c.pos;
    if (remaining >= 5 && std::memcmp(at, "false", 5) == 0) {
        c.pos += 5;
        return eJsonToken_False;
    }
    if (remaining < 4) return eJsonToken_None;
    if (std::memcmp(at, "true", 4) == 0) {
        c.pos += 4;
        return eJsonToken_True;
    }
    if (std::memcmp(at, "null", 4) == 0) {
        c.pos += 4;
        return eJsonToken_Null;
    }
    return eJsonToken_None;
}

eJsonToken CJsonReader::PeekToken(const Cursor& c) {
    Cursor copy = c;
    return NextToken(copy);
}

eJsonToken CJsonReader::NextToken(const char* text, size_t length, size_t& pos) {
    Cursor c{text, length, pos, 0};
    const eJsonToken token = NextToken(c);
    pos = c.pos;
    return token;
}

// pos is a copy here, so the caller's position does not move.
eJsonToken CJsonReader::PeekToken(const char* text, size_t length, size_t pos) { return NextToken(text, length, pos); }

// Sets type and value only after a successful read. A node that failed keeps its null value and
// can be deleted like any other.
bool CJsonReader::ReadValue(Cursor& c, CJsonValue* node) {
    switch (PeekToken(c)) {
        case eJsonToken_OpenObject:
        case eJsonToken_OpenArray: {
            const bool object = PeekToken(c) == eJsonToken_OpenObject;
            // The top-level object enters at depth 0, so 1,100 nested levels are read and the next
            // one fails the whole text.
            if (c.depth >= kMaxDepth) return false;
            ++c.depth;
            CJsonValue* list = object ? ReadObject(c) : ReadArray(c);
            --c.depth;
            if (!list) return false;
            node->m_type = object ? eJsonType_Object : eJsonType_Array;
            node->m_value = list;
            return true;
        }
        case eJsonToken_Quote: {
            char* text = ReadString(c);
            if (!text) return false;
            node->m_type = eJsonType_String;
            node->m_value = text;
            return true;
        }
        case eJsonToken_Number: {
            double value = 0.0;
            if (!ReadNumber(c, value)) return false;
            node->m_type = eJsonType_Number;
            node->m_number = value;
            return true;
        }
        case eJsonToken_True:
        case eJsonToken_False:
            node->m_type = eJsonType_Bool;
            node->m_number = NextToken(c) == eJsonToken_True ? 1.0 : 0.0;
            return true;
        default: return false;
    }
}

CJsonValue* CJsonReader::ReadObject(Cursor& c) {
    NextToken(c);  // the "{"
    CJsonValue* list = nullptr;
    for (;;) {
        const eJsonToken token = PeekToken(c);
        if (token == eJsonToken_None) break;
        if (token == eJsonToken_CloseObject) {
            NextToken(c);
            return list;  // none when the object was empty: a failure to the caller
        }
        // Commas are skipped wherever a member may start, so {"a":1,,"b":2} and {"a":1 "b":2} read
        // alike.
        if (token == eJsonToken_Comma) {
            NextToken(c);
            continue;
        }
        auto* node = new CJsonValue();
        // Chained in before its key is read, so that the delete after the loop also frees a
        // half-read member. Putting each node in front makes {"a":1,"b":2} a list of b, then a.
        node->m_next = list;
        list = node;
        node->m_key = ReadString(c);
        if (!node->m_key) break;
        if (NextToken(c) != eJsonToken_Colon) break;
        if (!ReadValue(c, node)) break;
    }
    delete list;
    return nullptr;
}

CJsonValue* CJsonReader::ReadArray(Cursor& c) {
    NextToken(c);  // the "["
    CJsonValue* list = nullptr;
    for (;;) {
        const eJsonToken token = PeekToken(c);
        if (token == eJsonToken_None) break;
        if (token == eJsonToken_Comma) {
            NextToken(c);
            continue;
        }
        if (token == eJsonToken_CloseArray) {
            NextToken(c);
            return list;
        }
        auto* node = new CJsonValue();
        node->m_next = list;
        list = node;
        // A block of its own rather than a pointer to the constant, because FreeTree gives every
        // key back to the string list. The copied size includes the terminator.
        node->m_key = NewString();
        std::memcpy(node->m_key, kArrayKey, sizeof kArrayKey);
        if (!ReadValue(c, node)) break;
    }
    delete list;
    return nullptr;
}

char* CJsonReader::ReadString(Cursor& c) {
    SkipWhitespace(c);
    // The opening quote, or whatever stands in its place.
    if (c.pos >= c.length) return nullptr;
    ++c.pos;
    if (c.pos >= c.length) return nullptr;
    char* block = NewString();
    size_t count = 0;
    bool closed = false;
    while (!closed) {
        const char ch = c.text[c.pos++];
        if (ch == '"') {
            closed = true;
            break;
        }
        // Only the backslash is dropped and the next character is read as usual: \n leaves an "n",
        // and \" ends the string.
        if (ch != '\\') {
            // A text of 255 characters fits with its terminator; a longer one is not shortened but
            // fails the whole parse.
            if (count >= 255) break;  // a 256th character
            block[count++] = ch;
        }
        if (c.pos >= c.length) break;  // cut off before the closing quote
    }
    if (!closed) {
        GiveBlock(t_strings, block);
        return nullptr;
    }
    block[count] = '\0';
    return block;
}

size_t CJsonReader::NumberLength(const Cursor& c, size_t start) {
    size_t end = start;
    while (end < c.length && IsNumberChar(c.text[end])) ++end;
    return end - start;
}

bool CJsonReader::ReadNumber(Cursor& c, double& value) {
    SkipWhitespace(c);
    const size_t length = NumberLength(c, c.pos);
    // 31 characters and the terminator just fill the buffer below.
    if (length > 31) return false;
    if (length > 0 && ReadPlainInteger(c.text + c.pos, length, value)) {
        c.pos += length;
        return true;
    }
    char buffer[32];
    std::memcpy(buffer, c.text + c.pos, length);
    buffer[length] = '\0';
    const locale_t locale = CLocale();
    // Reached by fractions, exponents, a leading plus inside the run and more than 15 digits.
    // strtod stops where the number ends, but the cursor passes the whole run: "1-2" gives 1 and
    // is used up.
    value = locale ? strtod_l(buffer, nullptr, locale) : std::strtod(buffer, nullptr);
    c.pos += length;
    return true;
}

// Reading stops at the brace that closes the top-level object; text after it is not looked at.
CJsonValue* CJsonReader::Parse(const char* text) {
    if (!text) return nullptr;
    Cursor c{text, std::strlen(text), 0, 0};
    if (PeekToken(c) != eJsonToken_OpenObject) return nullptr;
    CJsonValue holder;
    if (!ReadValue(c, &holder)) return nullptr;
    // The caller takes the member list; the holder lets go of it.
    auto* list = static_cast<CJsonValue*>(holder.m_value);
    // Without this the holder's destructor would delete the list that is being returned.
    holder.m_value = nullptr;
    return list;
}
