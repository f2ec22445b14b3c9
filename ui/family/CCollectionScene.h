#pragma once
// Scene 11, the collections: five pages of twelve yard collectibles each (bugs, leaves
// and nuts, two pages of bones, bottle caps), the found ones drawn in their places, with
// the set's found count. Hovering a place tells how many of its group of four were
// found. The arrows at the edges turn the pages; Done, Escape or F1 leaves.
#include <cstdint>
#include "engine/qevScene.h"

class CCollectionScene : public qevScene {
public:
    static constexpr int kDoneButton = 0;
    static constexpr int kPages = 5;
    static constexpr int kPerPage = 12;

    static CCollectionScene* CreateInstance();
    static CCollectionScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    // The collectible kind of an index 0..59, and its rarity group 0..2 on its page.
    static int KindOf(int index) { return index < 36 ? 79 + index : 98 + index; }
    static int GroupOf(int index) { return (index % kPerPage) / 4; }

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    // Test aids.
    int GetPage() const { return m_page; }
    void SetPage(int page) { m_page = page >= 0 && page < kPages ? page : 0; }
    int GetFoundCount(int page) const { return page >= 0 && page < kPages ? m_found[page] : 0; }
    // The found count as the last draw showed it.
    const char* GetCountText() const { return m_countText; }
    // The screen rectangle of a collectible of the current page, 0..11.
    qevRect PlaceRect(int n) const;

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    CCollectionScene();
    ~CCollectionScene() override;

    int32_t m_offset;
    int32_t m_page = 0;
    int32_t m_found[kPages] = {};
    char m_countText[64] = {};
};
