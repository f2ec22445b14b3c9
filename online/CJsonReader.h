#pragma once
// The reader of the backend's short JSON replies. It knows objects, arrays, strings,
// numbers, true and false, and is lenient where the backend's replies never go:
// commas are optional, a backslash just drops itself, a number runs over any mix of
// digits, signs, points and exponent letters. Empty containers, null and escapes it
// does not read. The top level must be an object.
//
// Every list (an object's members, an array's elements) runs in the reverse order of
// the text: what stands last comes first.
#include <cstddef>
#include <cstdint>

enum eJsonType : int32_t {
    eJsonType_String = 0,
    eJsonType_Number = 1,
    eJsonType_Bool = 2,
    eJsonType_Array = 3,
    eJsonType_Object = 4,
};

enum eJsonToken : int32_t {
    eJsonToken_None = 0,
    eJsonToken_OpenObject = 1,
    eJsonToken_CloseObject = 2,
    eJsonToken_OpenArray = 3,
    eJsonToken_CloseArray = 4,
    eJsonToken_Comma = 5,
    eJsonToken_Colon = 6,
    eJsonToken_Quote = 7,
    eJsonToken_Number = 8,
    eJsonToken_True = 9,
    eJsonToken_False = 10,
    eJsonToken_Null = 11,
};

// One node: a member of an object (keyed by its name) or an element of an array
// (keyed "ArrayObject"), chained to its next sibling.
class CJsonValue {
public:
    static constexpr size_t kStringBlock = 257;  // 255 characters, terminator, spare

    CJsonValue() = default;
    ~CJsonValue();
    // Nodes come from a list of freed ones kept by each thread: a reply's tree is built
    // and freed whole, a few hundred nodes at a time.
    static void* operator new(size_t size);
    static void operator delete(void* node);
    CJsonValue(const CJsonValue&) = delete;
    CJsonValue& operator=(const CJsonValue&) = delete;

    // Releases everything this node owns and the chain of siblings after it (each
    // deleted); the node itself stays for its owner to delete.
    void FreeTree();

    // Queries on the first node of a list; on no list (null) they find nothing.
    static const CJsonValue* FindMember(const CJsonValue* list, const char* name);
    static const char* GetString(const CJsonValue* list, const char* name);
    static double GetNumber(const CJsonValue* list, const char* name);
    static const CJsonValue* GetObject(const CJsonValue* list, const char* name);
    static const CJsonValue* GetArray(const CJsonValue* list, const char* name);
    // The next sibling when it is an object.
    static const CJsonValue* NextObject(const CJsonValue* node);

    eJsonType GetType() const { return m_type; }
    const char* GetKey() const { return m_key; }
    const CJsonValue* GetNext() const { return m_next; }

private:
    friend class CJsonReader;
    void FreeValue();

    eJsonType m_type = eJsonType_String;
    char* m_key = nullptr;
    void* m_value = nullptr;  // the string's 257-byte block, or the first node of a list
    double m_number = 0.0;    // numbers and bools are held in the node itself
    CJsonValue* m_next = nullptr;
};

class CJsonReader {
public:
    // Deeper nesting than a 2,048-byte reply can hold is refused, so that no text,
    // however long, runs the reader out of stack.
    static constexpr int kMaxDepth = 1100;

    // The first node of the top-level object's member list, owned by the caller (free
    // it with FreeTree, then delete it), or null when the text is no readable object.
    CJsonValue* Parse(const char* text);

    // Tokenizer, exposed for tests.
    eJsonToken NextToken(const char* text, size_t length, size_t& pos);
    eJsonToken PeekToken(const char* text, size_t length, size_t pos);

private:
    struct Cursor {
        const char* text;
        size_t length;
        size_t pos;
        int depth;
    };
    void SkipWhitespace(Cursor& c);
    eJsonToken NextToken(Cursor& c);
    eJsonToken PeekToken(const Cursor& c);
    bool ReadValue(Cursor& c, CJsonValue* node);
    CJsonValue* ReadObject(Cursor& c);
    CJsonValue* ReadArray(Cursor& c);
    char* ReadString(Cursor& c);
    size_t NumberLength(const Cursor& c, size_t start);
    bool ReadNumber(Cursor& c, double& value);
};

// The one reader.
extern CJsonReader g_JsonReader;

// Frees a whole tree from its first node (null is fine).
void FreeJsonTree(CJsonValue* tree);
