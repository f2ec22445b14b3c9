// Idle pastimes between purposeful activities: sitting, a bite, the pool side, the yard,
// loneliness, sneezing, standing about, wandering and chatting with the household.
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/babyidle/BabyIdleSupport.h"
#include "core/eSound.h"
#include "core/strings/eStringsBabyIdle.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/ePoseKind.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace BabyIdle;

namespace {

// The sitting time of this program run; 0 until the first sitting draws it.
uint32_t g_sittingSeconds = 0;

}  // namespace

// Zero makes the next Sitting draw a fresh time.
void ForgetSittingTime() { g_sittingSeconds = 0; }

void Relaxing(CVillager& v) {
    SetCaption(v, eRelaxing);
    // Each row is {x0, w, y0, h}. The first one gives x from 1376 to 1665 and y from 472 to 631.
    static const int kBoxes[4][4] = {
        {1376, 290, 472, 160}, {830, 112, 1717, 80}, {1326, 122, 1282, 82}, {1929, 50, 1823, 52}};
    const int* box = kBoxes[qevRandom(4)];
    WalkToBoxIfFree(v, box[0], box[1], box[2], box[3], kWalkSpeed);
    // Queued even when the walk was left out, so a villager whose point was blocked sits down
    // where it is, for 20 to 39 seconds.
    v.Plan.AddIdle(Secs(20, 20), ePose_Sit);
    v.Plan.StartStep(v);
}

void HangOutPool(CVillager& v) {
    SetCaption(v, eString_HangOutPool);
    WalkToZone(v, eZone_PoolSide, kWalkSpeed);
    Anim(v, Secs(1, 2), "Bend", kSlow);
    v.Plan.AddIdle(3, ePose_Bend);
    Sound(v, eSound_StepInWater);
    v.Plan.AddIdle(2, ePose_Bend);
    // Either side of the pool, as it comes.
    const bool west = qevRandom(2) == 0;
    Anim(v, Secs(4, 6), west ? "Sit In Chair NW" : "Sit In Chair NE", kSlow);
    const bool lie = Chance(50);
    // The second pose keeps the side of the first, so the villager does not change sides in
    // between: west with lie gives "Lie SW", east without it "RestingLegsE".
    const char* second = west ? (lie ? "Lie SW" : "RestingLegsW") : (lie ? "Lie SE" : "RestingLegsE");
    Anim(v, Secs(4, 6), second, kSlow);
    Sound(v, eSound_StepInWater);
    Sound(v, eSound_StepInWater);
    WalkToZone(v, eZone_PoolSide, kWalkSpeed);
    v.Plan.StartStep(v);
}

// Everyone who sits shares one duration of 10 to 19 seconds. Since a draw is at least 10, zero can
// stand for "not drawn yet".
void Sitting(CVillager& v) {
    SetCaption(v, eSitting);
    if (g_sittingSeconds == 0) g_sittingSeconds = Secs(10, 10);
    v.Plan.AddIdle(g_sittingSeconds, ePose_Sit);
    v.Plan.StartStep(v);
}

// Two plans are built here: the listener is held in place while the speaker walks over and talks.
void Chatting(CVillager& v) {
    static const int kCaptions[7] = {eSayChatting, eSayTellingJoke, eSayArguing,  eSayComplaining,
                                     eSayPraising, eSayTeaching,    eSayTellStory};
    SetCaption(v, kCaptions[qevRandom(7)]);
    CVillager* listener = g_VillagerManager.RandomFamilyMember(7, -1, nullptr);
    // A speaker from outside the household may find nobody: it keeps its caption and chooses again.
    if (!listener) return;
    // The listener's plan is replaced and started before the speaker's, so its wait of 30 seconds
    // already covers the walk. The speaker's part after the walk takes 16 to 28 seconds.
    listener->Plan.Clear(*listener, false);
    listener->Plan.AddIdle(30, ePose_Choosing);
    listener->Plan.StartStep(*listener);
    // The target is worked out once, from the listener's position at this moment.
    Walk(v, listener->PosX + 20, listener->PosY + 75, kBriskSpeed);
    v.Plan.AddWork(Secs(4, 5));
    if (Chance(20)) {
        v.Plan.AddIdle(4, ePose_Wave2);
    } else {
        v.Plan.AddPose(4, ePose_Stand, 3, 0);
    }
    v.Plan.AddWork(Secs(4, 5));
    v.Plan.AddWork(Secs(4, 5));
    v.Plan.StartStep(v);
}

// Hunger and energy change once, after both bites, not per bite. Each bite stops its own eating
// sound before the pause that follows.
void Eating(CVillager& v) {
    SetCaption(v, eEating);
    WalkToBoxIfFree(v, 1013, 28, 522, 14, kWalkSpeed);
    for (int bite = 0; bite < 2; ++bite) {
        Sound(v, eSound_Eating);
        v.Plan.AddWork(Secs(2, 2));
        v.Plan.AddStopSounds();
        v.Plan.AddPoseWithHead(1, ePose_PointNE, -2);
        v.Plan.AddIdle(1, ePose_Walk);
    }
    v.Plan.AddHungerDown(5);
    v.Plan.AddEnergyDown(2);
    v.Plan.StartStep(v);
}

void WanderNearby(CVillager& v) {
    // Every target is measured from where the villager stands now.
    const int x0 = v.PosX;
    const int y0 = v.PosY;
    for (int stop = 0; stop < 6; ++stop) {
        // Folding 0..199 at 110 makes the offsets 0 to 89 twice as likely as 90 to 109. With the
        // bases below, a target lies -22 to +87 from x0 and +62 to +171 from y0.
        const int dx = qevRandom(200) % 110;
        const int dy = qevRandom(200) % 110;
        WalkIfFreeQuietly(v, x0 - 22 + dx, y0 + 62 + dy, kSlowSpeed);
        // A rest of 9 to 16 seconds, queued even when the walk before it was left out, so there
        // are six rests in any case.
        const int rest = qevRandom(100) % 8;
        v.Plan.AddIdle(static_cast<uint32_t>(9 + rest), ePose_Walk);
    }
    v.Plan.StartStep(v);
}

// Each coordinate adds a wide and a narrow draw, which makes the edges of the range rarer than its
// middle. x runs from 781 to 999 and y from 650 to 691.
void StandAround(CVillager& v) {
    const int x1 = qevRandom(180);
    const int x2 = qevRandom(40);
    const int y1 = qevRandom(40);
    const int y2 = qevRandom(3);
    Walk(v, 781 + x1 + x2, 650 + y1 + y2, kWalkSpeed);
    v.Plan.AddIdle(Secs(10, 5), ePose_Stand);
    v.Plan.StartStep(v);
}

// Three sneezes, the sound stopped before each repeat. The pauses are 5 to 7, then 2 to 4, then 2
// to 6 seconds. No caption is set, so the current one stays.
void SneezeRepeatedly(CVillager& v) {
    Sound(v, eSound_FemaleSneeze);
    v.Plan.AddHop(20);
    v.Plan.AddIdle(Secs(5, 3), ePose_Stand);
    for (int again = 0; again < 2; ++again) {
        v.Plan.AddStopSounds();
        Sound(v, eSound_FemaleSneeze);
        v.Plan.AddHop(20);
        v.Plan.AddIdle(again == 0 ? Secs(2, 3) : Secs(2, 5), ePose_Stand);
    }
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Either place is followed by the same sit, pause and sit, 33 to 63 seconds together. If the drawn
// point is blocked, they happen on the spot.
void Lonely(CVillager& v) {
    SetCaption(v, eSayLonely);
    if (Chance(50)) {
        WalkToBoxIfFree(v, 1736, 30, 1364, 30, kSlowSpeed);
    } else {
        WalkToBoxIfFree(v, 616, 50, 287, 22, kSlowSpeed);
    }
    v.Plan.AddIdle(Secs(15, 5), ePose_Sit);
    v.Plan.AddIdle(Secs(3, 3), ePose_Walk);
    v.Plan.AddIdle(Secs(15, 25), ePose_Sit);
    v.Plan.StartStep(v);
}

// Queues at most one walk. When its point is blocked, no step is added at all.
void WanderToRoom(CVillager& v) {
    // Each area: {x0, w, y0, h} of its first box, and of its second box where it has one.
    struct Area {
        int first[4];
        int second[4];
        bool twoBoxes;
    };
    static const Area kAreas[11] = {
        {{1233, 12, 940, 104}, {1064, 136, 1041, 12}, true},
        {{1239, 12, 646, 102}, {1083, 116, 747, 12}, true},
        {{743, 12, 962, 74}, {597, 128, 1043, 12}, true},
        {{967, 96, 576, 56}, {}, false},
        {{1185, 78, 493, 24}, {}, false},
        {{1340, 100, 1355, 20}, {1613, 118, 1374, 28}, true},
        {{1130, 124, 1940, 24}, {}, false},
        {{565, 54, 1926, 54}, {}, false},
        {{252, 28, 1393, 28}, {422, 22, 1481, 22}, true},
        {{549, 44, 1327, 44}, {654, 54, 1432, 34}, true},
        {{1700, 124, 1630, 24}, {}, false},
    };
    const Area& area = kAreas[qevRandom(11)];
    const int* box = area.first;
    // The flag keeps the empty second boxes out of use, and the draw is made only for areas that
    // have two. Each area comes up 1 time in 11, so each box of a pair 1 time in 22.
    if (area.twoBoxes && qevRandom(100) < 50) box = area.second;
    WalkToBoxIfFree(v, box[0], box[1], box[2], box[3], kWalkSpeed);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
