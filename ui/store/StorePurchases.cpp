// What a purchase in the store does: the price rules, the money and stock bookkeeping,
// the effect of every kind of item and service, the "Coins and More!" rows and the
// replies to a redemption code.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/CBankAccount.h"
#include "core/CCareerRooms.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CPopulationTracker.h"
#include "core/CStoreCatalog.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsStore.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "events/CIslandEventManager.h"
#include "online/CWebClient.h"
#include "online/CodeReply.h"
#include "ui/CItemBelt.h"
#include "ui/CTipManager.h"
#include "ui/TextFormat.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/store/StoreItems.h"
#include "ui/theMainScene.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/yard/CCollectableItem.h"

namespace {

// A TimeSpeed above this is a stopped game that remembers its running speed: 1002 means stopped,
// with speed 3 to resume.
constexpr int kStopped = 999;
constexpr int kConstructionSlot = 48;  // activity place held while a renovation is under way
constexpr int kMaid = 401, kGardener = 402;
constexpr uint32_t kServiceDelay = 3600;
constexpr int kWarpSecondsPerSpeed = 3660;
constexpr double kWarpInterestLimit = 750.0;
constexpr float kBrokerageStep = 0.02f;
constexpr int kGoalSustenance = 25, kGoalAbundance = 26, kGoalGluttony = 27;
constexpr int kGoalFourIsEnough = 12, kGoalNoVacancy = 13;

// What ApplyPurchase needs for one renovation: the family's behaviour, the workers to spawn, the
// terrain change with its hotspot and zone, and the environment state that stays active while the
// work goes on.
struct Renovation {
    int Item, Household, Workers, FromTerrain, ToTerrain, Hotspot, Zone, State;
};
// Indexed by item - 225 and not searched by Item, so the rows must stay in item order without
// gaps.
constexpr Renovation kRenovations[10] = {
    {225, eBehavior_WatchWorkersDeck, eBehavior_DoingConstructionDeck, 16, 6, 61, 51, 61},
    {226, eBehavior_WatchWorkersLaundry, eBehavior_DoingConstructionLaundry, 8, 7, 55, 107, 68},
    {227, eBehavior_WatchWorkersAux1, eBehavior_DoingConstructionAux1, 10, 7, 52, 108, 69},
    {228, eBehavior_WatchWorkersBedroom1, eBehavior_DoingConstructionBedroom1, 15, 7, 53, 49, 65},
    {229, eBehavior_WatchWorkersBedroom2, eBehavior_DoingConstructionBedroom2, 14, 7, 59, 105, 66},
    {230, eBehavior_WatchWorkersBathroom2, eBehavior_DoingConstructionBathroom2, 13, 7, 58, 106, 67},
    {231, eBehavior_WatchWorkersLivingroom2, eBehavior_DoingConstructionLivingroom2, 12, 7, 57, 48, 64},
    {232, eBehavior_WatchWorkersDiningroom, eBehavior_DoingConstructionDiningroom, 9, 7, 54, 53, 63},
    {233, eBehavior_WatchWorkersLivingroom1, eBehavior_DoingConstructionLivingroom1, 11, 7, 56, 52, 62},
    {234, eBehavior_WatchWorkersReardeck, eBehavior_DoingConstructionReardeck, 17, 6, 62, 109, 70},
};
// The State column of kRenovations again. A state missing here would stay active after
// RepairHouse.
constexpr int kWorkStates[10] = {61, 68, 69, 65, 66, 67, 64, 63, 62, 70};

// Coins for rows 0 to 6 of "Coins and More!", indexed by the row itself.
constexpr double kCoinRows[7] = {5000, 10000, 30000, 75000, 175000, 500000, 2000000};

CTextResources* Text() { return CTextResources::GetInstance(); }

void GroupStart(int behavior) {
    g_VillagerManager.GroupStartBehavior(behavior, CVillagerManager::kNoAgeBound, CVillagerManager::kNoAgeBound, -1,
                                         nullptr, 0);
}

// A text of the table with the villager's name in its one "%s"; the table refuses an
// override whose conversions differ, so the text is a safe format.
void FormatName(char* out, size_t size, int id, const char* name) {
    std::snprintf(out, size, Text()->GetString(id), name);
}

}  // namespace

// The halving applies once, even to a grocery that is on sale while deliveries run, and drops the
// odd coin: 75 becomes 37. `halved` may be null.
int32_t CScrollingStoreScene::GetPrice(int item, bool* halved) const {
    const int32_t base = CStoreCatalog::GetPrice(item);
    int32_t price = base;
    bool half = false;
    if (m_category == kOnSale || (IsGrocery(item) && CPantry::IsDeliveryActive())) {
        price = base / 2;
        half = true;
    }
    if (item == 271) {
        const int slot = theGameState::GetInstance()->SelectedVillager;
        if (slot >= 0 && slot < CVillagerManager::kFamilySlots) {
            // No career counts as the first level, so the training is never free.
            const int level = std::max(0, g_VillagerManager.GetFamilyMember(slot).Career.Level);
            // Multiplies the price after any halving: a base of 500 on sale is 250, and at career
            // level 2 the training costs 750. With no valid family slot selected the price stays
            // as it was.
            price *= level + 1;
        }
    }
    if (halved) *halved = half;
    return price;
}

// Carries out a purchase already decided on: the balance is not checked here, so PurchaseRefusal
// has to be asked first. Charges, hands over the goods or runs the effect, then picks the next
// screen and saves.
void CScrollingStoreScene::Buy() {
    theGameState* gs = theGameState::GetInstance();
    // Must come first, because in this category m_selected holds a row number and not an item.
    if (m_category == kCoinsAndMore) {
        BuyCoinsRow(m_selected);
        return;
    }
    const int item = m_selected;
    // Fixed before any effect runs, so the same figure is charged, counted toward the grocery
    // goals and, for the dice, paid back.
    const int price = GetPrice(item);
    if (item == kAdoptionServices && g_VillagerManager.FindFreeFamilySlot() < 0) {
        // Nobody could be taken in, so nothing is charged.
        ShowMessage(Text()->GetString(eString_NoRoomForAdoption));
        return;
    }
    CBankAccount::AddMoney(static_cast<float>(-price), false);
    if (IsGrocery(item)) {
        // The goals count coins spent, not items: a grocery of 40 bought at half price adds 20 to
        // each of the three.
        for (int goal : {kGoalSustenance, kGoalAbundance, kGoalGluttony}) CGoalTracker::AddProgress(goal, price);
    }

    bool stay = false;
    if (item < 225) {
        CInventory::TakeFromStore(item);
        // The three outfits of each kind share one belt item, while the stock and the pack count
        // still go by the store's own number. Item 19, for example, leaves the stock as 19 and
        // reaches the belt as kMaleOutfit.
        int beltItem = item;
        if (item >= 18 && item <= 20) beltItem = CItemBelt::kMaleOutfit;
        if (item >= 21 && item <= 23) beltItem = CItemBelt::kFemaleOutfit;
        g_ItemBelt.AddItem(beltItem, CStoreCatalog::GetPackCount(item));
    } else if (item <= CStoreCatalog::kLastStoreId) {
        CInventory::TakeFromStore(item);
        ApplyPurchase(price);
        stay = item == kRollTheDice || item == kLottoTicket;
    } else if (IsDecorItem(item)) {
        CHouseObjects::AddObject(item);
        OpenStorageTray();
        // Only a decor item bought on sale is taken from the stock; elsewhere it is added to the
        // house and the stock is left alone.
        if (m_category == kOnSale) {
            CInventory::TakeFromStore(item);
            SetCategory(kOnSale);
        }
        stay = true;
    }

    // The flea market reloads whatever was bought there. Category 14 and the purchases that set
    // `stay` keep the store open, and the rest lead back to the main scene.
    if (m_category == kFleaMarket) {
        SetCategory(kFleaMarket);  // the bought item leaves the offers
    } else if (m_category != 14 && !stay) {
        gs->SwitchScene(eScene_Main);
    }
    // Saved last, so that the charge and what it paid for land in the same save.
    gs->SaveAll();
}

// Clears all ten work states without asking which one is active.
void CScrollingStoreScene::RepairHouse() {
    for (int state : kWorkStates) CEnvironment::Deactivate(state);
}

// Runs the effect of m_selected after Buy has charged for it; `price` serves only to refund the
// dice. A branch reports by filling m_message, and one that leaves it empty shows no box.
void CScrollingStoreScene::ApplyPurchase(int price) {
    theGameState* gs = theGameState::GetInstance();
    const int item = m_selected;
    // Without this the text of an earlier purchase would be shown again by a branch that writes
    // none.
    m_message[0] = '\0';

    // These services act on the selected villager and are recognised by category, before the item
    // ranges below are tried.
    if (m_category == 18 || m_category == 19) {
        CVillager* v = g_VillagerManager.GetSelected();
        if (v) {
            const char* name = v->Identity.Name;
            switch (item) {
                case 267:
                    v->MarkMovedOut();
                    FormatName(m_message, sizeof m_message, eString_SentToSchool, name);
                    break;
                case 268:
                    v->Dislikes.Clear();
                    std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_DesensitizationDone));
                    break;
                case 269: {
                    const int h = v->Stats.Happiness;
                    const int drawn = qevRandom(20);
                    // Lifts happiness below 25 to 30, and from 25 to 49 up to 55; from 50 on it
                    // adds 5. The draw comes on top. At 10 the boost is 20, at 40 it is 15.
                    const int boost = h < 25 ? 30 - h : (h < 50 ? 55 - h : 5);
                    v->Stats.AddHappiness(drawn + boost);
                    FormatName(m_message, sizeof m_message, eString_PsychotherapyDone, name);
                    break;
                }
                case 270:
                    v->AddRandomLike();
                    FormatName(m_message, sizeof m_message, eString_HigherLearningDone, name);
                    break;
                case 271: v->Career.Work(*v, false, true); break;
                case 272:
                    v->Career.Reroll();
                    FormatName(m_message, sizeof m_message, eString_CareerChangeDone, name);
                    break;
                default: break;
            }
        }
    } else if (item >= 225 && item <= 234) {
        const Renovation& r = kRenovations[item - 225];
        GroupStart(r.Household);
        // An occupied slot means another renovation is under way, and the new one replaces it.
        // This has to precede Activate below, since RepairHouse would clear the new state as well.
        if (gs->ActivitySlots[kConstructionSlot] != -1) RepairHouse();
        g_VillagerManager.SpawnVisitors(r.Workers);
        g_CollisionMap.ConvertTerrain(r.FromTerrain, r.ToTerrain, false, true, r.Hotspot, r.Zone);
        CEnvironment::Activate(r.State);
    } else if (item >= 235 && item <= 265) {
        // Items 235 to 245 are office upgrades, 246 to 255 kitchen and 256 to 265 workshop;
        // CountUpgrades knows these rooms as 1, 0 and 2.
        if (item <= 245) {
            GroupStart(eBehavior_CelebrateOfficeUpgrade);
            CCareerRooms::CountUpgrades(1);
        } else if (item <= 255) {
            GroupStart(eBehavior_CelebrateKitchenUpgrade);
            CCareerRooms::CountUpgrades(0);
        } else {
            GroupStart(eBehavior_CelebrateWorkshopUpgrade);
            CCareerRooms::CountUpgrades(2);
        }
    } else if (item == kRollTheDice) {
        // No event could be shown after all: the dice cost nothing.
        if (!s_houseEvent(this, false)) CBankAccount::AddMoney(static_cast<float>(price), false);
    } else if (item == kTimeWarp) {
        const int speed = gs->TimeSpeed;
        // The running speed, with the stopped offset removed: 1002 gives 3, and 3 stays 3.
        const int s = speed > kStopped ? speed - kStopped : speed;
        CBankAccount::ApplyDailyInterest();
        // Taken after the first interest payment, so interest already due is not capped. From a
        // balance of 10000 at this point the warp can end at 10750 at most.
        const double limit = CBankAccount::GetBalance() + kWarpInterestLimit;
        // The warp grows with the speed: at speed 3 the base time moves back by 10980 seconds.
        qevAdjustBaseTime(-s * kWarpSecondsPerSpeed);
        // The family ages at the running speed even while the game is stopped.
        const bool stopped = speed >= kStopped;
        if (stopped) {
            CGameClock::SetSpeed(s);
            gs->TimeSpeed = s;
        }
        CPantry::DailyTick();
        g_VillagerManager.AgeFamily(true);
        CPopulationTracker::GetInstance()->Update();
        CBankAccount::ApplyDailyInterest();
        // The cap covers every gain since the limit was taken, not just the second interest
        // payment.
        if (CBankAccount::GetBalance() > limit) CBankAccount::SetBalance(limit);
        if (stopped) CGameClock::SetSpeed(kStopped);
        // Puts back the full value, such as 1002, so the remembered speed survives; the clock
        // itself is only given kStopped.
        gs->TimeSpeed = speed;
        std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_TimeWarpDone));
    } else if (item == kAdoptionServices) {
        const int slot = g_VillagerManager.AddNewVillager(1, -1, 60);
        // Buy looked for a free slot before charging. Should the slot still be negative, the
        // family tree, the goals and the message are left untouched.
        if (slot >= 0) {
            g_FamilyTree.AddChild(g_VillagerManager.GetFamilyMember(slot));
            CGoalTracker::AddProgress(kGoalFourIsEnough, 1);
            CGoalTracker::AddProgress(kGoalNoVacancy, 1);
            std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_AdoptionDone));
        }
    } else if (item == kLottoTicket) {
        // One draw against rising limits: 1 ticket in 10000 wins 50000, 2 win 25000, 20 win 5000,
        // 200 win 1000 and 500 win 750. That makes 723 winners, and a draw of 723 or more wins no
        // coins.
        const int r = qevRandom(10000);
        int won = 0;
        if (r < 1)
            won = 50000;
        else if (r < 3)
            won = 25000;
        else if (r < 23)
            won = 5000;
        else if (r < 223)
            won = 1000;
        else if (r < 723)
            won = 750;
        if (won > 0) {
            CBankAccount::AddMoney(static_cast<float>(won), true);
            FormatNumbers(m_message, sizeof m_message, Text()->GetString(eString_LottoWon), won);
        } else {
            const int second = qevRandom(100);
            // Reuses the first draw, which is at least 723 here, so 723 to 4055 qualify: 3333
            // tickets in 10000, halved by the second draw to about one in six. With a full belt
            // the ticket simply loses.
            if (second < 50 && r < 4056 && g_ItemBelt.HasFreeSlot()) {
                const int grocery = CItemBelt::kGroceries + qevRandom(4);
                g_ItemBelt.AddItem(grocery, 1);
                std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_LottoGroceries));
            } else {
                std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_LottoLost));
            }
        }
    } else if (item == 277) {
        g_VillagerManager.SpawnVisitors(kMaid);
        // The first visit starts at once; this sets the next one, 3600 after the current game
        // time.
        gs->NextMaidVisit = CGameClock::Now() + kServiceDelay;
        g_TipManager.RequestTip(eTTipInfo12, eScene_Main, false);
        std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_MaidHired));
    } else if (item == 278) {
        g_VillagerManager.SpawnVisitors(kGardener);
        gs->NextGardenerVisit = CGameClock::Now() + kServiceDelay;
        std::snprintf(m_message, sizeof m_message, "%s", Text()->GetString(eString_GardenerHired));
    }

    if (m_message[0]) ShowMessage(m_message);
}

// Rows 0 to 6 are coin packs and are never refused. Rows 7 to 10 are lasting benefits, refused
// when the household already has them.
void CScrollingStoreScene::ClickCoinsRow(int row) {
    if (row < 0 || row > 10) return;
    int refusal = 0;
    if (row == 7 && !CBankAccount::IsRateBelowTenth()) refusal = eString_AlreadyAtMaxInterestRate;
    if (row == 8 && CPantry::IsDeliveryActive()) refusal = eString_HaveFoodClubAlready;
    if (row == 9 && theGameState::GetInstance()->MedicineDiscount) refusal = eString_HaveHealthPlanAlready;
    if (row == 10 && g_CollectableItem.Boost) refusal = eString_HaveLuckyRockAlready;
    if (refusal) {
        ShowMessage(Text()->GetString(refusal));
        return;
    }
    // The row texts are consecutive string ids starting at eString_CoinsLevel1, so their order
    // must match the rows. The text is recorded here because this box does not go through
    // ShowMessage.
    m_lastMessage = Text()->GetString(eString_CoinsLevel1 + row);
    ++m_messageCount;
    // Only the answer 0 goes on to the purchase.
    if (RunMessageBoxWithButtons(this, eString_CoinsLevel1 + row, eMsgBoxButtons_OKCancel, Text()->GetString(eSayBuy),
                                 nullptr) != 0)
        return;
    // Buy passes this row to BuyCoinsRow only while the category is kCoinsAndMore; in another
    // category it would be taken for an item number.
    m_selected = row;
    Buy();
}

// Grants a row's benefit. Buy branches here before it works out a price, so no coins are taken for
// a row.
void CScrollingStoreScene::BuyCoinsRow(int row) {
    theGameState* gs = theGameState::GetInstance();
    if (row >= 0 && row <= 6) {
        CBankAccount::AddMoney(static_cast<float>(kCoinRows[row]), false);
        ShowBack(false);
        // Back is shown again only if the player came from a category other than the top menu,
        // then that category is reopened.
        if (m_returnCategory != kStoreMenu) ShowBack(true);
        SetCategory(m_returnCategory);
        gs->SaveAll();
        return;
    }
    int message = 0;
    switch (row) {
        case 7:
            CBankAccount::Rate += kBrokerageStep;
            message = eString_InterestRateUpgrade;
            break;
        case 8:
            CPantry::StartDelivery();
            message = eString_FoodClubJoined;
            break;
        case 9:
            gs->MedicineDiscount = 1;
            message = eString_HealthPlanJoined;
            break;
        case 10:
            g_CollectableItem.SetBoost(true);
            message = eString_YouHaveALuckyRock;
            break;
        default: return;
    }
    // Rows 7 to 10 are saved before the message and the scene change; an unknown row has already
    // returned without saving.
    gs->SaveAll();
    ShowMessage(Text()->GetString(message));
    gs->SwitchScene(eScene_Main);
}

// The store passes itself as context so that OnPromoCodeReply can tell whose reply it is.
void CScrollingStoreScene::SendPromoCode() { g_WebClient.RedeemPromoCode(m_code, "HW2", &OnPromoCodeReply, this); }

void CScrollingStoreScene::OnPromoCodeReply(const char* type, int64_t value, void* context) {
    // Only the store that sent the code takes its reply.
    CScrollingStoreScene* store = HasInstance() ? GetInstance() : nullptr;
    // HasInstance is asked first so that a late reply does not create a store. The context is only
    // compared, never dereferenced, as its store may be gone by then.
    if (!store || context != store) return;
    char text[kMessageSize] = {};
    // A null type matches none of the kinds and ends in the general problem text, as does an
    // amount that fails its check.
    const char* kind = type ? type : "";
    if (std::strcmp(kind, "invalid") == 0) {
        std::snprintf(text, sizeof text, "%s", Text()->GetString(eString_CodeInvalid));
    } else if (std::strcmp(kind, "coins") == 0 && CodeReply::IsValidCoins(value)) {
        CBankAccount::AddMoney(static_cast<float>(value), false);
        FormatNumbers(text, sizeof text, Text()->GetString(eString_CodeCoinsAdded), value);
    } else if (std::strcmp(kind, "brokerage") == 0 && CodeReply::IsValidBrokerage(value)) {
        // Each unit is worth one brokerage step, so a value of 3 raises the rate by 0.06.
        for (int64_t i = 0; i < value; ++i) CBankAccount::Rate = CBankAccount::Rate + kBrokerageStep;
        // The text ends in a lone "%", which is shown as it stands.
        FormatNumbers(text, sizeof text, Text()->GetString(eString_CodeBrokerage), value);
    } else {
        std::snprintf(text, sizeof text, "%s", Text()->GetString(eString_CodeProblem));
    }
    // The reward is already credited; just the text waits for ShowPendingReply.
    store->SetPendingReply(text);
}

void CScrollingStoreScene::SetPendingReply(const char* text) {
    // A newer reply replaces one not shown yet.
    m_pendingText = text ? text : "";
    m_hasPendingReply = true;
}

// Shows a waiting reply once; without one it does nothing.
void CScrollingStoreScene::ShowPendingReply() {
    if (!m_hasPendingReply) return;
    m_hasPendingReply = false;
    // Copied, and the flag and text cleared, before the box opens, so a reply that arrives during
    // ShowMessage is kept for the next call.
    const std::string text = m_pendingText;
    m_pendingText.clear();
    ShowMessage(text.c_str());
}
