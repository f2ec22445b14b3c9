#pragma once
// The depth-sorted list through which the house view draws everything that moves or
// stands in the world: each frame it is begun, filled by the owners (ball, birds,
// lying items, floating animations, villagers, pets, house objects, landed snow),
// sorted by key (layer x 65536 + y) and drawn, each entry by its kind's owner.
#include <cstdint>

#include "engine/qevTypes.h"

class qevImage;
class qevImageGrid;

enum eDrawListKind : int32_t {
    eDrawList_Ball = 1,
    eDrawList_Bird = 2,
    eDrawList_LyingItem = 3,
    eDrawList_FloatingAnim = 5,
    eDrawList_Villager = 7,
    eDrawList_Pet = 8,
    eDrawList_HouseObject = 9,
    eDrawList_LandedSnow = 11,
};

// What draws the entries of one kind: the owner registers itself for its kind and
// gets its own item number back.
class IDrawListOwner {
public:
    virtual void DrawListEntry(int index) = 0;

protected:
    ~IDrawListOwner() = default;
};

class CDrawList {
public:
    static constexpr int kCapacity = 1024;
    static constexpr int kKindSlots = 12;

    struct Entry {
        int32_t Kind;
        int32_t Index;
        int32_t Key;
    };

    CDrawList();

    // The owner that draws a kind (none: entries of the kind draw nothing). Kinds
    // outside the table cannot have one.
    void SetOwner(int kind, IDrawListOwner* owner);
    IDrawListOwner* GetOwner(int kind) const;

    void Begin(int offsetX, int offsetY, float zoom);
    // Ignored once the list is full.
    void Add(int kind, int index, int layer, int y);
    // Sorts by key (equal keys keep their order) and draws every entry.
    void Flush();

    // Drawing at world points for the owners: the point maps to
    // (offset x + trunc(x * zoom), offset y + trunc(y * zoom)).
    void DrawImage(const qevImage* image, int x, int y, float alpha);
    void DrawFrame(const qevImageGrid* grid, int x, int y, int frame, float alpha);
    void DrawFrameTransformed(const qevImageGrid* grid, int x, int y, int frame, qevColor tint, float alpha,
                              float scale);
    void DrawImageScaled(const qevImage* image, int x, int y, float scale, float alpha, bool centred);
    void DrawGridFrame(const qevImageGrid* grid, int x, int y, int row, int column, float scale, float alpha);

    // The list as it stands (sorted after Flush).
    int GetCount() const { return m_count; }
    const Entry& GetEntry(int i) const { return m_entries[i < 0 || i >= kCapacity ? 0 : i]; }
    int GetOffsetX() const { return m_offsetX; }
    int GetOffsetY() const { return m_offsetY; }
    float GetZoom() const { return m_zoom; }
    int GetZoomPercent() const { return m_zoomPercent; }

    // Only the sort of Flush (benchmarks time it apart from drawing).
    void Sort();

private:
    qevPoint Map(int x, int y) const;

    Entry m_entries[kCapacity];
    int32_t m_count = 0;
    int32_t m_offsetX = 0;
    int32_t m_offsetY = 0;
    float m_zoom = 1.0f;
    int32_t m_zoomPercent = 100;
    IDrawListOwner* m_owners[kKindSlots] = {};
};

extern CDrawList g_DrawList;
