// The house view's main verb: press on a family member, move the mouse 15 pixels, carry
// it over the house and let it go. The same handlers carry pets, drag the map and drag
// house objects in decorate mode.
#include <algorithm>
#include <cstdlib>

#include "behaviors/CHotspotTable.h"
#include "core/CNoticeLine.h"
#include "core/CSoundManager.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/CItemBelt.h"
#include "ui/theMainScene.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePoseKind.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace {

constexpr int kFloatSplash = 0;            // "waves_proto.png"
constexpr int kFloatDust = 5;              // "dust2.png"
constexpr int kFloatCarriedIcon = 12;      // "carrying.png"
constexpr int kFloatCollectableIcon = 16;  // "collectables_small.png"
constexpr int kWorldLayer = 6;
constexpr int kSplashLayer = 1;

constexpr int kWeatherRain = 2, kWeatherStorm = 3;
constexpr int kStoriesTrait = 52;
constexpr int kTipCarryAsked = 2123;  // eTTipInstruct7
constexpr int kTipCarried = 2124;     // eTTipInfo8
constexpr int kMaxPets = 30;
constexpr int kPetPoseKind = ePose_SitNW;  // begging
// The same hotspot id at which a plain click shows the trash level.
constexpr int kTrashCan = 13;

bool RainingOrStorming() {
    const int kind = g_Weather.Kind;
    return kind == kWeatherRain || kind == kWeatherStorm;
}

// Both ends belong to the range, so it spans 14 item ids.
bool IsPetItem(int item) { return item >= 571 && item <= 584; }

// Clears before starting, so that no step of the old plan is left ahead of the new behaviour.
void StartCleared(CVillager& v, int behavior) {
    v.Plan.Clear(v, false);
    v.StartBehavior(behavior, nullptr);
}

// Brings a coordinate into 0 to kWorldSize - 1, so that a villager let go past the edge still
// gives a point on the map.
int ClampWorld(int v) { return std::clamp(v, 0, CCollisionMap::kWorldSize - 1); }

}  // namespace

// Sets a scroll speed that grows with the distance of the mouse from the middle of the view. In a
// view 800 wide starting at 0, x = 600 gives (600 - 400) / 20 = 10. Less than 20 pixels from the
// middle the integer division gives 0, so the view rests. A camera already on a move of its own is
// left alone.
void theMainScene::ScrollTowardMouse(int x, int y) {
    if (g_Camera.Moving) return;
    const qevRect view = g_Camera.GetViewRect();
    g_Camera.SetScrollVelocity((x - view.Width() / 2 - view.left) / 20, (y - view.Height() / 2 - view.top) / 20);
}

// Turns a press into a carry. Clearing the pressed flag and setting the carried slot together
// keeps the next mouse move from picking the villager up again.
void theMainScene::PickUpPressedVillager(CVillager& v) {
    // Between the tip that asks for a carry and the one that follows it, the scroll position at
    // the pick-up is noted as the anchor.
    if (g_TipManager.IsShown(kTipCarryAsked) && !g_TipManager.IsShown(kTipCarried)) {
        m_tipAnchorX = g_Camera.ScrollX;
        m_tipAnchorY = g_Camera.ScrollY;
        m_tipAnchorSet = 1;
    }
    m_pressedOnVillager = false;
    m_carriedVillager = v.SlotIndex;

    const int prop = v.Prop;
    // What the villager held falls as an icon, except the pregnancy prop. Ids below the first
    // collectable are used as the picture number directly; collectables subtract that first id
    // because their own strip starts at 0.
    if (prop >= 0 && prop != CVillager::kPregnancyProp) {
        const qevPoint at = g_VillagerManager.GetVillagerPosition(v.SlotIndex);
        const int dx = qevRandom(35) - 10;
        const int dy = qevRandom(15) + 40;
        // Mess items (115..133) vanish without falling.
        if (prop < CVillager::kFirstCollectableProp)
            g_FloatingAnim.Spawn(kFloatCarriedIcon, at.x + dx, at.y + dy, 1, false, prop, kWorldLayer, false);
        else if (prop <= 114 || prop >= 134)
            g_FloatingAnim.Spawn(kFloatCollectableIcon, at.x + dx, at.y + dy, 1, false,
                                 prop - CVillager::kFirstCollectableProp, kWorldLayer, false);
    }

    v.PickUp();

    const bool female = v.Identity.Gender == eGender_Female;
    const uint8_t* symptoms = v.Stats.Symptoms;
    // One sound is chosen by the first match. A healthy villager uses its voice; a sick child
    // sneezes or stays silent. For a sick adult a cough comes before a runny nose, then hiccups,
    // and a pain sound covers the rest. The numbered sounds are reached by adding 0 or 1, so each
    // pair of ids must stay adjacent.
    if (!v.Stats.IsSick()) {
        v.PlayVoice();
    } else if (v.Identity.Age < eAge_Adult) {
        if (symptoms[eSymptom_RunnyNose]) g_SoundManager.PlaySound(eSound_FemaleSneeze);
    } else if (symptoms[eSymptom_Cough]) {
        if (female) {
            g_SoundManager.PlaySound(eSound_FemaleCough);
        } else {
            const int which = qevRandom(2);
            g_SoundManager.PlaySound(eSound_Cough1 + which);
        }
    } else if (symptoms[eSymptom_RunnyNose]) {
        g_SoundManager.PlaySound(eSound_FemaleSneeze);
    } else if (!symptoms[eSymptom_Hiccups]) {
        const int which = qevRandom(2);
        g_SoundManager.PlaySound((female ? eSound_FemalePain1 : eSound_MalePain1) + which);
    } else {
        g_SoundManager.PlaySound(eSound_Hicup);
    }

    const qevPoint feet = v.GetFeetPosition();
    if (g_CollisionMap.GetTerrain(feet.x, feet.y) != eTerrain_OpenGround && !RainingOrStorming()) {
        const qevPoint at = g_VillagerManager.GetVillagerPosition(v.SlotIndex);
        for (int i = 0; i < 4; ++i) {
            const int dx = qevRandom(35) - 10;
            const int dy = qevRandom(15) + 40;
            g_FloatingAnim.Spawn(kFloatDust, at.x + dx, at.y + dy, 1, false, -1, kWorldLayer, false);
        }
    }
}

// Handles the tray and the belt first, then turns a press into a carry if the mouse has moved far
// enough, and last moves whatever is being carried or dragged.
bool theMainScene::OnMouseMove(int x, int y) {
    if (CHouseObjects::DragTray(x, y)) return true;
    CItemBelt& belt = g_ItemBelt;
    // Over the belt the scrolling stops, but a map drag or a carried villager passes across it
    // without interruption.
    if (!m_groundDrag && m_carriedVillager == -1 && belt.Contains(x, y)) {
        g_Camera.Stop();
        return true;
    }

    const int dx = x - m_pressX, dy = y - m_pressY;
    // Either axis alone must reach the distance: a move of 15 and 0 starts a carry, while 14 and
    // 14 does not.
    const bool farEnough = std::abs(dx) >= kPickUpDistance || std::abs(dy) >= kPickUpDistance;
    if (m_pressedOnPet && g_PetManager.IsActive(m_pressedPet) && farEnough) {
        m_carriedPet = m_pressedPet;
        m_pressedOnPet = false;
        g_PetManager.GetPet(m_carriedPet).PickUp();
    }
    const int selected = m_gameState->SelectedVillager;
    if (m_pressedOnVillager && farEnough && selected >= 0 && selected < CVillagerManager::kFamilySlots &&
        g_VillagerManager.IsPresent(selected, false)) {
        CVillager& v = g_VillagerManager.GetFamilyMember(selected);
        if (v.Stats.Health > 0) PickUpPressedVillager(v);
    }

    // Presence is checked again on each move, so a slot that is no longer in use is not treated as
    // being carried.
    const bool carryingVillager = m_carriedVillager != -1 && g_VillagerManager.IsPresent(m_carriedVillager, false);
    const bool carryingPet = m_carriedPet != -1 && g_PetManager.IsActive(m_carriedPet);
    const qevRect& view = m_view;
    if (!carryingVillager && !carryingPet) {
        if (belt.GetHeldItem() != 0) {
            // With an item in hand the view scrolls only near its edges. For a left edge at 0, x =
            // 70 gives 70 - 170 = -100 and a speed of -10, while a point between the margins gives
            // 0.
            const int cx = std::clamp(x, view.left + 20, view.right - 20);
            const int cy = std::clamp(y, view.top + 20, view.bottom - 30);
            int sx = 0, sy = 0;
            if (cx < view.left + 170)
                sx = cx - (view.left + 170);
            else if (cx > view.right - 190)
                sx = cx - (view.right - 190);
            if (cy < view.top + 160)
                sy = cy - (view.top + 160);
            else if (cy > view.bottom - 160)
                sy = cy - (view.bottom - 160);
            if (!g_Camera.Moving) g_Camera.SetScrollVelocity(sx / 10, sy / 10);
        } else if (m_groundDrag) {
            // The anchor is a screen point here and moves along with the mouse, so each call
            // passes on only the latest step. The difference is anchor minus mouse, which makes
            // the map follow the hand.
            g_Camera.Fling(m_dragAnchorX - x, m_dragAnchorY - y);
            m_dragAnchorX = x;
            m_dragAnchorY = y;
        } else if (m_draggingObject) {
            const int cx = std::clamp(x, view.left + 20, view.right - 20);
            const int cy = std::clamp(y, view.top + 20, view.bottom - 60);
            ScrollTowardMouse(cx, cy);
            // For an object the same anchor fields hold a world point. The scroll is part of the
            // difference, so the object stays under the mouse while the view moves.
            const int wx = x + g_Camera.ScrollX, wy = y + g_Camera.ScrollY;
            CHouseObjects::MoveSelectedBy(wx - m_dragAnchorX, wy - m_dragAnchorY);
            // Must follow ScrollTowardMouse, which has just set a speed; over the tray the view
            // has to stand still.
            if (CHouseObjects::IsSelectedOverTray()) g_Camera.Stop();
            m_dragAnchorX = wx;
            m_dragAnchorY = wy;
            m_mouseX = x;
            m_mouseY = y;
        }
        return true;
    }

    const int cx = std::clamp(x, view.left + 20, view.right - 20);
    const int cy = std::clamp(y, view.top + 20, view.bottom - 60);
    if (carryingVillager) {
        const qevPoint feet = g_VillagerManager.GetVillager(m_carriedVillager).GetFeetPosition();
        // The text depends on the villager's feet, not on the mouse, and is skipped outside the
        // world.
        if (IsInsideWorld(feet.x, feet.y)) DescribeSpotUnderVillager(feet.x, feet.y);
    }
    ScrollTowardMouse(cx, cy);
    m_mouseX = cx;
    m_mouseY = cy;
    return true;
}

// Ends the press in a fixed order: tray, dragged object, belt, trash can, pet, villager. Returns
// true where one of the early steps used up the release; a dropped villager still ends in false.
bool theMainScene::OnMouseUp(int x, int y) {
    if (qevScreen* screen = GetScreen()) screen->SetCursorImage(m_normalCursor, kCursorHotX, kCursorHotY);
    m_pressedOnVillager = false;

    if (CHouseObjects::OnMouseRelease(x, y)) {
        m_draggingObject = false;
        return true;
    }
    if (m_draggingObject) {
        g_Camera.Stop();
        m_draggingObject = false;
        const int selected = CHouseObjects::Selected;
        if (selected >= 0 && selected < CHouseObjects::Count && IsPetItem(CHouseObjects::Objects[selected].Item) &&
            g_PetManager.CountPets() >= kMaxPets) {
            // The message about too many pets only informs; DropSelected runs after it in either
            // case.
            RunMessageBox(this, eString_MaxPetsInHouse, eMsgBoxStyle_Default, false);
        }
        CHouseObjects::DropSelected(false);
    }

    CItemBelt& belt = g_ItemBelt;
    if (belt.OnMouseUp(x, y)) return true;
    const int held = belt.GetHeldItem();
    // An item released over the trash can brings up the question about throwing it out. The two
    // gloves are excluded, so they can be used there without it.
    if (held != 0 && held != CItemBelt::kPraisingGlove && held != CItemBelt::kScoldingGlove &&
        g_CollisionMap.GetHotspot(x + g_Camera.ScrollX, y + g_Camera.ScrollY) == kTrashCan) {
        AskThrowOutItem();
        return true;
    }
    if (m_carriedPet != -1) {
        g_PetManager.GetPet(m_carriedPet).Drop();
        m_carriedPet = -1;
        return true;
    }
    if (m_pressedOnPet) {
        // The press ended without enough movement for a carry, so it counts as petting.
        g_PetManager.GetPet(m_pressedPet).OnPetted();
        m_pressedOnPet = false;
    }
    if (m_carriedVillager != -1) {
        g_Camera.Stop();
        DropVillager();
        // Cleared only after DropVillager, which reads the slot to find the villager.
        m_carriedVillager = -1;
    }
    m_groundDrag = false;
    return false;
}

// Lets the carried villager go, tries what lies below in order (collectable, hotspot, pet, family
// member) and sets it down on free ground.
void theMainScene::DropVillager() {
    CVillager& v = g_VillagerManager.GetVillager(m_carriedVillager);
    if (&v == &g_VillagerManager.Scratch) return;
    const qevPoint feet = v.GetFeetPosition();
    // The drop point is 20 pixels below the feet and is clamped, since the map lookups that follow
    // need a point inside the world.
    const int fx = ClampWorld(feet.x), fy = ClampWorld(feet.y + 20);
    v.ResetAfterDrop();

    const int direction = g_HotspotTable.GetPushOutDirection(g_CollisionMap.GetHotspot(fx, fy));
    const qevPoint land = g_CollisionMap.PushOutOfBlocked(fx, fy, direction, true);

    // Collectables are looked for at the landing point. The feet then go back to the raw drop
    // point for the other checks, because a spot on furniture may be blocked and the landing point
    // pushed out of it. The last call puts the villager on the landing point for good.
    v.SetFeetPosition(land.x, land.y);
    const bool pickedUp = g_CollectableRegistry.PickUpUnderVillager(v);
    v.SetFeetPosition(fx, fy);
    if (!pickedUp) {
        if (!DropVillagerOnHotspot(v)) {
            const bool handled = g_CollisionMap.GetTerrain(land.x, land.y) != eTerrain_Water && DropVillagerOnPet(v);
            if (!handled) DropVillagerOnVillager(v);
        }
    }
    v.SetFeetPosition(land.x, land.y);

    const int terrain = g_CollisionMap.GetTerrain(land.x, land.y);
    if (terrain == eTerrain_Splash || terrain == eTerrain_Water) {
        g_FloatingAnim.Spawn(kFloatSplash, land.x - 22, land.y - 22, 1, false, -1, kSplashLayer, false);
        g_SoundManager.PlayAtVolume(eSound_Splash1, 0.2f);
    } else {
        if (!RainingOrStorming()) {
            for (int i = 0; i < 4; ++i) {
                const int dx = qevRandom(35) - 30;
                const int dy = qevRandom(15) - 20;
                g_FloatingAnim.Spawn(kFloatDust, land.x + dx, land.y + dy, 1, false, -1, kWorldLayer, false);
            }
        }
        g_SoundManager.PlayAtVolume(eSound_Dirt, 0.2f);
    }
}

bool theMainScene::DropVillagerOnHotspot(CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    // Tests 10 pixels above the feet. As the drop point was moved down by 20, feet carried at 500
    // are tested at 510. A false from the table lets DropVillager go on to pets and people.
    const int id = g_CollisionMap.GetHotspot(feet.x, feet.y - 10);
    if (id == 0) return false;
    return g_HotspotTable.Run(v, id);
}

bool theMainScene::DropVillagerOnPet(CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    CPet* pet = g_PetManager.PetAt(feet.x, feet.y, -1);
    if (!pet) return false;
    v.StartBehavior(eBehavior_Petting, nullptr);
    pet->Plan.Clear();
    const int px = feet.x - 35, py = feet.y - 10;
    // The pet walks to a place beside the villager if that is free; otherwise it poses where it
    // is. The pose lasts 12 to 14 seconds.
    if (!g_CollisionMap.IsBlocked(px, py)) pet->Plan.AddWalkTo(px, py, 200, 0);
    const int seconds = 12 + qevRandom(3);
    pet->Plan.AddPose(uint32_t(seconds), kPetPoseKind);
    pet->Plan.StartAction();
    return true;
}

// The ages decide what two villagers do together. A child dropped on an adult matches no case and
// nothing happens. A pregnant villager, or a target with no health, ends the method at once.
void theMainScene::DropVillagerOnVillager(CVillager& v) {
    if (v.Stats.PregnancyStart != 0) return;
    const qevPoint feet = v.GetFeetPosition();
    CVillager* other = g_VillagerManager.FamilyMemberAt(feet.x, feet.y, v.SlotIndex, false);
    if (!other || other->Stats.Health == 0) return;
    CVillager& o = *other;
    const int a = v.Identity.Age, b = o.Identity.Age;

    if (a < eAge_Adult && b < eAge_Adult) {
        static constexpr int kPlays[3] = {eBehavior_KidPlayTrain, eBehavior_Spaz, eBehavior_GiggleParty};
        const int which = qevRandom(3);
        g_VillagerManager.ChildrenStartBehavior(kPlays[which]);
        return;
    }
    if (a >= eAge_Mating && b < eAge_Mating) {
        v.Plan.Clear(v, false);
        const int r = qevRandom(100);
        // A child who likes stories always gets one. Otherwise the chance is one half, and a child
        // who dislikes them is tickled instead.
        if (o.Likes.Contains(kStoriesTrait) || (r < 50 && !o.Dislikes.Contains(kStoriesTrait))) {
            v.StartBehavior(eBehavior_TellStory, nullptr);
            o.Plan.Clear(o, false);
            g_VillagerManager.ChildrenStartBehavior(eBehavior_ListenStory);
        } else {
            v.StartBehavior(eBehavior_Tickeling, nullptr);
            StartCleared(o, eBehavior_BeingTickeled);
        }
        return;
    }
    if (a >= eAge_Mating && b >= eAge_Mating && v.Career.Category() != 0 && o.Career.Category() != 0) {
        const uint32_t now = uint32_t(qevElapsedSeconds());
        // A reference, so the assignment further down changes the stored game state.
        uint32_t& nextBaby = m_gameState->ConceptionGate;
        if (!FamilyTreeHasChildRoom() && v.Identity.Gender != o.Identity.Gender) {
            CNoticeLine::ShowString(eSayTooManyKids, -1);
            StartCleared(v, eBehavior_ShakingHead);
            StartCleared(o, eBehavior_ShakingHead);
        } else if (nextBaby < now) {
            StartCleared(v, eBehavior_WaitingSomeone);
            StartCleared(o, eBehavior_Embracing);
        } else {
            // Here the gate is not below the present, so the unsigned difference cannot wrap. A
            // wait above 3600 seconds is cut to 3300: at time 10000 a gate of 20000 becomes 13300.
            // Shorter waits stay as they are.
            if (nextBaby - now > 3600) nextBaby = now + 3300;
            StartCleared(o, eBehavior_ShakingHead);
            CNoticeLine::ShowString(eSayTooSoonForBabies, -1);
            v.Plan.Clear(v, false);
            v.Plan.AddIdle(4, ePose_Choosing);
            v.StartBehavior(eBehavior_ShakingHead, nullptr);
        }
    }
}
