// The backend's JSON replies: any text, then the lookups the online code makes.
#include <string>

#include "FuzzSupport.h"
#include "online/CJsonReader.h"

namespace {
// The depth test sits in the loop condition, so a call at depth 64 returns without a lookup. It
// bounds nesting, not the number of siblings. A null list does nothing, which lets lookup results
// be passed straight in.
void Walk(const CJsonValue* list, int depth) {
    for (const CJsonValue* n = list; n && depth < 64; n = n->GetNext()) {
        (void)CJsonValue::GetString(n, n->GetKey() ? n->GetKey() : "");
        (void)CJsonValue::GetNumber(n, "id");
        Walk(CJsonValue::GetObject(n, n->GetKey() ? n->GetKey() : ""), depth + 1);
        Walk(CJsonValue::GetArray(n, n->GetKey() ? n->GetKey() : ""), depth + 1);
        (void)CJsonValue::NextObject(n);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    // The copy adds the terminating zero that the raw input lacks.
    const std::string text(reinterpret_cast<const char*>(data), size);
    CJsonValue* tree = g_JsonReader.Parse(text.c_str());
    Walk(tree, 0);
    for (const char* name : {"status", "data", "message", "polls", "code"}) {
        (void)CJsonValue::GetString(tree, name);
        (void)CJsonValue::GetNumber(tree, name);
        Walk(CJsonValue::GetArray(tree, name), 0);
    }
    FreeJsonTree(tree);
    size_t pos = 0;
    // pos carries over between calls; the count of 64 ends the loop even if pos stays put.
    for (int i = 0; i < 64 && pos < size; ++i)
        if (g_JsonReader.NextToken(text.c_str(), size, pos) == eJsonToken_None) break;
    return 0;
}
