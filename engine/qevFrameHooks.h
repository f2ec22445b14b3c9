#pragma once
// Per-frame callbacks run at the end of every frame tick (and by a modal loop
// that has no screen), so that work queued for the main thread, such as web
// replies, is delivered also while a dialog holds the application loop.

using qevFrameHook = void (*)(void* context);

// Adds the pair once; a pair already present is not added twice.
void qevAddFrameHook(qevFrameHook hook, void* context);
// Removes the pair; safe from inside a running hook.
void qevRemoveFrameHook(qevFrameHook hook, void* context);
// Runs every hook in the order added. Hooks added during the run wait for the
// next call; hooks removed during the run are not called any more.
void qevRunFrameHooks();
// Test aid: number of hooks.
int qevFrameHookCount();
