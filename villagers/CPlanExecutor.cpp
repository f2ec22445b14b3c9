// The plan executor: what each step does when it starts and on each frame, the
// catch-up form of a step, and the recovery of a walk whose way is blocked.
#include <climits>
#include <cstring>

#include "core/ActivitySlots.h"
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/theMainScene.h"
#include "villagers/CAnimDB.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CPlan.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/OneTimeGameFlags.h"
#include "villagers/eBehavior.h"
#include "villagers/eTrait.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace {

// Marks a timed step that has started once, so that a step pushed back by a front
// insertion and started again keeps its deadline instead of taking a new one. Kept in
// Arg9, which no timed opcode uses.
constexpr int32_t kStartedMark = 0x54524154;

constexpr int kSockCounterRecord = 20;
constexpr int kAdultAge = 280;
constexpr int kTipCareerWork = 2136;
constexpr int kBabyNotification = 2;
constexpr int kDepartureNotification = 4;
constexpr int kConceptionRetrySeconds = 1200;

// Mess groups and the goal each one counts for.
enum : int {
    kMessSocks = 115,
    kMessWrappers = 121,
    kMessWeeds = 125,
    kMessDirt = 131,
};

// Tells which steps run on a deadline: StartStep turns their Time into a clock time and marks them
// in Arg9, and AdvanceStep lets them wait for it unless it handles the opcode earlier. Walks,
// jumps, hops and matings are left out because their own tick methods run them. An opcode added
// here must leave Arg9 free, since the mark overwrites it.
bool IsTimed(int opcode) {
    switch (opcode) {
        case ePlanStep_Pose:
        case ePlanStep_PoseShakeHead:
        case ePlanStep_Swim:
        case ePlanStep_Dance:
        case ePlanStep_Work:
        case ePlanStep_Bend:
        case ePlanStep_Stand:
        case ePlanStep_Cheer:
        case ePlanStep_TwirlCW:
        case ePlanStep_TwirlCCW:
        case ePlanStep_Disco:
        case ePlanStep_DoTheMonkey:
        case ePlanStep_Revel:
        case ePlanStep_LieDown:
        case ePlanStep_JoyTwirl:
        case ePlanStep_Anim:
        case ePlanStep_AnimCheckMail:
        case ePlanStep_AnimSendMail:
        case ePlanStep_AnimLeaveSpirit:
        case ePlanStep_HouseStateOn:
        case ePlanStep_HouseStateOff:
        case ePlanStep_HouseStatePos:
        case ePlanStep_ObjectOn:
        case ePlanStep_ObjectOff:
        case ePlanStep_Depart:
        case ePlanStep_CountSock:
        case ePlanStep_CreditSocks:
        case ePlanStep_EveryoneDo:
        case ePlanStep_Teleport:
        case ePlanStep_Weather: return true;
        default: return false;
    }
}

uint32_t Now() { return uint32_t(qevElapsedSeconds()); }

theGameState& GameStateOf(CVillager& v) { return v.GameState ? *v.GameState : *theGameState::GetInstance(); }

qevLog* LogOf(CVillager& v) { return v.Log ? v.Log : qevLog::Get(); }

// Arg3 holds the bits of a float, so it goes through PlanArgToFloat. A plain conversion would turn
// 1.0f, stored as 1065353216, into a huge number.
void StartAnimation(CVillager& v, const CPlanStep& step) {
    v.AnimPlayer.Start(step.Arg1, step.Arg2 != 0, PlanArgToFloat(step.Arg3));
}

// A tenth of the value (or of the gap to 100), at least 1, when the step names no amount.
int AmountOr(int target, int tenthOf) {
    // Any nonzero amount passes through unchanged, negative ones too. With zero, an EnergyUp step
    // at Energy 40 takes a tenth of the gap of 60 and gives 6; at Energy 95 the gap of 5 divides
    // to 0 and is raised to 1.
    if (target != 0) return target;
    const int amount = tenthOf / 10;
    return amount < 1 ? 1 : amount;
}

void ApplyNeedChange(CVillager& v, const CPlanStep& step) {
    CVillagerStats& s = v.Stats;
    const int t = step.Target;
    switch (step.Opcode) {
        case ePlanStep_MoodUp: s.AddMood(t); break;
        case ePlanStep_MoodDown: s.AddMood(-t); break;
        case ePlanStep_HappinessUp: s.AddHappiness(t); break;
        case ePlanStep_HappinessDown: s.AddHappiness(-t); break;
        case ePlanStep_EnergyUp: s.AddEnergy(AmountOr(t, 100 - s.Energy)); break;
        case ePlanStep_EnergyDown: s.AddEnergy(-AmountOr(t, s.Energy)); break;
        case ePlanStep_HungerUp: s.AddHunger(AmountOr(t, 100 - s.Hunger)); break;
        case ePlanStep_HungerDown: {
            // Lowering hunger also takes food from the pantry, half the amount rounded down:
            // Hunger 50 with no Target gives 5, so 2 food go and hunger falls by 5. The guard
            // keeps a negative Target from adding food.
            const int amount = AmountOr(t, s.Hunger);
            if (amount > 0) CPantry::AddFood(-(amount / 2));
            s.AddHunger(-amount);
            break;
        }
        case ePlanStep_HealthUp: s.AddHealth(AmountOr(t, 100 - s.Health), -1); break;
        case ePlanStep_HealthDown: s.AddHealth(-AmountOr(t, s.Health), -1); break;
        case ePlanStep_GrimeUp: s.AddGrime(t); break;
        case ePlanStep_GrimeDown: s.AddGrime(-t); break;
        case ePlanStep_BladderUp: s.AddBladder(t); break;
        case ePlanStep_BladderDown: s.AddBladder(-t); break;
        default: break;
    }
}

// The notification and the family tree come first, while the slot still counts as in use. A
// selected villager is deselected so that the selection does not stay on a freed slot, and a
// spirit copy, when SpiritCopySlot is not -1, gives up its slot together with the villager.
void Depart(CVillager& v) {
    GameStateOf(v).AddNotification(kDepartureNotification, v.SlotIndex, -1);
    g_FamilyTree.OnVillagerGone(v);
    if (v.IsSelected) g_VillagerManager.DeselectAll();
    if (v.SpiritCopySlot != -1) g_VillagerManager.GetVillager(v.SpiritCopySlot).InUse = 0;
    v.InUse = 0;
}

bool HasCareer(const CVillager& v) { return v.Career.Category() != eCareerCategory_None; }

void Conceive(CVillager& v) {
    // The couple that mated: the woman running the step and the partner she mated with,
    // never whichever working woman comes first in the household. Parents both work.
    if (v.Identity.Gender != eGender_Female) return;
    CVillager* mother = &v;
    // Without a male partner and a career on both sides no roll is made, no mood changes and the
    // retry gate stays as it was.
    CVillager* father = g_VillagerManager.MatingPartnerOf(v);
    if (!father || father->Identity.Gender == eGender_Female) return;
    if (!HasCareer(*mother) || !HasCareer(*father)) return;
    theGameState& state = GameStateOf(v);
    if (mother->Stats.RollConception(mother->Identity.Age, father->Identity.Age, father->Stats.Fertility)) {
        // A refused Conceive ends here, with neither the reward nor the gate. ExpectedBabySlots is
        // read only after it has succeeded.
        if (!mother->Conceive(1, "Kit", father->Identity.HeadVariant, father->Identity.Outfit, 0)) return;
        state.AddNotification(kBabyNotification, state.ExpectedBabySlots[0], -1);
        g_VillagerManager.GroupStartBehavior(eBehavior_CelebratingBaby, CVillagerManager::kNoAgeBound,
                                             CVillagerManager::kNoAgeBound, -1, nullptr, 0);
        for (CVillager* parent : {mother, father}) {
            parent->Stats.AddMood(300);
            // The lower the band, the bigger the gain: band 1 gives 5 * 4 = 20 happiness, band 4
            // gives 5 and band 5 nothing.
            parent->Stats.AddHappiness(5 * (5 - parent->Stats.GetWantsKidsBand()));
        }
    } else {
        state.ConceptionGate = Now() + kConceptionRetrySeconds;
        for (CVillager* parent : {mother, father}) {
            parent->Stats.AddMood(-50);
            parent->Stats.AddHappiness(-3);
        }
    }
}

// One frame of a litter step: claim the nearest item of the first group that has one
// and go for it, or end when none is left.
void Litter(CPlan& plan, CVillager& v, bool weedsOnly) {
    // AdvanceStep maps the goal of a GoalProgress step back to its mess group, so the pairs here
    // and the switch there must agree: 62 wrappers, 59 socks, 65 dirt, 68 weeds.
    struct Group {
        int Mess, Goal;
    };
    static constexpr Group kLitter[] = {{kMessWrappers, 62}, {kMessSocks, 59}, {kMessDirt, 65}};
    static constexpr Group kWeeds[] = {{kMessWeeds, 68}};
    const Group* groups = weedsOnly ? kWeeds : kLitter;
    const int count = weedsOnly ? 1 : 3;
    for (int i = 0; i < count; ++i) {
        qevPoint item{0, 0};
        if (!g_CollectableItem.ClaimNearestMess(v, groups[i].Mess, item)) continue;
        // The steps go in front of the litter step in reverse order: the walk is added last and
        // becomes step 0, then comes the bend, then the goal step, which counts the item and
        // removes the claimed mess. The litter step itself is not ended, so it comes up again
        // afterwards and looks for the next item.
        plan.AddGoalProgress(groups[i].Goal, 1);
        plan.AddBend(2, 1);
        plan.AddWalkTo(item.x, item.y, 240, 1);
        plan.StartStep(v);
        return;
    }
    plan.Steps[0].Time = 1;
}

}  // namespace

// Zero means no deadline at all. The comparison is strict: a step with deadline 1005 still runs
// during second 1005 and has expired at 1006. The done mark of 1 lies behind the clock and so
// counts as expired.
bool CPlan::IsStepExpired() const { return Steps[0].Time != 0 && Steps[0].Time < Now(); }

// Turns a timed step's duration into a deadline and runs the opening action. Calling it again
// keeps the first deadline: 5 seconds started at 1000 give 1005, and a restart at 1003 finds 2
// left and writes 1005 again. A restart at 1010 finds nothing left and writes 1010, so the step
// has expired at 1011.
void CPlan::StartStep(CVillager& v) {
    v.Elevation = 0;
    CPlanStep& step = Steps[0];
    const uint32_t now = Now();
    const bool timed = IsTimed(step.Opcode);
    // Without the mark, a deadline already past would look like a duration: 1005 at clock 1010
    // would become 2015.
    if (timed && step.Arg9 == kStartedMark) {
        // Started before: what is left of its time, nothing once the deadline has passed.
        step.Time = step.Time >= now ? step.Time - now : 0;
    } else if (step.Time >= now) {
        // An unmarked Time that is not below the clock is taken for a clock time and cut back to
        // the seconds left; a smaller one is already a duration and stays.
        step.Time -= now;
    }
    if (timed) {
        // The deadline is written before the start action, which may pop or replace the
        // step (a swim off water, a group start that clears this plan).
        step.Time += now;
        step.Arg9 = kStartedMark;
    }

    switch (step.Opcode) {
        case ePlanStep_None: v.StopAll(); break;
        case ePlanStep_Pose: v.StartPose(step.Arg1, step.Arg2, step.Arg3); break;
        case ePlanStep_PoseShakeHead:
            v.StartPose(step.Arg1, -1, -1);
            v.AnimPlayer.Start(eAnim_ShakeHead, false, 0.0f);
            break;
        case ePlanStep_WalkTo: v.StartWalk(step); break;
        case ePlanStep_Swim: v.StartSwim(step.Arg1 != 0); break;
        case ePlanStep_Dance: v.StartDance(); break;
        case ePlanStep_Work: v.PlayWork(); break;
        case ePlanStep_Jump: v.StartJump(step); break;
        case ePlanStep_Hop:
            // A villager who dislikes jumping skips the hop. PopStep changes what step 0 is, so
            // nothing may use step after it.
            if (v.Dislikes.Contains(eTrait_Jumping))
                PopStep(v, true);
            else
                v.StartHop(step);
            break;
        case ePlanStep_Bend: v.PlayBend(); break;
        case ePlanStep_Mate: v.TryMating(); break;
        case ePlanStep_Stand: v.StartStand(); break;
        case ePlanStep_Cheer: v.PlayCheer(); break;
        case ePlanStep_TwirlCW: v.PlayTwirlCW(); break;
        case ePlanStep_TwirlCCW: v.PlayTwirlCCW(); break;
        case ePlanStep_Disco: v.PlayDisco(); break;
        case ePlanStep_DoTheMonkey: v.PlayDoTheMonkey(); break;
        case ePlanStep_Revel: v.PlayRevel(); break;
        case ePlanStep_LieDown: v.PlayLieDown(); break;
        case ePlanStep_JoyTwirl: v.PlayJoyTwirl(); break;
        case ePlanStep_Anim: StartAnimation(v, step); break;
        case ePlanStep_AnimCheckMail:
            // Without a main scene the request is dropped, but the animation still plays and the
            // step takes its time.
            if (theMainScene* houseView = theMainScene::PeekInstance()) houseView->RequestMailCheck();
            StartAnimation(v, step);
            break;
        case ePlanStep_AnimSendMail:
            if (theMainScene* houseView = theMainScene::PeekInstance()) houseView->RequestFamilyEmail(v.SlotIndex);
            StartAnimation(v, step);
            break;
        case ePlanStep_AnimLeaveSpirit:
            g_VillagerManager.AddSpiritCopy(v);
            StartAnimation(v, step);
            break;
        case ePlanStep_HouseStateOn: CEnvironment::Activate(step.Target); break;
        case ePlanStep_HouseStateOff: CEnvironment::Deactivate(step.Target); break;
        case ePlanStep_HouseStatePos: CEnvironment::SetSlotPosition(step.Target, step.X, step.Y); break;
        case ePlanStep_ObjectOn: CHouseObjects::SetObjectActive(step.Target, true, step.Value); break;
        case ePlanStep_ObjectOff: CHouseObjects::SetObjectActive(step.Target, false, 1); break;
        case ePlanStep_Depart: Depart(v); break;
        case ePlanStep_CountSock: {
            // Socks are only tallied here; the goals get the whole count from a later CreditSocks
            // step. Stopping at INT32_MAX avoids signed overflow.
            int32_t& socks = GameStateOf(v).GameFlags[kSockCounterRecord].Value;
            if (socks < INT32_MAX) ++socks;  // a loaded count can be anything
            g_CollectableItem.RemoveClaimedMess(kMessSocks, v.SlotIndex);
            break;
        }
        case ePlanStep_CreditSocks: {
            CGameFlagRecord& socks = GameStateOf(v).GameFlags[kSockCounterRecord];
            // The count is read once because it feeds three goals, and is then zeroed so that
            // running the step again credits nothing twice.
            const int n = socks.Value;
            CGoalTracker::AddProgress(59, n);
            CGoalTracker::AddProgress(60, n);
            CGoalTracker::AddProgress(61, n);
            socks.Value = 0;
            socks.Flag = 1;
            break;
        }
        case ePlanStep_EveryoneDo:
            // The group start can reach this villager too and clear this plan, so nothing touches
            // step afterwards.
            g_VillagerManager.GroupStartBehavior(step.Target, CVillagerManager::kNoAgeBound,
                                                 CVillagerManager::kNoAgeBound, -1, nullptr, 0);
            break;
        case ePlanStep_Teleport:
            // X and Y are the record's position, not the feet: a full-size villager's feet end up
            // 28 to the right and 81 lower.
            v.PosX = step.X;
            v.PosY = step.Y;
            break;
        case ePlanStep_Weather: {
            const int kind = step.Target;
            g_Weather.SetWeather(kind, 0);
            g_Weather.QueueWeather(kind);
            if (kind == eWeather_Clear) g_Daylight.ForceDaytime(180);
            break;
        }
        default: break;
    }
}

// Runs step 0 for one frame. Opcodes with a tick of their own, and those that end or act at once,
// are handled in the first switch; the remaining timed ones just wait, and what is left acts once
// and ends. A timed opcode must not get as far as the one-shot part, or its Time would be set to 1
// on its first frame.
void CPlan::AdvanceStep(CVillager& v) {
    CPlanStep& step = Steps[0];
    const int opcode = step.Opcode;
    switch (opcode) {
        // Steps that run frame by frame.
        case ePlanStep_Pose: v.IdleHeadTurn(); return;
        case ePlanStep_WalkTo: v.WalkTick(step); return;
        case ePlanStep_FollowPath: v.FollowPathTick(step); return;
        case ePlanStep_Swim: v.SwimTick(); return;
        case ePlanStep_Dance: v.DanceTick(); return;
        case ePlanStep_Jump: v.JumpTick(step); return;
        case ePlanStep_Hop: v.HopTick(step.Arg1, PlanArgToFloat(step.Arg2)); return;
        case ePlanStep_Mate: v.MateTick(); return;
        // Started steps that end on their first frame.
        case ePlanStep_HouseStateOn:
        case ePlanStep_HouseStateOff:
        case ePlanStep_EveryoneDo:
        // StartStep has already done the work, so the deadline it wrote is cut to 1 and the next
        // expiry check finds the step done.
        case ePlanStep_Teleport: step.Time = 1; return;
        // Steps that act on their first frame and keep their time.
        case ePlanStep_Remove: v.InUse = 0; return;
        case ePlanStep_StartBehavior: {
            // The arguments are copied out before Clear, since they lie in the step that Clear and
            // the new behaviour's steps overwrite. Arg9 can carry one because this opcode is not
            // timed and never gets the mark.
            int32_t argument[kStartBehaviorWords] = {step.Arg2, step.Arg3, step.Arg4, step.Arg5,
                                                     step.Arg6, step.Arg7, step.Arg8, step.Arg9};
            const int behavior = step.Arg1;
            Clear(v, false);
            v.StartBehavior(behavior, argument);
            return;
        }
        case ePlanStep_PickUpLitter: Litter(*this, v, false); return;
        case ePlanStep_PullWeed: Litter(*this, v, true); return;
        default: break;
    }
    if (IsTimed(opcode) || opcode == ePlanStep_None) return;  // waits for its deadline

    // One-shot steps end first and then act: the action may clear this plan and fill it
    // again (a group start, a promotion's celebration), and the new step 0 must stay as
    // it is.
    const CPlanStep copy = step;
    step.Time = 1;
    switch (opcode) {
        case ePlanStep_SetProp: v.SetProp(copy.Arg1); break;
        case ePlanStep_ClearProp: v.SetProp(-1); break;
        case ePlanStep_SetGameFlag: SetOneTimeGameFlag(copy.Arg1); break;
        case ePlanStep_ChildrenDo: g_VillagerManager.ChildrenStartBehavior(copy.Target); break;
        case ePlanStep_ClaimSlot:
            if (copy.Target >= 0 && copy.Target < theGameState::kActivitySlots)
                GameStateOf(v).ActivitySlots[copy.Target] = v.SlotIndex;
            break;
        case ePlanStep_ReleaseSlots: ReleaseActivitySlots(v.SlotIndex); break;
        case ePlanStep_EffectAt: g_FloatingAnim.Spawn(copy.Arg1, copy.Arg2, copy.Arg3, 0, false, -1, 4, false); break;
        case ePlanStep_EffectOnSelf:
            g_FloatingAnim.Spawn(copy.Arg1, v.PosX + copy.Arg2, v.PosY + copy.Arg3, copy.Arg4, false, -1, 8, false);
            break;
        case ePlanStep_Sound:
            g_EnvironmentalSound.Add(copy.Arg1, v.SlotIndex, copy.Arg3, v.PosX, v.PosY, 0.0f,
                                     PlanArgToFloat(copy.Arg2));
            break;
        case ePlanStep_StopSounds: g_EnvironmentalSound.RemoveByOwner(v.SlotIndex); break;
        case ePlanStep_Notice:
            if (v.IsSelected) CNoticeLine::ShowString(copy.Arg1, -1);
            break;
        case ePlanStep_AddGarbage: GameStateOf(v).AddKitchenGarbage(copy.Target); break;
        case ePlanStep_EmptyGarbage: GameStateOf(v).EmptyKitchenGarbage(); break;
        case ePlanStep_CareerWork:
            g_TipManager.RequestTip(kTipCareerWork, 0, false);
            v.Career.Work(v, true, false);
            break;
        case ePlanStep_GoalProgress: {
            CGoalTracker::AddProgress(copy.Target, 1);
            int mess = 0;
            // Goals that stand for picking up a mess also take the claimed item away; for the
            // others mess stays 0 and only the progress counts.
            switch (copy.Target) {
                case 59: mess = kMessSocks; break;
                case 62: mess = kMessWrappers; break;
                case 65: mess = kMessDirt; break;
                case 68: mess = kMessWeeds; break;
                default: break;
            }
            if (mess != 0) g_CollectableItem.RemoveClaimedMess(mess, v.SlotIndex);
            break;
        }
        case ePlanStep_Conceive: Conceive(v); break;
        case ePlanStep_DisturbAdults:
            g_VillagerManager.GroupStartBehavior(eBehavior_BeingDisrupted, kAdultAge, CVillagerManager::kNoAgeBound, -1,
                                                 nullptr, 0);
            break;
        case ePlanStep_DropLitter: g_CollectableItem.AddSocks(1); break;
        case ePlanStep_FlowersWatered: GameStateOf(v).SetChoreFlagA(); break;
        default:
            // The range test needs the need opcodes to stay together in ePlanStep, from MoodUp to
            // BladderDown. One inside the range without a case in ApplyNeedChange does nothing.
            if (opcode >= ePlanStep_MoodUp && opcode <= ePlanStep_BladderDown) ApplyNeedChange(v, copy);
            break;
    }
}

// Only a walk's arrival and a newly set prop leave a result; every other opcode does nothing. The
// step is neither ended nor removed here, so moving the plan on is left to the caller.
void CPlan::ApplyStepInstantly(CVillager& v) {
    const CPlanStep& step = Steps[0];
    if (step.Opcode == ePlanStep_WalkTo)
        v.SetFeetPosition(step.Arg2, step.Arg3);
    else if (step.Opcode == ePlanStep_SetProp)
        v.SetProp(step.Arg1);
}

// Tries three ways out. A walk with a destination gets a new random one nearby, and if no free
// point or no path is found the plan is cleared at once. Any other blocked step is dropped when a
// walk follows it, so that walk can be tried; failing that, the whole plan is cleared.
void CPlan::RetryBlockedPath() {
    if (!Owner) return;
    CVillager& v = *Owner;
    CPlanStep& step = Steps[0];
    if (step.Opcode == ePlanStep_WalkTo && step.Arg2 != 0) {
        const qevPoint p = g_CollisionMap.RandomFreePointInBox(step.Arg2, step.Arg3, 24, 24, true, true, 0);
        if (p.x == 0) {
            Clear(v, false);
            return;
        }
        const qevPoint feet = v.GetFeetPosition();
        // A point in the villager's own cell needs no path, and the planner gives none there.
        const bool ownCell = p.x / 8 == feet.x / 8 && p.y / 8 == feet.y / 8;
        // Cells are 8 units wide: feet at x 83 and a point at x 87 both fall in cell 10. The
        // destination is replaced only on success, so the log line below names the old one.
        if (ownCell || v.Path.Plan(feet.x, feet.y, p.x, p.y, true)) {
            step.Arg2 = p.x;
            step.Arg3 = p.y;
            StartStep(v);
            return;
        }
        // The texts are printed with their array size as a limit, so a name that fills its array
        // without a terminating zero is not read past the end.
        LogOf(v)->Printf("Blocked Plan FollowPath failed going to destination (%d,%d)!  Peep (%.*s) was doing %.*s",
                         step.Arg2, step.Arg3, int(sizeof v.Identity.Name), v.Identity.Name, int(sizeof v.ActivityText),
                         v.ActivityText);
        Clear(v, false);
        return;
    }
    if (Steps[1].Opcode == ePlanStep_WalkTo) {
        PopStep(v, true);
        return;
    }
    Clear(v, false);
}
