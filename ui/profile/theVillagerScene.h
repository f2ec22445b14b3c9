#pragma once
// Scene 5, the profile of one family member: portrait, editable name, age, gender,
// marriage, children, career, wish for children, likes and dislikes, and five meters.
// Previous and Next step through the living household in the chosen order; Done goes
// back to the house view; the upgrade corner opens the store's upgrades.
#include <cstdint>
#include "engine/qevScene.h"

class qevButton;
class qevTextControl;
class theGameState;

class theVillagerScene : public qevScene {
public:
    enum eSortMode : int32_t {
        eSort_Age = 0,
        eSort_Health = 1,
        eSort_None = 2,
    };
    enum eValue : int {
        eValue_Age,
        eValue_Gender,
        eValue_Married,
        eValue_Children,
        eValue_Likes,
        eValue_Dislikes,
        eValue_Profession,
        eValue_Level,
        eValue_Salary,
        eValue_WantsKids,
        eValue_Count,
    };
    static constexpr int kDoneButton = 1;
    static constexpr int kPreviousButton = 3;
    static constexpr int kNextButton = 4;
    static constexpr int kNameField = 2;
    static constexpr int kNameLength = 18;
    static constexpr int kMaxFamily = 30;

    theVillagerScene();
    ~theVillagerScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    void CollectFamily();
    bool CompareVillagers(int a, int b) const;
    void SortFamily();
    int IndexOfVillager(int slot) const;
    void ShowVillager(int index);

    // Test aids.
    int GetFamilyCount() const { return m_count; }
    int GetFamilySlot(int i) const { return i >= 0 && i < m_count ? m_family[i] : -1; }
    int GetSortMode() const { return m_sortMode; }
    int GetShownVillager() const { return m_shown; }
    qevTextControl* GetNameField() const { return m_name; }
    const char* GetValueText(int value) const;
    qevTextControl* GetValueLabel(int value) const {
        return value >= 0 && value < eValue_Count ? m_values[value] : nullptr;
    }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    qevTextControl* AddLabel(int x, int y, const char* text, int alignment, qevColor colour);
    void StoreName();
    void UpdateValues();

    theGameState* m_gameState;
    int32_t m_offset;
    int32_t m_family[kMaxFamily] = {};
    int32_t m_count = 0;
    int32_t m_sortMode = eSort_Age;
    int32_t m_sortDirection = 0;  // ascending
    int32_t m_shown = -1;
    qevRect m_sortAreas[3];
    qevTextControl* m_notice = nullptr;  // the controls are owned through the list
    qevTextControl* m_name = nullptr;
    qevTextControl* m_values[eValue_Count] = {};
};
