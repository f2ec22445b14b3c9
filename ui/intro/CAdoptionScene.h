#pragma once
// Scene 6, the adoption certificate: one candidate at a time with name, age, gender,
// profession, salary and savings, wish for children, likes and dislikes and a portrait.
// Adopt takes the candidate into the household as the founder of a new generation;
// Try Again shows another. In mode 1 the candidates are grown-up copies of the children
// of the current generation.
#include <cstdint>
#include <memory>
#include "engine/qevScene.h"

class qevButton;
class qevTextControl;
class theGameState;

class CAdoptionScene : public qevScene {
public:
    enum eMode : int32_t {
        eMode_NewFamily = 0,
        eMode_NextGeneration = 1,
        eMode_NewFounder = 2,
    };
    static constexpr int kAdoptButton = 1;
    static constexpr int kTryAgainButton = 2;
    static constexpr int kNameField = 3;
    static constexpr int kMaxCandidates = 6;
    static constexpr int kNameLength = 18;
    // Said when no candidate can be made: every household place is taken.
    static constexpr char kHouseFull[] = "The house is full: there is no room for anyone new.";

    static CAdoptionScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();
    // Written by the scenes that switch here; kept whether the scene exists or not.
    static void SetMode(int mode) { s_mode = mode; }
    static int GetMode() { return s_mode; }

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    void ChooseCandidates();
    int NextCandidate();
    void ShowCandidate();

    // Test aids.
    int GetCandidate() const { return m_candidate; }
    double GetSavings() const { return m_savings; }
    int GetCandidateCount() const { return m_count; }
    int GetCandidateSlot(int i) const { return i >= 0 && i < m_count ? m_candidates[i] : -1; }
    int GetHeirLink(int i) const { return i >= 0 && i < m_count ? m_heirs[i] : -1; }
    qevButton* GetTryAgainButton() const { return m_tryAgain.get(); }
    qevTextControl* GetNameField() const { return m_name; }
    const char* GetValueText(int row) const;  // 0 age, 1 gender, 2 profession, 3 salary, 4 kids, 5 likes, 6 dislikes

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    static int32_t s_mode;

    CAdoptionScene();
    ~CAdoptionScene() override;

    qevTextControl* AddLabel(int x, int y, const char* text, int alignment, int font, qevColor colour);
    void ShowNobody();
    void Adopt();

    theGameState* m_gameState;
    bool m_redrawPortrait = false;
    int32_t m_offset;
    int32_t m_candidate = -1;
    double m_savings = 0.0;
    int32_t m_candidates[kMaxCandidates] = {-1, -1, -1, -1, -1, -1};
    int32_t m_heirs[kMaxCandidates] = {-1, -1, -1, -1, -1, -1};
    int32_t m_count = 0;
    int32_t m_index = -1;
    std::unique_ptr<qevButton> m_tryAgain;  // in the list only while the scene is shown
    qevTextControl* m_notice = nullptr;
    qevTextControl* m_name = nullptr;
    qevTextControl* m_values[7] = {};
};
