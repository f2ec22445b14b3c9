#pragma once
// Sprites drawn over the map and under everything that stands in the house: damaged and
// unbuilt rooms, bought upgrades, sock piles, full garbage, food, leak puddles and the
// props of active house states. The list is rebuilt whenever something it shows may
// have changed, not every frame. It also carries the tutorial arrow.
#include <cstdint>

struct COverlaySprite {
    uint8_t Used = 0;
    int32_t X = 0, Y = 0;  // world pixels
    int32_t ImageId = 0;
    int32_t Frame = -1;  // -1 the whole image (its first frame)
    float Alpha = 1.0f;
};

class CHouseOverlay {
public:
    static constexpr int kMaxSprites = 256;
    static constexpr int kHouseRestoredGoal = 57;

    void LoadImages();
    // A new game: clears and rebuilds. The game state and screen are looked up as used,
    // since either may be made anew.
    void Init();
    void Rebuild();
    void Clear();
    void AddSprite(int imageId, int x, int y, float alpha);
    void AddSpriteFrame(int imageId, int x, int y, int frame, float alpha);
    void AddRepairSprites();
    void Draw();

    void SetTutorialArrow(int imageId, int x, int y);
    void ClearTutorialArrow();
    void DrawTutorialArrow();

    int Count() const { return m_count; }
    const COverlaySprite& Sprite(int i) const { return m_sprites[i < 0 || i >= kMaxSprites ? 0 : i]; }
    // Index of the first sprite of the image (and frame, unless -2), -1 when none.
    int Find(int imageId, int frame = -2) const;
    int ArrowImage() const { return m_arrowImage; }

private:
    void AddRooms();
    void AddUpgrades();

    COverlaySprite m_sprites[kMaxSprites];
    int32_t m_count = 0;
    int32_t m_arrowImage = 0;  // 0 none
    int32_t m_arrowX = 0, m_arrowY = 0;
};

extern CHouseOverlay g_HouseOverlay;
