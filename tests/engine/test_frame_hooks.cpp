// Per-frame hooks: order, and adding or removing hooks while they run.
#include <gtest/gtest.h>

#include <string>

#include "engine/qevFrameHooks.h"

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

TEST(FrameHooks, RunInOrderAddedOnceEach) {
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
    EXPECT_EQ(qevFrameHookCount(), 0);
}

TEST(FrameHooks, ChangesDuringARunAreSafe) {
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
    EXPECT_EQ(qevFrameHookCount(), 0);
}
