// The recent happenings: what is remembered, what the family e-mail tells, and the
// happenings block of the family record.
#include <cstring>
#include <string>

#include "core/hwBytes.h"
#include "core/strings/eStringsEvents.h"
#include "events/EventsFixture.h"

using namespace evtest;

namespace {

// Follows happenings from being added to being told in the family e-mail, and through the save
// file and back. Add stores them in a short fixed list, PickForLetter chooses one and frees those
// too old, and ComposeFamilyEmail writes the chosen one out and then forgets it. All of them work
// on one global list together with the game state, clock, bank and inventory. The e-mail tests
// therefore start from GoodLife, a household with nothing to complain of, and change one thing at
// a time. Positions in a save file are this header size plus the block's offset.
constexpr size_t kFileHeader = 24;

std::string S(int id) { return CTextResources::GetInstance()->GetString(id); }
// Fills a text with one name and gender, so the expected line is built by the same formatter as
// the e-mail. No second person is passed.
std::string Named(int id, const char* name, bool male) {
    char line[300];
    CTextResources::GetInstance()->FormatString(line, sizeof line, id, name, male, 0, nullptr, true);
    return line;
}

}  // namespace

class HappeningsTest : public EventsTest {
protected:
    // A reference to the global list and not a copy: saving, loading and composing see what a test
    // puts here.
    CHappenings& h = g_Happenings;

    // A writer (slot 0) and a partner who are doing fine: the e-mail says life is good.
    void GoodLife() {
        for (int slot : {0, 1}) {
            CVillager& v = Person(slot, slot == 0 ? eGender_Female : eGender_Male, 400);
            v.Stats.Happiness = 80;
            v.Stats.Energy = 80;
            // Low enough to keep the wish for a baby out of the e-mail; the case that wants one
            // uses 51.
            v.Stats.WantsKids = 10;
            // Two food groups are needed, since one alone brings the complaint about variety. They
            // run out by elapsed real seconds and not by the game clock, hence the different time
            // source.
            for (int g : {0, 1}) {
                v.Stats.FoodGroups[g] = 1;
                v.Stats.FoodGroupEnds[g] = uint32_t(qevElapsedSeconds()) + 100000;
            }
        }
        // Items 225 to 244 are twenty one-time items, stored from kStockCount on. With nineteen
        // the writer asks for new things.
        for (int item = 225; item < 245; ++item) CInventory::Owned[item - CInventory::kStockCount] = 1;
        // Marks the first e-mail as sent, so no thanks for the adoption appear unless a test sets
        // this back to 0.
        gs->FirstFamilyEmailSent = 1;
        std::strcpy(gs->FamilyName, "Robin");
    }
    std::string Email(int writer = 0) {
        char buffer[CHappenings::kEmailSize];
        // When the writer is not at home the call clears the buffer, so an empty string is
        // returned and the failure is reported here.
        EXPECT_TRUE(h.ComposeFamilyEmail(writer, buffer, sizeof buffer));
        return buffer;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(HappeningsTest, ADeathClearsTheOtherHappenings) {
    h.Add(eLifeEvent_Birth, 3, "Baby");
    h.Add(eLifeEvent_Promotion, 1, "Pat");
    h.Add(eLifeEvent_Death, 2, "Gran");
    // The death takes the first entry whatever was there before, and all the others are freed, so
    // the next letter can tell nothing else.
    EXPECT_EQ(h.Entries[0].Kind, int(eLifeEvent_Death));
    EXPECT_STREQ(h.Entries[0].Name, "Gran");
    for (int i = 1; i < CHappenings::kEntries; ++i) EXPECT_EQ(h.Entries[i].Kind, 0) << i;
    EXPECT_EQ(h.PickForLetter(), 0);
}

TEST_F(HappeningsTest, ASecondPromotionOfOnePersonReplacesTheFirst) {
    h.Add(eLifeEvent_Promotion, 1, "Pat");
    h.Add(eLifeEvent_Promotion, 2, "Sam");
    Advance(50);
    h.Add(eLifeEvent_Promotion, 1, "Pat");
    // Kind and villager together decide what is replaced. Pat's new promotion takes over entry 0
    // with a fresh time, Sam's stays in entry 1, and no third entry is used.
    EXPECT_EQ(h.Entries[0].Time, CGameClock::Now());
    EXPECT_EQ(h.Entries[1].Villager, 2);
    EXPECT_EQ(h.Entries[2].Kind, 0);
}

TEST_F(HappeningsTest, ASixthHappeningReplacesTheOldest) {
    const uint32_t times[] = {500, 300, 100, 100, 400};
    for (int i = 0; i < 5; ++i) {
        h.Add(eLifeEvent_College, i, "Kid");
        // Add stamps the current time, which would make all five equally old, so the times are
        // overwritten after each call.
        h.Entries[i].Time = times[i];
    }
    // No villager and no name are allowed: the entry then holds an empty string, and nothing of
    // the replaced "Kid" remains.
    h.Add(eLifeEvent_HomeRenovation, -1, nullptr);
    EXPECT_EQ(h.Entries[2].Kind, int(eLifeEvent_HomeRenovation));  // the first of the two oldest
    EXPECT_STREQ(h.Entries[2].Name, "");
    EXPECT_EQ(h.Entries[3].Kind, int(eLifeEvent_College));
}

TEST_F(HappeningsTest, NamesAreCutTo21Characters) {
    h.Add(eLifeEvent_Birth, 0, "Abcdefghijklmnopqrstuvwxyz");
    // The name field is 22 bytes long, so 21 characters leave room for the terminator.
    EXPECT_STREQ(h.Entries[0].Name, "Abcdefghijklmnopqrstu");
}

TEST_F(HappeningsTest, WhatTheNextEmailMentions) {
    // Moves the clock far enough that taking away the largest ordinary age, 36000, cannot go below
    // zero.
    Advance(100000);
    const uint32_t now = CGameClock::Now();
    struct Case {
        const char* what;
        std::vector<std::pair<int, uint32_t>> entries;  // kind, age in game seconds
        int picked;
        // A birth chosen over a wedding also drops the wedding, so this is false there. A wedding
        // that is itself chosen stays until the e-mail has told it.
        bool weddingLeft;
        int dropped = -1;  // an entry too old, freed
    };
    // Among births the highest index wins, even when it is the older one; among the others the
    // oldest wins, and of two equally old the first. The age limit is ten game hours: 36000
    // seconds is too old and gets freed, 35999 is still told.
    const std::vector<Case> cases = {
        {"nothing", {}, -1, false},
        {"a birth over a wedding", {{1, 10}, {2, 20}, {3, 5000}}, 1, false},
        {"the last birth", {{2, 10}, {2, 20}}, 1, false},
        {"a wedding over others", {{3, 5000}, {1, 10}}, 1, true},
        {"the oldest other", {{3, 100}, {6, 900}, {5, 900}}, 1, false},
        {"too old to tell", {{3, 36000}, {6, 35999}}, 1, false, 0},
        {"from the future", {{3, uint32_t(-500)}}, 0, false},
    };
    for (const Case& c : cases) {
        h.Clear();
        for (size_t i = 0; i < c.entries.size(); ++i) {
            h.Entries[i].Kind = c.entries[i].first;
            // The subtraction is unsigned and wraps round, so an age of uint32_t(-500) gives now +
            // 500, a time still to come.
            h.Entries[i].Time = now - c.entries[i].second;
        }
        EXPECT_EQ(h.PickForLetter(), c.picked) << c.what;
        bool wedding = false;
        for (const CHappening& e : h.Entries) wedding = wedding || e.Kind == eLifeEvent_Wedding;
        EXPECT_EQ(wedding, c.weddingLeft) << c.what;
        if (c.dropped != -1) {
            EXPECT_EQ(h.Entries[c.dropped].Kind, 0) << c.what;
        }
    }
}

TEST_F(HappeningsTest, TheFamilyEmailFromHeaderToSignature) {
    GoodLife();
    gs->FirstFamilyEmailSent = 0;
    h.Add(eLifeEvent_Birth, 2, "Old name");
    // The baby is called P2 by now. The e-mail must use the person's present name and not the one
    // stored with the birth.
    Person(2, eGender_Male, 40, false);  // the baby, renamed since
    gs->ExpectedBabySlots[0] = 2;
    // Greeting 3, thanks 1, life is good, birth line 1, no chit-chat, closing 0, sign-off 5.
    Script({3, 1, 1, 40, 0, 5});
    // Six rolls cover the seven parts named above, because the line about life being good takes
    // none.
    const std::string email = Email();
    EXPECT_EQ(email, "To: Robin\nFrom: P0\n\n" + S(eString_Greetings) + "\n\n  " + S(eString_ThanksForAdopt2) +
                         S(eString_EmailLifeIsGood) + Named(eString_babyMessage2, "P2", true) + "  " +
                         S(eString_GotToGo) + "\n\n" + S(eString_TTYL) + ",\nP0");
    EXPECT_EQ(h.Entries[0].Kind, 0);  // told, so forgotten
    // The next e-mail is due 64800 seconds, or 18 hours, later, counted in elapsed real time and
    // not on the game clock.
    EXPECT_EQ(gs->NextFamilyEmailTime, uint32_t(qevElapsedSeconds()) + 64800);
    EXPECT_EQ(gs->FirstFamilyEmailSent, 1);
    // The next one thanks nobody and, with nothing to tell, chats.
    Script({0, 10, 0, 0});
    // Four rolls are enough this time: greeting, chit-chat, closing and sign-off. The thanks and
    // the birth line no longer draw one, and the 10 picks the line about a good book.
    const std::string next = Email();
    EXPECT_FALSE(Has(next, S(eString_ThanksForAdopt1)));
    EXPECT_TRUE(Has(next, S(eString_ReadAGoodBook))) << next;
}

TEST_F(HappeningsTest, HowTheWriterIsDoing) {
    struct Case {
        const char* what;
        std::function<void(CVillager&)> make;
        // The line the e-mail must contain. For the two baby cases, twenty units of Age make a
        // year: 619 is still 30 years and brings the wish, while 620 is 31 and the writer is
        // content.
        int line;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"fine", [](CVillager&) {}, eString_EmailLifeIsGood},
        {"sick and alone",
         [](CVillager& w) {
             w.Stats.StartSymptom(1);
             // The partner is removed as well, so being sick and being alone both apply. The line
             // expected is the one about the illness.
             Slot(1).Reset();
         },
         eString_SickMessage1},
        {"alone", [](CVillager&) { Slot(1).Reset(); }, eString_EmailLonely1},
        {"100 food units", [](CVillager&) { CPantry::FoodUnits = 100; }, eString_EmailLowFood1},
        {"one food group", [](CVillager& w) { w.Stats.FoodGroups[1] = 0; }, eString_EmailNeedFoodVariety},
        {"299 coins", [](CVillager&) { CBankAccount::SetBalance(299.0); }, eString_EmailMoneyTight1},
        {"unhappy", [](CVillager& w) { w.Stats.Happiness = 29; }, eString_EmailDepressed1},
        {"the garbage full", [](CVillager&) { theGameState::GetInstance()->GameFlags[2].Flag = 1; },
         eString_EmailTrashFull},
        {"11 mess items",
         [](CVillager&) {
             // The eleven in the case's name are 3 + 3 + 3 + 2. The nine cobwebs are not part of
             // that sum.
             g_CollectableItem.SockCount = 3;
             g_CollectableItem.WeedCount = 3;
             g_CollectableItem.WrapperCount = 3;
             g_CollectableItem.SmudgeCount = 2;
             g_CollectableItem.CobwebCount = 9;
         },
         eString_EmailMessyHouse},
        {"wanting a baby at 30", [](CVillager& w) { w.Stats.WantsKids = 51; w.Identity.Age = 619; }, eString_EmailWantBaby},
        {"wanting a baby at 31", [](CVillager& w) { w.Stats.WantsKids = 51; w.Identity.Age = 620; },
         eString_EmailLifeIsGood},
        {"19 one-time items", [](CVillager&) { CInventory::Owned[0] = 0; }, eString_EmailWantNewStuff},
        {"tired", [](CVillager& w) { w.Stats.Energy = 19; }, eString_EmailSoTired},
    };
    // clang-format on
    for (const Case& c : cases) {
        evtest::ResetHousehold(gs);
        // The order matters: reset, then the good life, then the one change of the case, which
        // GoodLife would otherwise overwrite.
        GoodLife();
        c.make(Slot(0));
        // Twelve zeros are more than an e-mail draws, and each picks the first wording, such as
        // eString_EmailLonely1 for the writer who is alone.
        Script(std::vector<int>(12, 0));
        const std::string email = Email();
        EXPECT_TRUE(Has(email, S(c.line))) << c.what << ":\n" << email;
    }
}

TEST_F(HappeningsTest, EachHappeningHasItsLine) {
    struct Case {
        int kind;
        int villager;
        const char* name;
        std::string line;
    };
    GoodLife();
    // Someone who is neither the writer nor the partner, to show that a promotion is told of any
    // member of the household.
    Person(3, eGender_Female, 400);
    // A villager who is there is named as of today, so "Old" becomes P3 or P1. With -1 the stored
    // name is used in its male form, even for Gran. Slot 0 is the writer, whose own promotion is
    // told in the first person.
    const std::vector<Case> cases = {
        {eLifeEvent_Wedding, 1, nullptr, S(eString_WeddingMessage1)},
        {eLifeEvent_Promotion, 0, "P0", S(eString_MyPromotionMessage1)},
        {eLifeEvent_Promotion, 3, "Old", Named(eString_partnerPromotionMessage1, "P3", false)},
        {eLifeEvent_Promotion, 1, "Old", Named(eString_partnerPromotionMessage1, "P1", true)},
        {eLifeEvent_Death, -1, "Gran", Named(eString_deathMessage1, "Gran", true)},
        {eLifeEvent_HomeRenovation, -1, nullptr, S(eString_HomeRenovationMessage1)},
        {eLifeEvent_Birth, -1, "Tot", Named(eString_babyMessage3, "Tot", true)},
    };
    for (const Case& c : cases) {
        // Starting from an empty list puts the new happening in entry 0, where the check after the
        // e-mail expects it to be gone.
        h.Clear();
        h.Add(c.kind, c.villager, c.name);
        Script(std::vector<int>(12, 0));
        const std::string email = Email();
        EXPECT_TRUE(Has(email, c.line)) << c.kind << ":\n" << email;
        EXPECT_EQ(h.Entries[0].Kind, 0) << c.kind;
    }
}

TEST_F(HappeningsTest, TwinsAndTripletsHaveTheirOwnBirthLines) {
    GoodLife();
    // The number of filled baby slots decides the line: two take babyMessage4, three babyMessage5
    // and none babyMessage3, whatever was rolled. Only a single baby leaves the choice to the
    // roll.
    const struct {
        int32_t slots[3];
        int line;
    } cases[] = {{{4, -1, -1}, eString_babyMessage2},
                 {{4, 5, -1}, eString_babyMessage4},
                 {{4, 5, 6}, eString_babyMessage5},
                 {{-1, -1, -1}, eString_babyMessage3}};
    for (const auto& c : cases) {
        h.Clear();
        h.Add(eLifeEvent_Birth, -1, "Tot");
        // All three slots are copied, the -1 entries too, so no baby of the case before is counted
        // again.
        std::memcpy(gs->ExpectedBabySlots, c.slots, sizeof c.slots);
        Script({0, 1});  // the greeting, then the birth line 853 unless overruled
        EXPECT_TRUE(Has(Email(), Named(c.line, "Tot", true))) << c.line;
    }
}

TEST_F(HappeningsTest, TheLongAbsenceIsToldOnceAfterALoad) {
    GoodLife();
    // Rolls up to 49 give the first wording and 50 the second. The absence counts from a full 24
    // hours, so a minute less says nothing, and neither do 48 hours without a load.
    const struct {
        bool loaded;
        uint32_t offline;
        int roll;
        int line;  // 0: none
    } cases[] = {{true, 24 * 3600, 49, eString_PlayerGoneLongTimeCommentWe},
                 {true, 24 * 3600, 50, eString_PlayerGoneLongTimeCommentWe2},
                 {true, 24 * 3600 - 60, 0, 0},
                 {false, 48 * 3600, 0, 0}};
    for (const auto& c : cases) {
        // Loading a game sets this flag, so setting it by hand stands for a fresh load.
        h.Changed = c.loaded;
        CGameClock::OfflineSeconds = c.offline;
        Script({0, c.roll, 0, 0, 0, 0, 0});
        const std::string email = Email();
        // Looks for a piece of each wording, so that the cases without a line fail whichever of
        // the two appears.
        const bool told = Has(email, "Where have you been?") || Has(email, "You were gone");
        EXPECT_EQ(told, c.line != 0) << c.offline;
        if (c.line) {
            EXPECT_TRUE(Has(email, S(c.line) + "  ")) << email;
        }
    }
    Slot(1).Reset();  // alone: "I"
    h.Changed = true;
    CGameClock::OfflineSeconds = 30 * 3600;
    Script({0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(Has(Email(), S(eString_PlayerGoneLongTimeCommentI)));
}

TEST_F(HappeningsTest, AWriterWhoIsNotHomeWritesNothing) {
    GoodLife();
    // A marker: an e-mail that is refused must not put off the next one.
    gs->NextFamilyEmailTime = 1234;
    // The old content shows that a refused call empties the buffer instead of leaving an earlier
    // e-mail in it.
    char buffer[CHappenings::kEmailSize] = "old";
    Slot(0).MarkMovedOut();
    EXPECT_FALSE(h.ComposeFamilyEmail(0, buffer, sizeof buffer));
    // Slot numbers outside the household, below and above, are refused in the same way as a person
    // who has moved out.
    EXPECT_FALSE(h.ComposeFamilyEmail(-1, buffer, sizeof buffer));
    EXPECT_FALSE(h.ComposeFamilyEmail(31, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(gs->NextFamilyEmailTime, 1234u);
}

TEST_F(HappeningsTest, SavedAndLoadedAtTheirOffset) {
    g_FamilyTree.AddGenerationFor(Person(0, eGender_Female, 400));
    h.Add(eLifeEvent_Wedding, 0, nullptr);
    Advance(10);
    h.Add(eLifeEvent_Promotion, 7, "Abcdefghijklmnopqrstu");
    ASSERT_TRUE(gs->Save(1));
    const std::vector<uint8_t> file = ReadSlot(1);
    // The block starts at byte 24 + 6020 = 6044 of the file.
    const size_t at = kFileHeader + hwBlocks::kHappeningsOffset;
    EXPECT_EQ(at - kFileHeader, 6020u);
    // Each entry takes 36 bytes: the kind at 0, the name from 4 to 25, two padding bytes, the
    // villager at 28 and the time at 32. The second entry therefore begins at 36 and the third at
    // 72.
    EXPECT_EQ(U32(file, at), 1u);
    EXPECT_EQ(U32(file, at + 28), 0u);
    EXPECT_EQ(U32(file, at + 36), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[at + 36 + 4])), "Abcdefghijklmnopqrstu");
    EXPECT_EQ(file[at + 36 + 26], 0);  // padding
    EXPECT_EQ(file[at + 36 + 27], 0);
    EXPECT_EQ(U32(file, at + 36 + 28), 7u);
    EXPECT_EQ(U32(file, at + 36 + 32), h.Entries[1].Time);
    EXPECT_EQ(U32(file, at + 72), 0u);
    // An unused entry is saved with villager -1, since 0 would mean the person in slot 0.
    EXPECT_EQ(U32(file, at + 72 + 28), uint32_t(-1));

    // A copy, because the list is wiped before the comparison.
    const CHappening before = h.Entries[1];
    h.Clear();
    gs->NewGame();
    // Makes sure the list is really empty, so that what is found after loading can only come from
    // the file.
    EXPECT_EQ(h.Entries[1].Kind, 0);
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(h.Entries[0].Kind, int(eLifeEvent_Wedding));
    EXPECT_EQ(h.Entries[1].Kind, before.Kind);
    EXPECT_EQ(h.Entries[1].Villager, 7);
    EXPECT_EQ(h.Entries[1].Time, before.Time);
    EXPECT_STREQ(h.Entries[1].Name, "Abcdefghijklmnopqrstu");
    EXPECT_TRUE(h.Changed);
}

TEST_F(HappeningsTest, ADamagedBlockLoadsEntryByEntry) {
    hwBlocks::HappeningsBlock block;
    block.fill(0xAB);  // names without a terminator, odd numbers everywhere
    uint8_t* p = block.data();
    // Only kinds and villagers are set, at 0 and 28 within each entry of 36 bytes. Names and times
    // keep the filler bytes.
    hwBytes::PutI32(p, 0 * 36, 2);
    hwBytes::PutI32(p, 0 * 36 + 28, 29);
    hwBytes::PutI32(p, 1 * 36, 7);  // no such kind
    hwBytes::PutI32(p, 2 * 36, 4);
    hwBytes::PutI32(p, 2 * 36 + 28, 30);  // no such slot
    hwBytes::PutI32(p, 3 * 36, -1);
    hwBytes::PutI32(p, 4 * 36, 6);
    hwBytes::PutI32(p, 4 * 36 + 28, -5);
    // Every entry is judged by itself, so a bad one does not cost the others.
    h.Load(block);
    EXPECT_EQ(h.Entries[0].Kind, 2);
    EXPECT_EQ(h.Entries[0].Villager, 29);
    // The filler name has no end of its own, so loading has to cut it at 21 characters and
    // terminate it.
    EXPECT_EQ(std::strlen(h.Entries[0].Name), 21u);
    // A kind that does not exist frees the whole entry, with its name and villager.
    EXPECT_EQ(h.Entries[1].Kind, 0);
    EXPECT_EQ(h.Entries[1].Villager, -1);
    EXPECT_STREQ(h.Entries[1].Name, "");
    // A bad villager number alone is no reason to drop the entry: the kind stays and the villager
    // becomes -1, as with the -5 in the last entry. 29 is the highest slot accepted.
    EXPECT_EQ(h.Entries[2].Kind, 4);
    EXPECT_EQ(h.Entries[2].Villager, -1);
    EXPECT_EQ(h.Entries[3].Kind, 0);
    EXPECT_EQ(h.Entries[4].Villager, -1);
    // What was loaded can be told without reading past anything.
    GoodLife();
    // An e-mail tells one happening at most, so there are as many rounds as entries.
    for (int i = 0; i < 5; ++i) {
        Script(std::vector<int>(12, 0));
        Email();
    }
}

class FamilyEmailDialogTest : public EventDialogTest {};

TEST_F(FamilyEmailDialogTest, TheEmailIsShownAndTheAbsenceForgotten) {
    Person(0, eGender_Male, 400);
    g_Happenings.Changed = true;
    Play([](int frame) {
        // Enter is pressed once, at frame 8. More than eight frames therefore mean that the e-mail
        // stayed open until the key came.
        if (frame == 8) Key(qevKey_Enter);
    });
    g_Happenings.ShowFamilyEmail(&parent, 0);
    EXPECT_GT(Frames(), 8);
    // Showing the e-mail uses up the flag set by a load, so the next one does not mention the same
    // absence again.
    EXPECT_FALSE(g_Happenings.Changed);
}
