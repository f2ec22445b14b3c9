/*
 * Keeps the frame hooks in the order they were added and calls them once per run. While a run is
 * going on, a removed hook is just marked, and the outermost run drops the marked entries at its
 * end. The depth counter lets a hook start a run of its own without the list shifting under the
 * outer one.
 */
#include "engine/qevFrameHooks.h"

#include <cstddef>
#include <vector>

namespace {

struct HookEntry {
    qevFrameHook hook;
    void* context;
    bool removed;
};

std::vector<HookEntry>& Hooks() {
    static std::vector<HookEntry> hooks;
    return hooks;
}

int g_runDepth = 0;

void Compact() {
    auto& hooks = Hooks();
    std::vector<HookEntry> kept;
    for (const HookEntry& e : hooks)
        if (!e.removed) kept.push_back(e);
    hooks.swap(kept);
}

}  // namespace

void qevAddFrameHook(qevFrameHook hook, void* context) {
    if (!hook) return;
    for (const HookEntry& e : Hooks())
        if (!e.removed && e.hook == hook && e.context == context) return;
    Hooks().push_back({hook, context, false});
}

void qevRemoveFrameHook(qevFrameHook hook, void* context) {
    for (HookEntry& e : Hooks())
        if (e.hook == hook && e.context == context) e.removed = true;
    if (g_runDepth == 0) Compact();
}

void qevRunFrameHooks() {
    ++g_runDepth;
    // Index walk over the entries present at the start: entries appended by a
    // hook are left for the next frame, removed ones are skipped.
    const size_t count = Hooks().size();
    for (size_t i = 0; i < count && i < Hooks().size(); ++i) {
        // Copied, because a hook that adds another can make the vector move its entries during the
        // call.
        HookEntry e = Hooks()[i];
        if (!e.removed) e.hook(e.context);
    }
    --g_runDepth;
    if (g_runDepth == 0) Compact();
}

int qevFrameHookCount() {
    int n = 0;
    for (const HookEntry& e : Hooks())
        if (!e.removed) ++n;
    return n;
}
