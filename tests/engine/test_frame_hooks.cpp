// Per-frame hooks: order, and adding or removing hooks while they run.
#include <gtest/gtest.h>

#include <string>

#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"

namespace {

std::string g_trace;

void HookA(void*) { g_trace += "A"; }
void HookB(void*) { g_trace += "B"; }
void RemovesItselfAndB(void* context) {
    g_trace += "R";
    qevRemoveFrameHook(RemovesItselfAndB, context);
    qevRemoveFrameHook(HookB, nullptr);
}
void AddsA(void*) {
    g_trace += "+";
    qevAddFrameHook(HookA, nullptr);
}

}  // namespace

// Other parts of the game may keep hooks of their own (the sound layer's log): only these
// tests' hooks are counted.
TEST(FrameHooks, RunInOrderAddedOnceEach) {
    const int before = qevFrameHookCount();
    g_trace.clear();
    qevAddFrameHook(HookA, nullptr);
    qevAddFrameHook(HookB, nullptr);
    qevAddFrameHook(HookA, nullptr);  // already there
    qevRunFrameHooks();
    EXPECT_EQ(g_trace, "AB");
    qevRemoveFrameHook(HookA, nullptr);
    qevRunFrameHooks();
    EXPECT_EQ(g_trace, "ABB");
    qevRemoveFrameHook(HookB, nullptr);
    EXPECT_EQ(qevFrameHookCount(), before);
}

TEST(FrameHooks, ChangesDuringARunAreSafe) {
    const int before = qevFrameHookCount();
    g_trace.clear();
    qevAddFrameHook(RemovesItselfAndB, nullptr);
    qevAddFrameHook(AddsA, nullptr);
    qevAddFrameHook(HookB, nullptr);
    qevRunFrameHooks();
    // B was removed before its turn; A, added during the run, waits for the next one.
    EXPECT_EQ(g_trace, "R+");
    qevRunFrameHooks();
    EXPECT_EQ(g_trace, "R++A");
    qevRemoveFrameHook(AddsA, nullptr);
    qevRemoveFrameHook(HookA, nullptr);
    EXPECT_EQ(qevFrameHookCount(), before);
}

TEST(FrameHooksTick, EveryFrameTickRunsTheHooks) {
    static int calls = 0;
    calls = 0;
    qevScreen* screen = qevScreen::Create(64, 48, "hooks", true, 32);
    ASSERT_NE(screen, nullptr);
    screen->SetPacing(false);
    auto hook = [](void*) { ++calls; };
    qevAddFrameHook(hook, nullptr);
    screen->FrameTick();
    screen->FrameTick();
    qevRemoveFrameHook(hook, nullptr);
    screen->FrameTick();
    EXPECT_EQ(calls, 2);
    qevScreen::Destroy();
}
