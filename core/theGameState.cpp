#include "core/theGameState.h"

namespace {
theGameState* g_instance = nullptr;
}

theGameState* theGameState::GetInstance() {
    if (!g_instance) g_instance = new theGameState();
    return g_instance;
}

void theGameState::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool theGameState::HasInstance() { return g_instance != nullptr; }

theGameState::theGameState() { SetInstance(this); }

theGameState::~theGameState() { SetInstance(nullptr); }

bool theGameState::IsWindowed() { return true; }
bool theGameState::Load(int) { return false; }
bool theGameState::Save(int) { return false; }
bool theGameState::ScanPlayers() { return false; }
bool theGameState::SelectPlayer() { return false; }
bool theGameState::SaveAll() { return false; }
void theGameState::AutosaveTick() {}
uint32_t theGameState::GetCurrentSlot() const { return 0; }
float theGameState::GetMusicVolume() const { return 0.5f; }
float theGameState::GetSoundVolume() const { return 0.5f; }
