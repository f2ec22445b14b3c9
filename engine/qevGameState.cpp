#include "engine/qevGameState.h"

namespace {
qevGameState* g_state = nullptr;
}

qevGameState::qevGameState() {}
qevGameState::~qevGameState() {}
qevGameState* qevGameState::Get() { return g_state; }
void qevGameState::SetInstance(qevGameState* state) { g_state = state; }
const char* qevGameState::GetImagePath(const char*) { return ""; }
const char* qevGameState::GetSoundPath(const char*) { return ""; }
const char* qevGameState::GetAssetPath(const char*) { return ""; }
const char* qevGameState::GetSavePath(int) { return ""; }
