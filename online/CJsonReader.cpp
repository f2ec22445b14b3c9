#include "online/CJsonReader.h"

#include <cstdlib>
#include <cstring>
#include <locale.h>

CJsonReader g_JsonReader;

namespace {

const char kArrayKey[] = "ArrayObject";

// Numbers are read the same whatever the player's locale.
locale_t CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsNumberChar(char ch) {
    return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.' || ch == 'e' || ch == 'E';
}

}  // namespace

// ---- CJsonValue ----

CJsonValue::~CJsonValue() { FreeTree(); }

void CJsonValue::FreeValue() {
    if (!m_value) return;
    switch (m_type) {
        case eJsonType_String: delete[] static_cast<char*>(m_value); break;
        case eJsonType_Number: delete static_cast<double*>(m_value); break;
        case eJsonType_Bool: delete static_cast<uint8_t*>(m_value); break;
        case eJsonType_Array:
        case eJsonType_Object: delete static_cast<CJsonValue*>(m_value); break;
    }
    m_value = nullptr;
}

void CJsonValue::FreeTree() {
    FreeValue();
    delete[] m_key;
    m_key = nullptr;
    // The siblings one after another, so a long list costs no stack.
    CJsonValue* sibling = m_next;
    m_next = nullptr;
    while (sibling) {
        CJsonValue* after = sibling->m_next;
        sibling->m_next = nullptr;
        delete sibling;
        sibling = after;
    }
}

const CJsonValue* CJsonValue::FindMember(const CJsonValue* list, const char* name) {
    if (!name) return nullptr;
    for (const CJsonValue* node = list; node; node = node->m_next)
        if (node->m_key && std::strcmp(node->m_key, name) == 0) return node;
    return nullptr;
}

const char* CJsonValue::GetString(const CJsonValue* list, const char* name) {
    const CJsonValue* node = FindMember(list, name);
    if (!node || node->m_type != eJsonType_String) return nullptr;
    return static_cast<const char*>(node->m_value);
}

double CJsonValue::GetNumber(const CJsonValue* list, const char* name) {
    const CJsonValue* node = FindMember(list, name);
    if (!node || node->m_type != eJsonType_Number) return 0.0;
    return *static_cast<const double*>(node->m_value);
}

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

eJsonToken CJsonReader::PeekToken(const char* text, size_t length, size_t pos) {
    return NextToken(text, length, pos);
}

void* CJsonReader::ReadValue(Cursor& c, eJsonType& type) {
    switch (PeekToken(c)) {
        case eJsonToken_OpenObject:
        case eJsonToken_OpenArray: {
            const bool object = PeekToken(c) == eJsonToken_OpenObject;
            type = object ? eJsonType_Object : eJsonType_Array;
            if (c.depth >= kMaxDepth) return nullptr;
            ++c.depth;
            CJsonValue* list = object ? ReadObject(c) : ReadArray(c);
            --c.depth;
            return list;
        }
        case eJsonToken_Quote:
            type = eJsonType_String;
            return ReadString(c);
        case eJsonToken_Number:
            type = eJsonType_Number;
            return ReadNumber(c);
        case eJsonToken_True:
        case eJsonToken_False: {
            type = eJsonType_Bool;
            const bool yes = NextToken(c) == eJsonToken_True;
            return new uint8_t(yes ? 1 : 0);
        }
        default:
            return nullptr;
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
        if (token == eJsonToken_Comma) {
            NextToken(c);
            continue;
        }
        auto* node = new CJsonValue();
        node->m_next = list;
        list = node;
        node->m_key = ReadString(c);
        if (!node->m_key) break;
        if (NextToken(c) != eJsonToken_Colon) break;
        eJsonType type = eJsonType_String;
        void* value = ReadValue(c, type);
        if (!value) break;
        node->m_type = type;
        node->m_value = value;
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
        node->m_key = new char[CJsonValue::kArrayKeyBlock];
        std::memcpy(node->m_key, kArrayKey, sizeof kArrayKey);
        eJsonType type = eJsonType_String;
        void* value = ReadValue(c, type);
        if (!value) break;
        node->m_type = type;
        node->m_value = value;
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
    char buffer[256];
    size_t count = 0;
    for (;;) {
        const char ch = c.text[c.pos++];
        if (ch == '"') break;
        if (ch != '\\') {
            if (count >= 255) return nullptr;
            buffer[count++] = ch;
        }
        if (c.pos >= c.length) return nullptr;
    }
    char* block = new char[CJsonValue::kStringBlock];
    std::memcpy(block, buffer, count);
    block[count] = '\0';
    return block;
}

size_t CJsonReader::NumberLength(const Cursor& c, size_t start) {
    size_t end = start;
    while (end < c.length && IsNumberChar(c.text[end])) ++end;
    return end - start;
}

double* CJsonReader::ReadNumber(Cursor& c) {
    SkipWhitespace(c);
    const size_t length = NumberLength(c, c.pos);
    if (length > 31) return nullptr;
    char buffer[32];
    std::memcpy(buffer, c.text + c.pos, length);
    buffer[length] = '\0';
    const locale_t locale = CLocale();
    const double value = locale ? strtod_l(buffer, nullptr, locale) : std::strtod(buffer, nullptr);
    c.pos += length;
    return new double(value);
}

CJsonValue* CJsonReader::Parse(const char* text) {
    if (!text) return nullptr;
    Cursor c{text, std::strlen(text), 0, 0};
    if (PeekToken(c) != eJsonToken_OpenObject) return nullptr;
    eJsonType type = eJsonType_Object;
    return static_cast<CJsonValue*>(ReadValue(c, type));
}
