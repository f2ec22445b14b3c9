// The villagers in the house view: their images, their entries in the draw list, and
// each villager's shadow, selection ring, body, head, ripple and status icons.
#include "core/CImageTable.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevUtil.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eLifeStage.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CDrawList.h"
#include "world/effects/CFloatingAnim.h"

namespace {

constexpr int kShadowImage = 584, kFemaleHeadsImage = 576, kFemaleBodiesImage = 577, kFemaleActionsImage = 578,
              kFemaleSitImage = 579, kMaleHeadsImage = 580, kMaleBodiesImage = 581, kMaleActionsImage = 582,
              kMaleSitImage = 583, kSelectionRingImage = 364, kCarryingImage = 478, kSmallCollectablesImage = 493,
              kRippleImage = 585;

constexpr int kWater = eTerrain_Water;
constexpr int kOutOfSight = 4;  // pose kind not drawn
constexpr int kNoShadowPose = 6;
constexpr int kHeldLayer = 9, kSwimmingLayer = 2;
constexpr int kLyingBodyFrame = 54;
// These bounds pick a sheet only when the anchor lookup yields none: frames 0 to 31 lie on the
// body sheet, 32 to 46 on the action sheet, and 47 and up on the sit sheet.
constexpr int kFirstActionFrame = 32, kFirstSitFrame = 47;
constexpr int kHeadDirections = 12;  // the elder heads follow them on the sheet
constexpr int kPregnancyIcon = 3;
constexpr int kBubbles = 0;
constexpr float kSpiritFadeTime = 30.0f;

// Draws the list's entries of kind 7.
class VillagerOwner final : public IDrawListOwner {
public:
    void DrawListEntry(int index) override { g_VillagerManager.DrawVillager(index, 1.0f); }
};
VillagerOwner g_owner;

// With no game state yet, time counts as running.
bool IsTimeRunning() { return !theGameState::HasInstance() || theGameState::GetInstance()->TimeSpeed < 999; }

bool IsOnWater(const CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    return g_CollisionMap.GetTerrain(feet.x, feet.y) == kWater;
}

// A held villager never swims, even over water, and neither does one in the lying frame, so both
// keep their body, shadow and icons there.
bool IsSwimming(const CVillager& v) { return !v.IsHeld && v.BodyFrame != kLyingBodyFrame && IsOnWater(v); }

bool InRect(const qevRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Children's heads are drawn larger than their bodies' scale would give them.
float HeadScale(int age) { return age >= eAge_Adult ? 1.0f : (float(age) / 14.0f + 80.0f) / 100.0f; }

bool HasFrame(const qevImageGrid* grid, int frame) { return grid && frame >= 0 && frame < grid->GetFrameCount(); }

}  // namespace

void CVillagerManager::LoadImages() {
    CImageTable* table = CImageTable::GetInstance();
    ShadowImage = table->GetImage(kShadowImage);
    FemaleHeads = table->GetFrames(kFemaleHeadsImage);
    // The body and action sheets are figure sheets, read once the title menu shows
    // (CAnimDB::LoadSheets): their grids are taken now and get their pixels then.
    FemaleBodies = table->GetFramesDeferred(kFemaleBodiesImage);
    FemaleActions = table->GetFramesDeferred(kFemaleActionsImage);
    MaleHeads = table->GetFrames(kMaleHeadsImage);
    MaleBodies = table->GetFramesDeferred(kMaleBodiesImage);
    MaleActions = table->GetFramesDeferred(kMaleActionsImage);
    SelectionRing = table->GetImage(kSelectionRingImage);
    CarryingIcons = table->GetFrames(kCarryingImage);
    SmallCollectables = table->GetFrames(kSmallCollectablesImage);
    Ripple = table->GetFrames(kRippleImage);
}

void CVillagerManager::SubmitDrawItems() {
    g_DrawList.SetOwner(eDrawList_Villager, &g_owner);
    // Villager positions are world pixels, so the view rectangle is shifted by the camera scroll
    // before the two are compared.
    const qevRect view{g_ViewRect.left + g_Camera.ScrollX, g_ViewRect.top + g_Camera.ScrollY,
                       g_ViewRect.right + g_Camera.ScrollX, g_ViewRect.bottom + g_Camera.ScrollY};
    // The view rectangle is not adjusted for zoom, so culling is skipped at any zoom other than 1
    // and every visible-state villager is submitted.
    const bool zoomed = g_DrawList.GetZoom() != 1.0f;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CVillager& v = Villagers[slot];
        if (!v.InUse || v.MovedOut || v.PoseKind == kOutOfSight) continue;
        const CSpriteSize size = v.SpriteSize();
        if (!zoomed && !InRect(view, v.PosX, v.PosY) && !InRect(view, v.PosX + size.Width, v.PosY + size.Height))
            continue;
        // Held is tested before water, so a villager carried over the pool goes to layer 9 and not
        // to layer 2.
        if (v.IsHeld)
            g_DrawList.Add(eDrawList_Villager, slot, kHeldLayer, 0);
        else if (IsOnWater(v))
            g_DrawList.Add(eDrawList_Villager, slot, kSwimmingLayer, v.PosY + 18);
        else
            g_DrawList.Add(eDrawList_Villager, slot, v.DrawLayer, v.GetFeetPosition().y);
    }
}

// Paints back to front: shadow, selection ring, body or ripple, then head, with the status icons
// either before the body or after the head. It checks only the slot range; SubmitDrawItems has
// already dropped unused, moved-out and out-of-sight villagers.
void CVillagerManager::DrawVillager(int slot, float alpha) {
    if (slot < 0 || slot >= kSlots) return;
    CVillager& v = Villagers[slot];
    if (v.IsSpiritCopy) {
        const float t = v.AnimPlayer.Time;
        // The passed alpha is replaced for a spirit, which starts at 0.75 and fades linearly:
        // 0.375 at time 15, and 0 from 30 on.
        alpha = t < kSpiritFadeTime ? 0.75f - 0.75f * t / kSpiritFadeTime : 0.0f;
    }
    const float s = v.SizeScale();
    const float headScale = HeadScale(v.Identity.Age);
    const int variant = v.Identity.Gender != eGender_Male ? 1 : 0;
    int bodyFrame = v.BodyFrame;
    // Frame 2 with facing 3 becomes 2 + 24 = 26. The range check has to follow this step, because
    // it guards the final frame used for the lookups below.
    if (bodyFrame < 8) bodyFrame += 8 * v.Facing;
    if (bodyFrame < 0 || bodyFrame >= eAnimFrame_NumberOf) bodyFrame = 0;
    const int outfit = v.Identity.Outfit;
    int headColumn = v.HeadDir >= 0 && v.HeadDir < kHeadDirections ? v.HeadDir : 0;
    // The anchor lookup takes the plain direction, while the sheet column moves on by 12 for
    // elders: direction 3 keeps record 3 but draws column 15.
    const int headRecord = headColumn;
    if (v.Identity.Age >= eAge_ElderHeads) headColumn += kHeadDirections;
    const bool swimming = IsSwimming(v);
    const qevPoint feet = v.GetFeetPosition();

    // This condition covers the ring as well as the shadow, so a selected villager in pose 6 or
    // with a negative elevation shows neither.
    if (!v.IsSpiritCopy && v.PoseKind != kNoShadowPose && v.Elevation >= 0) {
        if (!swimming && ShadowImage) {
            // Lifting halves the shadow and moves it 20 px down, but its offsets still use the
            // full scale. At scale 1 its top is then feet.y - 12, the same as the ring's.
            const float shadowScale = v.IsHeld ? s / 2.0f : s;
            const int lower = v.IsHeld ? 20 : 0;
            g_DrawList.DrawImageScaled(ShadowImage, feet.x - int(34.0f * s), feet.y - int(32.0f * s) + lower,
                                       shadowScale, alpha, false);
        }
        if (v.IsSelected && SelectionRing)
            g_DrawList.DrawImage(SelectionRing, feet.x - 34, v.IsHeld ? feet.y - 12 : feet.y - 32, alpha);
    }

    const float zoom = g_DrawList.GetZoom();
    const int iconX = v.PosX + int(7.0f * zoom * s);
    const int iconY = v.PosY - v.Elevation + int(33.0f * zoom * s);
    // For these facings the icons are painted first, so the body and head cover them; for the
    // others they are painted last and lie on top. A swimmer shows none.
    const bool iconsFirst = v.Facing == 0 || v.Facing == 3 || v.Facing == 4;
    if (iconsFirst && !swimming) DrawStatusIcons(v, iconX, iconY);

    // The body stands on the feet, raised by the elevation; the head sits on its neck.
    qevImageGrid* bodyImage = nullptr;
    int bodyColumn = 0;
    // The lookup also fills in the sheet and column to draw. The returned point is the spot in the
    // body picture that must land on the feet.
    const qevPoint place = g_AnimDB.GetHeadAnchor(bodyFrame, 0, variant, outfit, s, &bodyImage, &bodyColumn);
    if (!bodyImage) {
        // No anchors loaded: the sheet by frame range.
        if (bodyFrame < kFirstActionFrame) {
            bodyImage = variant ? FemaleBodies : MaleBodies;
            bodyColumn = bodyFrame;
        } else if (bodyFrame < kFirstSitFrame) {
            bodyImage = variant ? FemaleActions : MaleActions;
            bodyColumn = bodyFrame - kFirstActionFrame;
        } else {
            bodyImage = CImageTable::GetInstance()->GetFrames(variant ? kFemaleSitImage : kMaleSitImage);
            bodyColumn = bodyFrame - kFirstSitFrame;
        }
    }
    const qevPoint body{feet.x - place.x, feet.y - v.Elevation - place.y};
    // A swimmer's body is replaced by the ripple, yet its position is still computed above because
    // the head hangs from it.
    if (swimming) {
        if (Ripple) {
            const int rippleX = feet.x - 32, rippleY = feet.y - 32;
            // The ripple moves on one frame each second, through frames 0 to 3, and keeps its own
            // alpha of 0.4.
            g_DrawList.DrawFrame(Ripple, rippleX, rippleY, qevElapsedSeconds() % 4, 0.4f);
            if (IsTimeRunning()) {
                // Five draws in a hundred release a bubble, shifted by -7 to +7 px on each axis.
                // Nothing is spawned while time is stopped.
                int roll = qevRandom(100);
                if (roll < 5) {
                    int dx = qevRandom(15);
                    int dy = qevRandom(15);
                    g_FloatingAnim.SpawnSimple(kBubbles, rippleX + dx - 7, rippleY + dy - 7);
                }
            }
        }
    } else if (bodyImage) {
        g_DrawList.DrawGridFrame(bodyImage, body.x, body.y, outfit, bodyColumn, s, alpha);
    }

    const qevPoint attach = g_AnimDB.GetBodyAnchor(bodyFrame, 0, variant, outfit, s);
    // The neck is a point on the body picture moved to the screen; subtracting the head's own
    // anchor below makes the two points coincide at whatever scale each part has.
    const qevPoint neck{body.x + attach.x, body.y + attach.y};
    qevImageGrid* heads = nullptr;
    const qevPoint headPlace =
        g_AnimDB.GetExtraAnchor(headRecord, variant, v.Identity.HeadVariant, headScale, &heads, nullptr);
    // If the anchor lookup leaves the sheet unset, the one taken by LoadImages serves.
    if (!heads) heads = variant ? FemaleHeads : MaleHeads;
    if (heads)
        g_DrawList.DrawGridFrame(heads, neck.x - headPlace.x, neck.y - headPlace.y, v.Identity.HeadVariant, headColumn,
                                 headScale, alpha);

    if (!iconsFirst && !swimming) DrawStatusIcons(v, iconX, iconY);
}

void CVillagerManager::DrawStatusIcons(CVillager& villager, int x, int y) {
    const int pose = villager.PoseKind;
    // These poses need the icons lower, by 10 px or by 20 px for pose 23; the shift applies to the
    // pregnancy marks and the prop alike.
    if (pose == 2 || pose == 9 || pose == 17 || pose == 18)
        y += 10;
    else if (pose == 23)
        y += 20;
    if (villager.Stats.PregnancyStart != 0 && HasFrame(CarryingIcons, kPregnancyIcon)) {
        g_DrawList.DrawFrame(CarryingIcons, x - 10, y - 10, kPregnancyIcon, 1.0f);
        // One mark is drawn per expected baby, up to three; a count below two still shows the
        // first.
        if (villager.Stats.BabyCount >= 2) g_DrawList.DrawFrame(CarryingIcons, x - 15, y - 5, kPregnancyIcon, 1.0f);
        if (villager.Stats.BabyCount >= 3) g_DrawList.DrawFrame(CarryingIcons, x - 10, y - 1, kPregnancyIcon, 1.0f);
    }
    const int prop = villager.Prop;
    // Prop 3 is skipped because the pregnancy marks above already use that icon, driven by
    // PregnancyStart and not by the prop.
    if (prop == -1 || prop == CVillager::kPregnancyProp) return;
    if (prop >= CVillager::kFirstCollectableProp) {
        // Collectables count from 79 on their own sheet, so prop 84 is frame 5. Lower props index
        // the carrying sheet directly, and a frame outside either sheet draws nothing.
        const int frame = prop - CVillager::kFirstCollectableProp;
        if (HasFrame(SmallCollectables, frame)) g_DrawList.DrawFrame(SmallCollectables, x, y, frame, 1.0f);
    } else if (HasFrame(CarryingIcons, prop)) {
        g_DrawList.DrawFrame(CarryingIcons, x - 10, y - 10, prop, 1.0f);
    }
}
