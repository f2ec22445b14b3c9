/*
 * Remembers recent life events in a small fixed table and turns them into the family letter. Add
 * files an event, Save and Load move the table to and from a fixed byte layout, and
 * ComposeFamilyEmail asks PickForLetter for one entry, tells it and frees it so that the next
 * letter moves on. An entry is free when its Kind is eLifeEvent_None. Load sets Changed, composing
 * reads it for the remark about a long absence, and ShowFamilyEmail clears it once the letter box
 * has run.
 */
#include "events/CHappenings.h"

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "core/hwBytes.h"
#include "core/strings/eStringsEvents.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "events/LetterText.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eGender.h"
#include "world/yard/CCollectableItem.h"

CHappenings g_Happenings;

namespace {

const int kThanks[] = {eString_ThanksForAdopt1, eString_ThanksForAdopt2, eString_ThanksForAdopt3};
const int kSick[] = {eString_SickMessage1, eString_SickMessage2, eString_SickMessage3};
const int kLonely[] = {eString_EmailLonely1, eString_EmailLonely2, eString_EmailLonely3};
const int kLowFood[] = {eString_EmailLowFood1, eString_EmailLowFood2, eString_EmailLowFood3};
const int kMoneyTight[] = {eString_EmailMoneyTight1, eString_EmailMoneyTight2, eString_EmailMoneyTight3};
const int kDepressed[] = {eString_EmailDepressed1, eString_EmailDepressed2, eString_EmailDepressed3};
const int kWedding[] = {eString_WeddingMessage1, eString_WeddingMessage2, eString_WeddingMessage3};
// The calls that pick from this table, kOtherPromotion and kDeath pass the length as a literal, so
// resizing one of them means changing its call as well.
const int kBirth[] = {eString_babyMessage1, eString_babyMessage2, eString_babyMessage3};
const int kOwnPromotion[] = {eString_MyPromotionMessage1, eString_MyPromotionMessage2, eString_MyPromotionMessage3};
const int kOtherPromotion[] = {eString_partnerPromotionMessage1, eString_partnerPromotionMessage2,
                               eString_partnerPromotionMessage3};
const int kDeath[] = {eString_deathMessage1, eString_deathMessage2, eString_deathMessage3, eString_deathMessage4};
const int kRenovation[] = {eString_HomeRenovationMessage1, eString_HomeRenovationMessage2,
                           eString_HomeRenovationMessage3};
const int kChitChat[] = {eString_WhyHouseIsEmpty,   eString_SawAPrettyBird,   eString_WeatherIsNice,
                         eString_TriedANewRecipe,   eString_NeighborsAreLoud, eString_FoundAStrangeSock,
                         eString_WantToLearnGuitar, eString_DreamtAboutPie,   eString_GardenLooksNice,
                         eString_NeedAVacation,     eString_ReadAGoodBook,    eString_MissTheOldDays,
                         eString_INeedANewHobby};
const int kSignOffs[] = {eString_Sincerely, eString_TakeCare, eString_Later,
                         eString_ByeForNow, eString_Ciao,     eString_TTYL};

constexpr uint32_t kEmailSpacing = 64800;  // persistent seconds: 18 hours
constexpr uint32_t kLongAbsenceHours = 24;
constexpr int kManyMessItems = 10;
// Both ends of the range are counted, which makes 204 item numbers.
constexpr int kFirstOneTimeItem = 225, kLastOneTimeItem = 428, kFewOneTimeItems = 20;
constexpr size_t kLineSize = 300;

// Relies on the order of the enum: a kind outside these two ends is ignored by Add and dropped by
// Load.
bool IsKnownKind(int32_t kind) { return kind >= int(eLifeEvent_Wedding) && kind <= int(eLifeEvent_HomeRenovation); }
bool IsHouseholdSlot(int32_t slot) { return slot >= 0 && slot < CVillagerManager::kFamilySlots; }

// A null name is stored as empty, and a long one is cut to 21 characters.
void CopyName(CHappening& h, const char* name) { qevStrCopyN(h.Name, name ? name : "", CHappening::kNameSize - 1); }

// Time keeps its old value. The age and order comparisons read it only in entries that are in use.
void FreeEntry(CHappening& h) {
    h.Kind = eLifeEvent_None;
    h.Name[0] = '\0';
    h.Villager = -1;
}

// The line of the string id with {name} and the gender of the person.
void AppendNamed(LetterText& letter, int id, const char* name, bool male) {
    char line[kLineSize];
    // The 0, nullptr and true stand for the award and the second person, which these lines do not
    // supply.
    CTextResources::GetInstance()->FormatString(line, sizeof line, id, name, male, 0, nullptr, true);
    letter.Append(line);
}

int CountOwnedOneTimeItems() {
    int n = 0;
    for (int item = kFirstOneTimeItem; item <= kLastOneTimeItem; ++item)
        if (CInventory::Has(item)) ++n;
    return n;
}

// How the writer is doing: the first state that applies.
void AppendWriterState(LetterText& letter, CVillager& writer) {
    const int population = g_VillagerManager.CountPopulation();
    const CCollectableItem& mess = g_CollectableItem;
    if (writer.Stats.IsSick()) return letter.AppendPick(kSick);
    if (population == 1) return letter.AppendPick(kLonely);
    if (CPantry::FoodUnits <= 100) return letter.AppendPick(kLowFood);
    if (writer.Stats.CountFoodGroups() < 2) return letter.AppendText(eString_EmailNeedFoodVariety);
    // Interest is brought up to date before the balance is compared, so composing a letter can
    // change the account.
    CBankAccount::ApplyDailyInterest();
    if (CBankAccount::GetBalance() < 300.0) return letter.AppendPick(kMoneyTight);
    if (writer.Stats.Happiness < 30) return letter.AppendPick(kDepressed);
    if (theGameState::GetInstance()->GameFlags[2].Flag) return letter.AppendText(eString_EmailTrashFull);
    // The four kinds of mess are added together, so 4 socks, 4 weeds and 3 wrappers are enough to
    // pass the limit of 10.
    if (mess.SockCount + mess.WeedCount + mess.WrapperCount + mess.SmudgeCount > kManyMessItems)
        return letter.AppendText(eString_EmailMessyHouse);
    // Age is compared after division by 20. With whole numbers, 619 gives 30 and passes, while 620
    // gives 31 and does not.
    if (writer.Stats.WantsKids > 50 && population == 2 && writer.Identity.Age / 20 <= 30)
        return letter.AppendText(eString_EmailWantBaby);
    if (CountOwnedOneTimeItems() < kFewOneTimeItems) return letter.AppendText(eString_EmailWantNewStuff);
    if (writer.Stats.Energy < 20) return letter.AppendText(eString_EmailSoTired);
    letter.AppendText(eString_EmailLifeIsGood);
}

// Null for -1 or any slot out of range. Whether somebody is present in the slot is not checked.
const CVillager* HouseholdVillager(int32_t slot) {
    return IsHouseholdSlot(slot) ? &g_VillagerManager.GetFamilyMember(slot) : nullptr;
}

}  // namespace

CHappenings::CHappenings() { Clear(); }

void CHappenings::Clear() {
    for (CHappening& h : Entries) {
        FreeEntry(h);
        h.Time = 0;
    }
    Changed = false;
}

bool CHappenings::Save(hwBlocks::HappeningsBlock& block) const {
    // Zeroing first gives the two padding bytes after each name a fixed value. Entry 2 then starts
    // at byte 72 and its villager slot is at byte 100.
    block.fill(0);
    uint8_t* p = block.data();
    for (int i = 0; i < kEntries; ++i) {
        const CHappening& h = Entries[i];
        const size_t at = size_t(i) * kEntrySize;
        hwBytes::PutI32(p, at + kKindAt, h.Kind);
        hwBytes::PutText(p, at + kNameAt, CHappening::kNameSize, h.Name);
        hwBytes::PutI32(p, at + kVillagerAt, h.Villager);
        hwBytes::PutU32(p, at + kTimeAt, h.Time);
    }
    return true;
}

bool CHappenings::Load(const hwBlocks::HappeningsBlock& block) {
    const uint8_t* p = block.data();
    for (int i = 0; i < kEntries; ++i) {
        CHappening& h = Entries[i];
        const size_t at = size_t(i) * kEntrySize;
        const int32_t kind = hwBytes::GetI32(p, at + kKindAt);
        if (!IsKnownKind(kind)) {
            // A free entry is normal and passes silently; other unusable kinds are logged.
            if (kind != eLifeEvent_None) qevLog::Get()->Printf("Happening %d has an unknown kind %d; dropped", i, kind);
            FreeEntry(h);
            continue;
        }
        h.Kind = kind;
        h.Time = hwBytes::GetU32(p, at + kTimeAt);
        h.Villager = hwBytes::GetI32(p, at + kVillagerAt);
        if (h.Villager != -1 && !IsHouseholdSlot(h.Villager)) {
            qevLog::Get()->Printf("Happening %d names villager slot %d; cleared", i, h.Villager);
            h.Villager = -1;
        }
        hwBytes::GetText(p, at + kNameAt, CHappening::kNameSize, h.Name);
    }
    // Marks that the next letter is the first since loading, which ComposeFamilyEmail needs before
    // it mentions a long absence.
    Changed = true;
    return true;
}

// Looks for an entry in a fixed order: a villager's earlier promotion is overwritten by the new
// one, then the first free entry is taken, then the oldest is replaced. Each search runs only
// while use is still -1.
void CHappenings::Add(int kind, int villager, const char* name) {
    if (!IsKnownKind(kind)) return;
    int use = -1;
    if (kind == eLifeEvent_Death) {
        // A death overshadows everything else remembered.
        for (CHappening& h : Entries) FreeEntry(h);
        use = 0;
    } else {
        if (kind == eLifeEvent_Promotion) {
            for (int i = 0; i < kEntries && use == -1; ++i)
                if (Entries[i].Kind == eLifeEvent_Promotion && Entries[i].Villager == villager) use = i;
        }
        for (int i = 0; i < kEntries && use == -1; ++i)
            if (Entries[i].Kind == eLifeEvent_None) use = i;
        if (use == -1) {
            use = 0;
            // The strict comparison keeps the first of equal times: 500, 300, 900, 300, 700
            // replaces entry 1.
            for (int i = 1; i < kEntries; ++i)
                if (Entries[i].Time < Entries[use].Time) use = i;
        }
    }
    CHappening& h = Entries[use];
    h.Kind = kind;
    h.Villager = villager;
    h.Time = CGameClock::Now();
    CopyName(h, name);
}

// The chosen entry stays in the table; the caller frees it after telling it.
int CHappenings::PickForLetter() {
    const uint32_t now = CGameClock::Now();
    // Whole periods are counted, so an age of 35999 gives 2 and stays, while 36000 gives 3 and
    // goes. The Time <= now test comes first because the unsigned subtraction would wrap for a
    // later time and make the entry look ancient.
    for (CHappening& h : Entries)
        if (h.Kind != eLifeEvent_None && h.Time <= now && (now - h.Time) / kPeriod > 2) FreeEntry(h);

    int birth = -1, wedding = -1, oldest = -1;
    // Births and weddings are taken by position, the last one in the table winning; the other
    // kinds compete by age, the oldest winning.
    for (int i = 0; i < kEntries; ++i) {
        const CHappening& h = Entries[i];
        if (h.Kind == eLifeEvent_Birth)
            birth = i;
        else if (h.Kind == eLifeEvent_Wedding)
            wedding = i;
        else if (h.Kind != eLifeEvent_None && (oldest == -1 || h.Time < Entries[oldest].Time))
            oldest = i;
    }
    if (birth != -1) {
        // The baby's news is the wedding's sequel: the wedding is not told any more.
        if (wedding != -1) FreeEntry(Entries[wedding]);
        return birth;
    }
    if (wedding != -1) return wedding;
    return oldest;
}

bool CHappenings::ComposeFamilyEmail(int writerSlot, char* buffer, size_t size) {
    if (!buffer || size == 0) return false;
    // Emptied before the writer is checked, so a refused slot leaves an empty string rather than
    // old contents.
    buffer[0] = '\0';
    if (!g_VillagerManager.IsPresent(writerSlot, false)) return false;
    CVillager& writer = g_VillagerManager.GetFamilyMember(writerSlot);
    theGameState* gs = theGameState::GetInstance();
    // Booked on the persistent clock, whereas the events themselves are stamped with the game
    // clock.
    gs->NextFamilyEmailTime = uint32_t(qevElapsedSeconds()) + kEmailSpacing;

    LetterText email(buffer, size);
    email.AppendHeader(gs->FamilyName, writer.Identity.Name);
    email.AppendPick(LetterText::kGreetings);
    email.Append("\n\n  ");

    // The flag is set as the thanks are written, so later letters skip them.
    if (!gs->FirstFamilyEmailSent) {
        gs->FirstFamilyEmailSent = 1;
        email.AppendPick(kThanks);
    }

    // Whole hours are compared: 86399 seconds count as 23 and say nothing, 86400 count as 24.
    // Changed is not cleared here, so composing again before a letter is shown can repeat the
    // remark.
    if (Changed && CGameClock::OfflineSeconds / 3600 >= kLongAbsenceHours) {
        const bool family = g_VillagerManager.CountPopulation() > 1;
        if (qevRandom(100) < 50)
            email.AppendText(family ? eString_PlayerGoneLongTimeCommentWe : eString_PlayerGoneLongTimeCommentI);
        else
            email.AppendText(family ? eString_PlayerGoneLongTimeCommentWe2 : eString_PlayerGoneLongTimeCommentI2);
        email.Append("  ");
    }

    AppendWriterState(email, writer);

    const int i = PickForLetter();
    if (i == -1) {
        email.AppendPick(kChitChat);
    } else {
        CHappening& h = Entries[i];
        const CVillager* person = HouseholdVillager(h.Villager);
        switch (h.Kind) {
            case eLifeEvent_Wedding: email.AppendPick(kWedding); break;
            case eLifeEvent_Birth: {
                int id = LetterText::Pick(kBirth, 3);
                // The highest filled slot decides. With {4, 5, -1} the line is babyMessage4, with
                // {4, -1, -1} the picked line stands, and with all three at -1 it is babyMessage3.
                const int32_t* babies = gs->ExpectedBabySlots;
                if (babies[2] != -1)
                    id = eString_babyMessage5;
                else if (babies[1] != -1)
                    id = eString_babyMessage4;
                else if (babies[0] == -1)
                    id = eString_babyMessage3;
                // Takes the villager's present name when the slot is valid; otherwise the name
                // stored by Add is used.
                if (person) CopyName(h, person->Identity.Name);
                AppendNamed(email, id, h.Name, true);
                break;
            }
            case eLifeEvent_Promotion:
                // Writers speak of their own promotion without a name; anyone else's needs the
                // name and gender.
                if (h.Villager == writerSlot) {
                    email.AppendPick(kOwnPromotion);
                } else {
                    if (person) CopyName(h, person->Identity.Name);
                    // Without a valid slot the gender is unknown and the male form is used.
                    const bool male = !person || person->Identity.Gender == eGender_Male;
                    AppendNamed(email, LetterText::Pick(kOtherPromotion, 3), h.Name, male);
                }
                break;
            // Uses the name stored with the event and does not consult the household slot.
            case eLifeEvent_Death: AppendNamed(email, LetterText::Pick(kDeath, 4), h.Name, true); break;
            case eLifeEvent_College: break;
            case eLifeEvent_HomeRenovation: email.AppendPick(kRenovation); break;
            default: break;
        }
        email.Append("  ");
        // Freed only now because the lines above still read the entry's name.
        FreeEntry(h);
        if (qevRandom(100) < 40) email.AppendPick(kChitChat);
    }

    email.AppendPick(LetterText::kClosings);
    email.AppendSignature(kSignOffs, writer.Identity.Name);
    return true;
}

void CHappenings::ShowFamilyEmail(qevScene* scene, int writerSlot) {
    char email[kEmailSize];
    // On failure Changed stays set, so the absence remark is kept for a later letter.
    if (!ComposeFamilyEmail(writerSlot, email, sizeof email)) return;
    RunLetterBox(scene, nullptr, 0, email, eMsgBoxStyle_Letter);
    Changed = false;
}
