#pragma once
// Scene 7, a marriage proposal for the household's single working adult: a candidate of
// the other sex and about the same age, shown on a card with an editable name, and Marry
// or Reject. Marrying brings the candidate and the dowry into the house, records the
// couple in the family tree and starts the celebration; both buttons return to the house.
#include <cstdint>
#include "engine/qevScene.h"

class qevTextControl;
class theGameState;

class CDatingScene : public qevScene {
public:
    static constexpr int kMarryButton = 1;
    static constexpr int kRejectButton = 2;
    static constexpr int kNameField = 3;
    static constexpr int kNameLength = 18;

    enum eValue : int {
        eValue_Age,
        eValue_Gender,
        eValue_Profession,
        eValue_Salary,
        eValue_WantsKids,
        eValue_Likes,
        eValue_Dislikes,
        eValue_Count,
    };

    static CDatingScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    void FillCard();

    // Test aids.
    int GetCandidate() const { return m_candidate; }
    int32_t GetDowry() const { return m_dowry; }
    void SetDowry(int32_t dowry) { m_dowry = dowry; }
    qevTextControl* GetNameField() const { return m_name; }
    const char* GetValueText(int value) const;
    const qevTextControl* GetValueLabel(int value) const {
        return value >= 0 && value < eValue_Count ? m_values[value] : nullptr;
    }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    CDatingScene();
    ~CDatingScene() override;

    qevTextControl* AddLabel(int x, int y, const char* text, int alignment, int font);
    void Marry();
    void Reject();

    theGameState* m_gameState;
    int32_t m_dowry = 0;
    int32_t m_offset;
    int32_t m_candidate = -1;
    qevTextControl* m_name = nullptr;
    qevTextControl* m_notice = nullptr;
    qevTextControl* m_values[eValue_Count] = {};
};
