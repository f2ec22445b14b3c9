#include "villagers/CCareer.h"

#include "core/CBankAccount.h"
#include "core/CCareerRooms.h"
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"

namespace {

constexpr int kWorkTip = 2136;
constexpr int kGoalMovinOnUp = 49;
constexpr int kGoalOfficeOverlord = 50;
constexpr int kGoalCookingCaptain = 51;
constexpr int kGoalWorkshopWarrior = 52;
constexpr uint32_t kPromotionNotice = eLifeEvent_Promotion;

bool IsCareer(int id) { return id >= 0 && id < eCareer_NumberOf; }
bool IsLevel(int level) { return level >= 0 && level < eCareerLevel_NumberOf; }

}  // namespace

// Coins per work share by career (rows) and level (columns). The two gamblers, day
// trader and online poker pro, earn unevenly: a promotion may lower their pay.
// clang-format off
const int32_t CareerSalaryTable[eCareer_NumberOf][eCareerLevel_NumberOf] = {
    {30, 35, 43, 48, 56, 65, 78, 100},  // 0 Pastry Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 1 Wine Critic
    {5, 10, 18, 36, 58, 90, 150, 230},  // 2 BBQ Sauce Creator
    {22, 25, 32, 38, 48, 60, 75, 95},  // 3 Food Critic
    {14, 18, 22, 30, 35, 42, 80, 110},  // 4 Cocktail Inventor
    {15, 18, 22, 27, 33, 40, 50, 70},  // 5 Soup Taster
    {30, 35, 43, 48, 56, 65, 78, 100},  // 6 Caterer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 7 Cake Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 8 Mustard Bottler
    {20, 25, 30, 38, 48, 60, 75, 95},  // 9 Coffee Blender
    {35, 45, 58, 68, 80, 94, 115, 140},  // 10 Personal Cook
    {20, 25, 30, 38, 48, 60, 75, 95},  // 11 Fresh Pasta Maker
    {20, 25, 30, 38, 48, 60, 75, 95},  // 12 Doughnut Decorator
    {30, 35, 43, 48, 56, 65, 78, 100},  // 13 Candy Designer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 14 Food Photographer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 15 Fruit Examiner
    {15, 18, 22, 27, 33, 40, 50, 70},  // 16 Salad Packager
    {30, 35, 43, 48, 56, 65, 78, 100},  // 17 Meat Grader
    {20, 25, 30, 38, 48, 60, 75, 95},  // 18 Mail-order Butcher
    {15, 18, 22, 27, 33, 40, 50, 70},  // 19 Nut Processor
    {20, 25, 30, 38, 48, 60, 75, 95},  // 20 Dry Fruit Packager
    {20, 25, 30, 38, 48, 60, 75, 95},  // 21 Mail-order Baker
    {20, 25, 30, 38, 48, 60, 75, 95},  // 22 Soup Inventor
    {5, 10, 18, 36, 58, 90, 150, 230},  // 23 Recipe Inventor
    {5, 10, 18, 36, 58, 90, 150, 230},  // 24 Vitamin Inventor
    {5, 10, 18, 36, 58, 90, 150, 230},  // 25 Pesto Sauce Creator
    {15, 18, 22, 27, 33, 40, 50, 70},  // 26 Ketchup Bottler
    {20, 25, 30, 38, 48, 60, 75, 95},  // 27 Trail Mix Creator
    {5, 10, 18, 36, 58, 90, 150, 230},  // 28 Chewing Gum Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 29 Food Sculptor
    {35, 45, 58, 68, 80, 94, 115, 140},  // 30 Truffle Critic
    {15, 18, 22, 27, 33, 40, 50, 70},  // 31 Fish Cleaner
    {20, 25, 30, 38, 48, 60, 75, 95},  // 32 Pickler
    {20, 25, 30, 38, 48, 60, 75, 95},  // 33 Coffee Critic
    {5, 10, 18, 36, 58, 90, 150, 230},  // 34 Cupcake Designer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 35 Sauce Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 36 Jerky Maker
    {30, 35, 43, 48, 56, 65, 78, 100},  // 37 Spice Mixer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 38 Engineer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 39 Architect
    {15, 20, 25, 32, 40, 55, 70, 90},  // 40 Domain Name Seller
    {5, 10, 18, 36, 58, 90, 150, 230},  // 41 Video Game Designer
    {15, 20, 25, 32, 40, 55, 70, 90},  // 42 Tech Consultant
    {15, 20, 25, 32, 40, 55, 70, 90},  // 43 Hacker
    {20, 25, 30, 38, 48, 60, 75, 130},  // 44 Fiction Writer
    {15, 20, 25, 32, 40, 55, 70, 90},  // 45 Journalist
    {30, 35, 43, 48, 56, 65, 78, 100},  // 46 Lawyer
    {12, 18, 22, 27, 53, 80, 150, 170},  // 47 Screenplay Writer
    {15, 18, 22, 27, 33, 40, 50, 70},  // 48 Envelope Stuffer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 49 Graphic Designer
    {35, 20, 28, 55, 40, 32, 170, 80},  // 50 Day Trader
    {15, 18, 22, 27, 33, 40, 120, 170},  // 51 Poet
    {15, 20, 25, 32, 40, 55, 70, 90},  // 52 Lyricist
    {35, 45, 58, 68, 80, 94, 115, 140},  // 53 Programmer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 54 Accountant
    {15, 20, 25, 32, 40, 55, 70, 90},  // 55 Publicist
    {12, 15, 19, 24, 29, 55, 75, 130},  // 56 Nonfiction Writer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 57 Fairy Tale Writer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 58 Translator
    {30, 35, 43, 48, 56, 65, 78, 100},  // 59 QA Engineer
    {18, 22, 25, 32, 40, 55, 70, 80},  // 60 Telemarketer
    {5, 10, 18, 36, 58, 90, 150, 230},  // 61 Talent Agent
    {30, 35, 43, 48, 56, 65, 78, 100},  // 62 Recruiter
    {20, 25, 30, 38, 48, 60, 75, 95},  // 63 Video Game Reviewer
    {15, 18, 22, 27, 33, 40, 50, 70},  // 64 Essay Writer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 65 Web Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 66 Art Critic
    {20, 25, 30, 38, 48, 60, 75, 95},  // 67 Music Critic
    {20, 25, 30, 38, 48, 60, 75, 95},  // 68 Book Reviewer
    {15, 18, 22, 27, 33, 40, 50, 70},  // 69 Online Gold Farmer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 70 Marketing Agent
    {20, 25, 30, 38, 48, 60, 75, 95},  // 71 Paralegal
    {15, 18, 22, 27, 33, 40, 50, 70},  // 72 Census Taker
    {20, 25, 30, 38, 48, 60, 75, 95},  // 73 Digital Photo Editor
    {20, 25, 30, 38, 48, 60, 75, 95},  // 74 Magazine Editor
    {30, 35, 43, 48, 56, 65, 78, 100},  // 75 Rocket Scientist
    {35, 45, 58, 68, 80, 94, 115, 140},  // 76 Lobbyist
    {15, 18, 22, 27, 33, 40, 50, 70},  // 77 Math Tutor
    {15, 18, 22, 27, 33, 40, 50, 70},  // 78 History Tutor
    {15, 18, 22, 27, 33, 40, 50, 70},  // 79 English Tutor
    {20, 25, 30, 38, 48, 60, 75, 95},  // 80 Statistician
    {5, 10, 18, 36, 58, 90, 150, 230},  // 81 Online Store Operator
    {20, 25, 30, 38, 48, 60, 75, 95},  // 82 Travel Agent
    {30, 35, 43, 48, 56, 65, 78, 100},  // 83 Technical Writer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 84 Sustainability Consultant
    {20, 25, 30, 38, 48, 60, 75, 95},  // 85 Artist
    {35, 45, 58, 68, 80, 94, 115, 140},  // 86 Online Security
    {20, 25, 30, 38, 48, 60, 75, 95},  // 87 Video Editor
    {30, 35, 43, 48, 56, 65, 78, 100},  // 88 Toy Collector
    {5, 10, 18, 36, 58, 90, 150, 230},  // 89 Comic Collector
    {25, 20, 28, 55, 40, 32, 170, 80},  // 90 Online Poker Pro
    {20, 25, 30, 38, 48, 60, 75, 95},  // 91 Composer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 92 Blogger
    {15, 18, 22, 27, 33, 40, 50, 70},  // 93 Film Critic
    {20, 25, 30, 38, 48, 60, 75, 95},  // 94 Spammer
    {20, 25, 30, 38, 48, 60, 75, 130},  // 95 Wood Sculptor
    {20, 25, 30, 38, 48, 60, 75, 95},  // 96 Dress Maker
    {15, 18, 22, 27, 33, 40, 50, 70},  // 97 Toaster Repairer
    {35, 45, 58, 68, 80, 94, 115, 140},  // 98 Dress Designer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 99 Candle Maker
    {5, 10, 18, 36, 58, 90, 150, 230},  // 100 Jewelry Maker
    {15, 18, 22, 27, 33, 40, 50, 70},  // 101 Film Processor
    {15, 20, 25, 32, 40, 55, 70, 90},  // 102 Inventor
    {30, 35, 43, 48, 56, 65, 78, 100},  // 103 Board Game Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 104 Model Builder
    {15, 20, 25, 32, 40, 55, 70, 90},  // 105 Basket Maker
    {15, 18, 22, 27, 33, 40, 50, 70},  // 106 Knife Sharpener
    {15, 18, 22, 27, 33, 40, 50, 70},  // 107 Glue Mixer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 108 Silverware Polisher
    {20, 25, 30, 38, 48, 60, 75, 95},  // 109 Tool Maker
    {20, 25, 30, 38, 48, 60, 75, 95},  // 110 Toy Maker
    {15, 18, 22, 27, 33, 40, 50, 70},  // 111 Box Maker
    {5, 10, 18, 36, 58, 90, 150, 230},  // 112 Shoe Maker
    {35, 45, 58, 68, 80, 94, 115, 140},  // 113 Dental Tool Maker
    {30, 35, 43, 48, 56, 65, 78, 100},  // 114 Lens Crafter
    {15, 18, 22, 27, 33, 40, 50, 70},  // 115 Key Maker
    {20, 25, 30, 38, 48, 60, 75, 95},  // 116 Picture Framer
    {5, 10, 18, 36, 58, 90, 150, 230},  // 117 Soap Inventor
    {30, 35, 43, 48, 56, 65, 78, 100},  // 118 Eyeglass Repairer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 119 Ceramics Designer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 120 Denture Maker
    {30, 35, 43, 48, 56, 65, 78, 100},  // 121 Camera Repairer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 122 Watch Fixer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 123 Puzzle Maker
    {20, 25, 30, 38, 48, 60, 75, 95},  // 124 Chair Maker
    {15, 18, 22, 27, 33, 40, 50, 70},  // 125 Shoe Repairer
    {20, 25, 30, 38, 48, 60, 75, 95},  // 126 Toy Refurbisher
    {20, 25, 30, 38, 48, 60, 75, 95},  // 127 Jewelry Cleaner
    {35, 45, 58, 68, 80, 94, 115, 140},  // 128 Jewelry Smelter
    {5, 10, 18, 36, 58, 90, 150, 230},  // 129 Cosmetics Designer
    {30, 35, 43, 48, 56, 65, 78, 100},  // 130 Phone Repairer
    {5, 10, 18, 36, 58, 90, 150, 230},  // 131 Pen Designer
};
// clang-format on

void CCareer::Clear() {
    CareerId = eCareer_None;
    Level = eCareerLevel_None;
    Progress = 0;
    Salary = 0;
}

void CCareer::Randomize() {
    CareerId = qevRandom(eCareer_NumberOf);
    Level = eCareerLevel_Beginner;
    Progress = 10;
    Salary = CareerSalaryTable[CareerId][0];
}

void CCareer::Reroll() { Randomize(); }

void CCareer::UpdateSalary() {
    // Without a job or a level there is nothing to look up.
    Salary = (IsCareer(CareerId) && IsLevel(Level)) ? CareerSalaryTable[CareerId][Level] : 0;
}

void CCareer::CopyFrom(const CCareer& other) { *this = other; }

int CCareer::Category() const {
    if (!IsCareer(CareerId)) return eCareerCategory_None;
    if (CareerId <= 37) return eCareerCategory_Food;
    if (CareerId <= 94) return eCareerCategory_Office;
    return eCareerCategory_Crafts;
}

const char* CareerName(int careerId) {
    int id = careerId % eCareer_NumberOf;
    if (id < 0) id += eCareer_NumberOf;
    return CTextResources::GetInstance()->GetString(eString_PastryDesigner + id);
}

const char* CCareer::Name() const { return CareerId == eCareer_None ? "" : CareerName(CareerId); }

const char* CCareer::LevelName() const {
    return CTextResources::GetInstance()->GetString(eString_CareerLevelBeginner + (Level & 7));
}

void CCareer::Work(CVillager& villager, bool pay, bool promote) {
    int category = Category();
    int upgrades = category == eCareerCategory_None ? 1 : CCareerRooms::CountUpgrades(category - 1);
    int divisor = Level + 1 == 0 ? 1 : Level + 1;
    int gain = (4 * upgrades + 20) / divisor;
    if (Level == 0) gain *= 7;
    if (Level == 1) gain *= 3;
    if (Level == 2) gain *= 2;
    if (Level < eCareerLevel_Master) Progress += gain;

    CNoticeLine::ShowFormatted(eString_EarnedSomeMoney, villager.Identity.Name,
                               villager.Identity.Gender == eGender_Female, nullptr);
    if (pay) CBankAccount::AddMoney(float(Salary * 6) * 0.01f, true);

    // Without a job the work still counts, but there is no level to rise to.
    if (category == eCareerCategory_None) {
        if (Progress > kPromotionProgress) Progress = kPromotionProgress;
        return;
    }
    if (promote && Level < eCareerLevel_Master) Progress = kPromotionProgress + 1;
    if (Progress < kPromotionProgress) return;
    if (Level >= eCareerLevel_Master) {
        Progress = kPromotionProgress;
        return;
    }
    CGoalTracker::AddProgress(kGoalMovinOnUp, 1);
    Level += 1;
    UpdateSalary();
    if (Level < eCareerLevel_Master) {
        Progress = 0;
    } else if (category == eCareerCategory_Food) {
        CGoalTracker::AddProgress(kGoalCookingCaptain, 1);
    } else if (category == eCareerCategory_Office) {
        CGoalTracker::AddProgress(kGoalOfficeOverlord, 1);
    } else {
        CGoalTracker::AddProgress(kGoalWorkshopWarrior, 1);
    }
    theGameState::GetInstance()->AddNotification(kPromotionNotice, villager.SlotIndex, -1);
    g_VillagerManager.GroupStartBehavior(eBehavior_Celebrating, CVillagerManager::kNoAgeBound,
                                         CVillagerManager::kNoAgeBound, -1, nullptr, 1);
}

bool RollWorkFocus(CVillager& villager) {
    if (qevRandom(160) < 2 * (5 * villager.Career.Level + 45)) return true;
    return !g_TipManager.IsShown(kWorkTip);
}
