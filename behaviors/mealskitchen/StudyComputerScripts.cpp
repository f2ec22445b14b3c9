// The study chooser, the three computer behaviours and dusting: short entries that hand
// the work to the shared study, computer and dusting routines.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"
#include "behaviors/mealskitchen/MealsKitchenSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/strings/eStringsMealsKitchenCareer.h"
#include "core/theGameState.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"

namespace Behavior {

using namespace Steps;
using namespace MealsKitchen;

namespace {

void BookShelf(CVillager& v) {
    WalkBox(v, 859, 880, 1195, 1210, kWalkSpeed);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(kPropBook);
}

// Both computer behaviours of the mail and the web show the browsing caption until the
// computer routine writes their own.
void AtComputer(CVillager& v, int captionId) {
    SetCaption(v, eString_BrowsingWeb);
    UseComputerWithCaption(v, &captionId);
}

}  // namespace

void StudyingChooser(CVillager& v) {
    if (IsSlotFree(eActivitySlot_Study1)) {
        StudyOnBed(v);
        return;
    }
    if (IsSlotFree(eActivitySlot_Study1 + 1)) {
        StudyOnOtherBed(v);
        return;
    }
    if (IsSlotFree(eActivitySlot_Study3)) {
        StudyAtDesk(v);
        return;
    }
    // No study place: a book fetched, a mumble and a shake of the head, the book put back.
    BookShelf(v);
    WalkBox(v, 1233, 1254, 1121, 1144, kWalkSpeed);
    Sound(v, eSound_Mumble);
    v.Plan.AddIdle(Seconds(2, 3), ePose_PointNW);
    v.Plan.AddPoseShakeHead(1, ePose_Stand);
    BookShelf(v);
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void BrowsingWeb(CVillager& v) { AtComputer(v, eString_BrowsingWeb); }

void SendingEmail(CVillager& v) { AtComputer(v, eString_SendingEmail); }

void ReadingEmail(CVillager& v) { AtComputer(v, eString_ReadingEmail); }

void Dusting(CVillager& v) {
    SetCaption(v, eString_Dusting);
    QueueDustingTour(v);
    v.Plan.StartStep(v);
}

}  // namespace Behavior
