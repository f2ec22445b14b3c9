// The bathroom: washing, grooming and a drink of water at a sink, and washing feet on the
// shower seat.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/ScriptSteps.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/strings/eStringsRestHygiene.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/eHealth.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;

namespace {

// Per sink k: its zone and its running-water house state; its activity slot is 35 + k.
constexpr int kSinkZone[4] = {eZone_BathroomSink1, eZone_BathroomSink2, eZone_BathroomSink3, eZone_BathroomSink4};
// The water states do not run on from each other: the first two sinks use 1 and 2, the other two
// 75 and 76, hence a table and not a sum. Both arrays must keep the order of the sink slots,
// because one index reads them both.
constexpr int kSinkWater[4] = {1, 2, 75, 76};

// This is the game's own slot array, not a copy, so a write through it is a claim that the other
// villagers' scripts see at once. An entry holds the SlotIndex of the villager using the place, or
// kActivitySlotFree.
int32_t* Slots() { return theGameState::GetInstance()->ActivitySlots; }

// One visit to a bathroom sink. The caption the villager had is kept so that a visit that
// cannot reach its sink gives up as if it had never started.
class SinkVisit {
public:
    // Build the visit before the script sets its caption: the text copied here is what WalkThere
    // puts back when the sink cannot be reached.
    explicit SinkVisit(CVillager& v) : m_v(v) { qevStrCopyN(m_previous, v.ActivityText, sizeof m_previous - 1); }

    // The sink chooser: the villager's own sink or the next free one. With every sink
    // taken the complaint is queued and started, and the result is false.
    bool Choose(int complaint) {
        // Without the second bathroom only the first two slots are offered, so the chooser cannot
        // hand out index 2 or 3.
        const int sinks = CInventory::Has(eItem_SecondBathroom) ? 4 : 2;
        const int slot = ChooseFreeSlot(eActivitySlot_Sink1, sinks, PreferredAlternative(m_v, sinks));
        // A negative slot means that no sink is free. The branch below queues a whole little scene
        // and starts it, so the caller must just return; more steps or a second StartStep would
        // run into the complaint.
        if (slot < 0) {
            SetCaption(m_v, complaint);
            Spot(m_v, eZone_BathroomDoor, kWalkSpeed);
            m_v.Plan.AddIdle(1, ePose_Wave2);
            Sound(m_v, IsFemale(m_v) ? eSound_Femaleno8 : eSound_Maleno8);
            m_v.Plan.AddStopSounds();
            m_v.Plan.AddPoseShakeHead(3, ePose_Stand);
            for (int hop = 0; hop < 3; ++hop) m_v.Plan.AddHop(10);
            m_v.Plan.StartStep(m_v);
            return false;
        }
        // From here on the sink is known by its index. Slot 37, for example, gives 37 - 35 = 2,
        // which reads the zone of the third sink and water state 75.
        m_sink = slot - eActivitySlot_Sink1;
        // The old entry is saved before it is overwritten, so that a failed walk puts back exactly
        // what was there and need not assume that the slot was free.
        m_holder = Slots()[slot];
        Slots()[slot] = m_v.SlotIndex;
        m_claimed = true;
        return true;
    }

    // A fixed sink, neither tested nor claimed.
    void Use(int sink) { m_sink = sink; }

    // The walk to the sink. When its zone has no free cell the claim and the caption are
    // given back and nothing stays queued.
    bool WalkThere(int speed = kWalkSpeed) {
        // Nothing is taken out of the plan on failure, so a script must not queue steps of its own
        // before this call.
        if (Spot(m_v, kSinkZone[m_sink], speed)) return true;
        // Only a claim made by Choose is undone. After Use the slot may belong to somebody else,
        // and writing to it would throw that villager's claim away.
        if (m_claimed) Slots()[eActivitySlot_Sink1 + m_sink] = m_holder;
        qevStrCopyN(m_v.ActivityText, m_previous, sizeof m_previous - 1);
        return false;
    }

    // The index from 0 to 3, not the activity slot.
    int Sink() const { return m_sink; }
    // Reads the chosen sink, so Choose or Use has to come first; until then the index is 0 and the
    // first sink's water would run.
    void Water() { m_v.Plan.AddHouseStateOn(kSinkWater[m_sink]); }

private:
    // Held by reference, so the visit must not outlive the villager. The scripts keep it as a
    // local and queue plain values, which lets the plan run on after the visit is gone.
    CVillager& m_v;
    char m_previous[CVillager::kActivityTextSize];
    int m_sink = 0;
    int32_t m_holder = kActivitySlotFree;
    bool m_claimed = false;
};

// An even draw between two captions; the steps that follow are the same for both.
void HandsCaption(CVillager& v) { SetCaption(v, qevRandom(2) == 0 ? eString_WashingFace : eString_WashingHands); }

// The washing itself, the same at every sink.
void WashAtSink(CVillager& v, SinkVisit& sink) {
    // Two rounds of water and scrubbing between three short pauses. The water state is queued
    // again ahead of the second round.
    v.Plan.AddIdle(1, ePose_PointNW);
    sink.Water();
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddIdle(1, ePose_PointNW);
    sink.Water();
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddIdle(1, ePose_PointNW);
}

// Washing at a given sink without asking whether it is free.
void WashingHandsAt(CVillager& v, int sinkIndex) {
    // Skips Choose, so the slot array is neither read nor written on the way to the sink and two
    // villagers may be sent to the same one. If the walk fails, only the caption is put back.
    SinkVisit sink(v);
    sink.Use(sinkIndex);
    HandsCaption(v);
    if (!sink.WalkThere()) return;
    WashAtSink(v, sink);
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.StartStep(v);
}

}  // namespace

// The order here is the pattern for the sink scripts. Choose comes first because a refusal sets
// its own caption; the activity's caption follows; WalkThere must succeed before other steps are
// queued; StartStep comes last, once the plan is complete. Returning early after either check is
// enough, since both leave things settled.
void WashingHands(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoBathrooom)) return;
    HandsCaption(v);
    if (!sink.WalkThere()) return;
    WashAtSink(v, sink);
    // The release is a queued step, not an immediate write, so the sink stays claimed while the
    // washing ahead of it plays.
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.StartStep(v);
}

// The number in the name counts from one and the index from zero: WashingHandsSink3 passes 2,
// which gives the third zone and water state 75.
void WashingHandsSink1(CVillager& v) { WashingHandsAt(v, 0); }
void WashingHandsSink2(CVillager& v) { WashingHandsAt(v, 1); }
void WashingHandsSink3(CVillager& v) { WashingHandsAt(v, 2); }
void WashingHandsSink4(CVillager& v) { WashingHandsAt(v, 3); }

// The sex is read once and steers both the caption and the closing steps; the part at the mirror
// is shared. No water is turned on.
void PuttingOnCosmetics(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    const bool woman = IsFemale(v);
    if (woman) {
        static const int kCaptions[3] = {eString_PuttingOnMakeup, eString_PuttingOnBeautyMask, eString_PuttingOnCream};
        // The draw gives 0 to 2, so its bound has to follow the length of kCaptions if a caption
        // is added.
        SetCaption(v, kCaptions[qevRandom(3)]);
    } else {
        SetCaption(v, qevRandom(2) == 0 ? eString_PuttingOnLotion : eString_PuttingOnAftershave);
    }
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddJoyTwirl(Seconds(1, 2));
    v.Plan.AddWork(Seconds(2, 4));
    v.Plan.AddIdle(1, ePose_PointNW);
    // Women end with eyes closed, turning the head one way, the other and back; men get a single
    // pause of drawn length.
    if (woman) {
        Anim(v, 2, "HeadUpEyeCloseE");
        Anim(v, 2, "HeadUpEyeCloseW");
        Anim(v, 2, "HeadUpEyeCloseE");
    } else {
        v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    }
    v.Plan.AddReleaseSlots();
    v.Plan.AddMoodUp(1);
    v.Plan.StartStep(v);
}

// The length of this script depends on the sink it was given, unlike the washing scripts, which
// treat the sinks alike.
void Flossing(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_Flossing);
    if (!sink.WalkThere()) return;
    // Sinks other than the first get one more round in front. At index 0 the steps are point,
    // work, point; at index 1 they are point, work, point, work, point.
    if (sink.Sink() != 0) {
        v.Plan.AddIdle(Seconds(1, 3), ePose_PointNW);
        v.Plan.AddWork(Seconds(2, 6));
    }
    v.Plan.AddIdle(Seconds(1, 3), ePose_PointNW);
    v.Plan.AddWork(Seconds(2, 6));
    v.Plan.AddIdle(Seconds(1, 3), ePose_PointNW);
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.StartStep(v);
}

// The steps before and after the brushing mirror each other: bend, drawer sound at the first sink,
// a moment of work. The brush is taken out and put back the same way.
void BrushingHair(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_BrushingHair);
    if (!sink.WalkThere()) return;
    // The first sink keeps the brush in a drawer.
    const bool drawer = sink.Sink() == 0;
    v.Plan.AddBend(1, 0);
    if (drawer) Sound(v, eSound_DrawerClose);
    v.Plan.AddWork(1);
    // The sound is queued before its arm movement, so the four strokes are heard as they begin.
    for (int stroke = 0; stroke < 4; ++stroke) {
        Sound(v, eSound_Brush);
        Anim(v, 2, "HandUpSouth");
    }
    v.Plan.AddBend(1, 0);
    if (drawer) Sound(v, eSound_DrawerClose);
    v.Plan.AddWork(1);
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.StartStep(v);
}

// Water runs twice, once before each half of the wash, and the head turns the other way in the
// second half.
void WashingHair(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_WashingHair);
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    sink.Water();
    Anim(v, 2, "HeadUpEyeCloseE");
    Anim(v, 3, "WashHair");
    sink.Water();
    Anim(v, 1, "HeadUpEyeCloseW");
    Anim(v, 3, "WashHair");
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddReleaseSlots();
    // The largest cut in grime among the bathroom scripts here: 15, where washing hands at a
    // chosen sink takes off 3.
    v.Plan.AddGrimeDown(15);
    v.Plan.StartStep(v);
}

// One script for two activities: women remove make-up and men shave, with the same rinsing and
// wiping. Only the caption and the step before the sounds are stopped differ.
void Shaving(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    const bool woman = IsFemale(v);
    SetCaption(v, woman ? eString_RemovingMakeup : eString_Shaving);
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    sink.Water();
    Anim(v, 3, "Sweeping");
    sink.Water();
    Anim(v, 3, "Sweeping");
    v.Plan.AddIdle(1, ePose_PointNW);
    if (woman)
        Anim(v, Seconds(1, 2), "HandUpSouth");
    else
        v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.StartStep(v);
}

// Water runs once, then two rounds of sound and raised head. It takes off 1 grime, less than the
// other cleaning scripts at the sinks.
void Gargle(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_Gargle);
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    sink.Water();
    for (int round = 0; round < 2; ++round) {
        Sound(v, eSound_Gargle);
        Anim(v, 2, "HeadUpOpenEW");
    }
    v.Plan.AddIdle(2, ePose_PointNW);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(1);
    v.Plan.StartStep(v);
}

// No water and no change in grime: the gain is 2 energy, queued after the sink is released.
void PuttingInEyeDrops(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_PuttingInEyeDrops);
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddWork(1);
    Anim(v, 1, "HeadUpOpenE");
    // One pass for each drop: the drip, a small start of 5, then the head tilted back.
    for (int drop = 0; drop < 2; ++drop) {
        Sound(v, eSound_Drip);
        v.Plan.AddHop(5);
        Anim(v, 1, "HeadUpOpenW");
    }
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    v.Plan.AddWork(1);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.AddEnergyUp(2);
    v.Plan.StartStep(v);
}

// The only sink script that hurries there, and the only one that leaves the villager with more
// grime than before.
void SqueezingPimple(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_SqueezingPimple);
    if (!sink.WalkThere(kRunSpeed)) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    HmmFemale1Male1(v);
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(5);
    v.Plan.AddPose(Seconds(2, 5), ePose_Stand, 3, 0);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(Seconds(1, 2));
    Sound(v, eSound_Wrapper);
    v.Plan.AddWork(2);
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    v.Plan.AddGrimeUp(3);
    // The chance is drawn while the plan is being built, not when the step comes up. A plan
    // therefore either contains the loss of 1 health from the start or never has it.
    if (Chance(10)) v.Plan.AddHealthDown(1);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Pure show: poses, two hums and a turn, with no change queued to mood, grime or energy.
void AdmiringSelf(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_AdmiringSelf);
    if (!sink.WalkThere()) return;
    v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 3, 3);
    HmmFemale1Male1(v);
    v.Plan.AddJoyTwirl(2);
    v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 0, 0);
    HmmFemale1Male1(v);
    Anim(v, 2, "GoRoundCW");
    v.Plan.AddPose(Seconds(1, 2), ePose_Stand, 3, 3);
    Anim(v, 2, "HandUpSouth");
    v.Plan.AddIdle(Seconds(1, 2), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Two sprays, each with its own raised arm, so sound and movement stay paired if one is added or
// removed.
void ApplyingDeo(CVillager& v) {
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorNoSinkFree)) return;
    SetCaption(v, eString_ApplyingDeo);
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(2, ePose_PointNW);
    Sound(v, eSound_Spray);
    Anim(v, 2, "HandUpSouth");
    Sound(v, eSound_Spray);
    Anim(v, 2, "HandUpSouth");
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeDown(3);
    v.Plan.StartStep(v);
}

// The cure is applied directly and ahead of the sink choice, so it holds even when the sinks are
// taken or the walk fails. Hunger, by contrast, drops only when the plan reaches that step.
void GettingDrinkOfWater(CVillager& v) {
    // The hiccups stop as soon as the villager heads for the water.
    v.Stats.CureSymptom(eSymptom_Hiccups);
    SinkVisit sink(v);
    if (!sink.Choose(eString_BehaviorOccupied)) return;
    SetCaption(v, eString_GettingDrinkOfWater);
    if (!sink.WalkThere()) return;
    v.Plan.AddIdle(1, ePose_PointNW);
    sink.Water();
    v.Plan.AddWork(4);
    Sound(v, eSound_Sip);
    v.Plan.AddWork(3);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddHungerDown(1);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// The showers are claimed here by hand, without a SinkVisit. The caption is set before a shower is
// looked for, so a refused villager keeps it while shaking the head.
void WashingFeet(CVillager& v) {
    SetCaption(v, eString_WashingFeet);
    int32_t* slots = Slots();
    // The seat of each shower and, a step from it, where the villager sits down.
    int seatX, seatY, sitX, sitY;
    // The first shower is always tried first; the second counts only if that bathroom is owned.
    // The claim is written at once, before the walk, so that nobody else can take the shower
    // meanwhile.
    if (slots[eActivitySlot_Shower] == kActivitySlotFree) {
        slots[eActivitySlot_Shower] = v.SlotIndex;
        // The sitting place is 18 to the left of the seat and 5 below it: 937 - 919 and 1583 -
        // 1578. The second shower keeps the same offset, so move both points together.
        seatX = 937, seatY = 1578, sitX = 919, sitY = 1583;
    } else if (CInventory::Has(eItem_SecondBathroom) && slots[eActivitySlot_SecondShower] == kActivitySlotFree) {
        slots[eActivitySlot_SecondShower] = v.SlotIndex;
        seatX = 1156, seatY = 319, sitX = 1138, sitY = 324;
    } else {
        // No slot was claimed on this path, so none is released.
        Spot(v, eZone_BathroomDoor, kWalkSpeed);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    Walk(v, seatX, seatY, kWalkSpeed);
    // The switch is heard three times in all: twice here with a wait after each, and once more
    // just before the villager sits down.
    for (int press = 0; press < 2; ++press) {
        Sound(v, eSound_ButtonSwitch);
        v.Plan.AddIdle(Seconds(2, 5), ePose_PointNW);
    }
    Sound(v, eSound_ButtonSwitch);
    // A box only one unit wide, 919 to 920 across at the first shower, because the chair poses
    // that follow have to line up with the seat.
    WalkBox(v, sitX, sitX + 1, sitY, sitY + 1, kWalkSpeed);
    v.Plan.AddIdle(1, ePose_InChairNW);
    Anim(v, Seconds(2, 4), "Sit In Chair NW", kSlow);
    Sound(v, eSound_Shower);
    v.Plan.AddIdle(Seconds(1, 2), ePose_InChairArmUpNW);
    Sound(v, eSound_Shower);
    Anim(v, Seconds(2, 3), "RestingLegsW", kSlow);
    v.Plan.AddIdle(Seconds(2, 3), ePose_InChairNW);
    Sound(v, eSound_Shower);
    Anim(v, Seconds(2, 3), "RestingLegsW", kSlow);
    v.Plan.AddIdle(Seconds(2, 3), ePose_InChairNW);
    // The shower sound was queued three times above; it is stopped before the shower is given up
    // to the next villager.
    v.Plan.AddStopSounds();
    v.Plan.AddGrimeDown(4);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

}  // namespace Behavior
