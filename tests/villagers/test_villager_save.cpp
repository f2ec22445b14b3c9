// The saved villager: every field at its offset, the weights in both forms, and what a
// damaged record loads as.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "villagers/CSavedVillager.h"
#include "villagers/VillagerFixture.h"

namespace {

// Checks the saved villager at the byte level as well as by round trip. The small readers and
// writers work on raw bytes at fixed offsets, so a moved or resized field shows even when saving
// and loading agree with each other. Fill gives a villager known legal values and Save turns them
// into the fixture's record. A test then inspects the bytes, or changes some of them and loads the
// record into a second villager that was reset first. Expectations after a load lean on Fill: an
// age of 745 or a salary of 170 comes from there.
const uint8_t* Bytes(const CSavedVillager& s) { return reinterpret_cast<const uint8_t*>(&s); }
uint8_t* Bytes(CSavedVillager& s) { return reinterpret_cast<uint8_t*>(&s); }
// Builds the value from the low byte up, so the expected byte order does not follow the machine's.
// Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more would otherwise
// be shifted into the sign of an int.
int32_t I32(const CSavedVillager& s, size_t at) {
    const uint8_t* b = Bytes(s) + at;
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}
// Gives 0..65535, never a negative number, so a weight of 45000 compares as written.
int U16(const CSavedVillager& s, size_t at) { return Bytes(s)[at] | Bytes(s)[at + 1] << 8; }
// Low byte first; a count of -1 cast to uint32_t lands as four 0xFF bytes. The caller keeps at + 3
// inside the record.
void PutU32(CSavedVillager& s, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) Bytes(s)[at + size_t(i)] = uint8_t(value >> (8 * i));
}
void PutU16(CSavedVillager& s, size_t at, int value) {
    Bytes(s)[at] = uint8_t(value);
    Bytes(s)[at + 1] = uint8_t(value >> 8);
}

}  // namespace

// The record is new for each test, but not for each row of a loop: there Fill and Save have to run
// again to undo the previous row's damage.
class SaveTest : public VillagerTest {
protected:
    // A villager with a distinct value in every saved field.
    void Fill(CVillager& x) {
        // What Fill writes has to stay legal by Load's rules, since the round trip expects no
        // message in the log. Some values sit right on a limit: trait 120 and praised behaviour
        // 410 are accepted, 121 and 411 are not.
        x.InUse = 1;
        x.MovedOut = 1;
        // Four different bytes, so a swapped order shows; the record holds them as 04 03 02 01.
        x.MovedOutTime = 0x01020304;
        CIdentity& id = x.Identity;
        id.Age = 745;
        id.Gender = 1;
        id.NameIndex = 157;
        id.VoiceSeed = 42;
        // strcpy stops at the terminator, while the round trip compares the whole identity with
        // memcmp, so the bytes behind the name need a known value first.
        std::memset(id.Name, 0, sizeof id.Name);
        std::strcpy(id.Name, "Zodiac");
        id.HeadVariant = 47;
        id.Outfit = 45;
        std::memset(id.ParentAName, 0, sizeof id.ParentAName);
        std::memset(id.ParentBName, 0, sizeof id.ParentBName);
        std::memset(id.PartnerName, 0, sizeof id.PartnerName);
        // 25 letters and the terminator make 26 bytes and fill the field to its end: it starts at
        // offset 60, the next name at 86.
        std::strcpy(id.ParentAName, "Abcdefghijklmnopqrstuvwxy");
        std::strcpy(id.ParentBName, "Luna");
        id.ParentAHead = 11;
        id.ParentAOutfit = 12;
        id.ParentBHead = 13;
        id.ParentBOutfit = 14;
        id.ConceivedFlag = 1;
        std::strcpy(id.PartnerName, "Kit");
        id.PartnerOutfit = 15;
        id.PartnerHead = 16;
        CVillagerStats& st = x.Stats;
        st.AgingSeconds = 1234;
        st.AgingStamp = 0x0A0B0C0D;
        st.ProcessedAge = 744;
        st.Health = 77;
        st.DeathCause = -1;
        st.PregnancyStart = 730;
        st.BabyCount = 3;
        st.JumpHeight = 31;
        st.Energy = 61;
        st.Happiness = 62;
        st.Mood = -321;
        st.Hunger = 63;
        st.Grime = 64;
        st.Bladder = 65;
        st.Fertility = 66;
        st.WantsKids = 67;
        st.LastPraised = 410;
        st.PraiseRepeats = 2;
        for (int i = 0; i < 7; ++i) {
            // Gives 0 1 0 1 0 1 0 with end times counting up from 1000, so a shift by one entry is
            // noticed.
            st.Symptoms[i] = uint8_t(i % 2);
            st.SymptomEnds[i] = 1000u + uint32_t(i);
        }
        st.MildInfection = 1;
        st.SevereInfection = 0;
        for (int i = 0; i < 4; ++i) {
            st.FoodGroups[i] = uint8_t(i != 2);
            st.FoodGroupEnds[i] = 2000u + uint32_t(i);
        }
        x.Career.CareerId = 90;
        x.Career.Level = 6;
        x.Career.Progress = 2999;
        // Needs the career and level set above, from which it works out 170. Load corrects a
        // salary that does not match them, so another number would not survive the round trip.
        x.Career.UpdateSalary();
        x.Likes.Traits[0] = 0;
        x.Likes.Traits[1] = -1;
        x.Likes.Traits[2] = 120;
        x.Dislikes.Traits[0] = 5;
        x.Dislikes.Traits[1] = 6;
        x.Dislikes.Traits[2] = 7;
        for (int i = 0; i < eBehavior_NumberOf; ++i) {
            // High enough that no weight is cut on saving: the largest is 100 + 7 * 410 = 2970.
            x.BehaviorParams[i].MaxWeight = 45000;
            x.BehaviorParams[i].Weight = 100 + 7 * i;
        }
    }
    CSavedVillager saved;
};

TEST_F(SaveTest, EveryFieldIsWrittenAtItsOffset) {
    Fill(v);
    // A gap that Save skipped would keep 0xEE and fail the checks for zero, such as those at 2,
    // 188, 267 and 1182.
    std::memset(Bytes(saved), 0xEE, sizeof saved);
    v.Save(saved);
    const CSavedVillager& s = saved;
    EXPECT_EQ(Bytes(s)[0], 1);
    EXPECT_EQ(Bytes(s)[1], 1);
    EXPECT_EQ(Bytes(s)[2] | Bytes(s)[3], 0);
    EXPECT_EQ(I32(s, 4), 0x01020304);
    // Identity from 8.
    EXPECT_EQ(I32(s, 8), 745);
    EXPECT_EQ(I32(s, 12), 1);
    EXPECT_EQ(I32(s, 16), 157);
    EXPECT_EQ(I32(s, 20), 42);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes(s) + 24), "Zodiac");
    EXPECT_EQ(I32(s, 52), 47);
    EXPECT_EQ(I32(s, 56), 45);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes(s) + 60), "Abcdefghijklmnopqrstuvwxy");
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes(s) + 86), "Luna");
    EXPECT_EQ(I32(s, 112), 11);
    EXPECT_EQ(I32(s, 116), 12);
    EXPECT_EQ(I32(s, 120), 13);
    EXPECT_EQ(I32(s, 124), 14);
    EXPECT_EQ(I32(s, 128), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(Bytes(s) + 132), "Kit");
    EXPECT_EQ(I32(s, 160), 15);
    EXPECT_EQ(I32(s, 164), 16);
    // Stats from 168.
    EXPECT_EQ(I32(s, 168), 1234);
    EXPECT_EQ(I32(s, 172), 0x0A0B0C0D);
    EXPECT_EQ(I32(s, 176), 744);
    EXPECT_EQ(I32(s, 180), 77);
    EXPECT_EQ(I32(s, 184), -1);
    for (size_t at = 188; at < 204; ++at) EXPECT_EQ(Bytes(s)[at], 0) << at;
    EXPECT_EQ(I32(s, 204), 730);
    EXPECT_EQ(I32(s, 208), 3);
    EXPECT_EQ(I32(s, 212), 0);
    EXPECT_EQ(I32(s, 216), 31);
    // In record order, ten values of four bytes: 220 + 4 * 10 = 260, where the seven symptom bytes
    // begin. Byte 267 then pads them to the end times at 268.
    const int needs[] = {61, 62, -321, 63, 64, 65, 66, 67, 410, 2};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(I32(s, 220 + 4 * size_t(i)), needs[i]) << i;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Bytes(s)[260 + i], i % 2) << i;
        EXPECT_EQ(I32(s, 268 + 4 * size_t(i)), 1000 + i) << i;
    }
    EXPECT_EQ(Bytes(s)[267], 0);
    EXPECT_EQ(Bytes(s)[296], 1);
    EXPECT_EQ(Bytes(s)[297], 0);
    EXPECT_EQ(Bytes(s)[298] | Bytes(s)[299], 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Bytes(s)[300 + i], i != 2 ? 1 : 0) << i;
        EXPECT_EQ(I32(s, 304 + 4 * size_t(i)), 2000 + i) << i;
    }
    // Career from 320, likes and dislikes, weights.
    EXPECT_EQ(I32(s, 320), 90);
    EXPECT_EQ(I32(s, 324), 6);
    EXPECT_EQ(I32(s, 328), 2999);
    EXPECT_EQ(I32(s, 332), 170);
    const int traits[] = {0, -1, 120, 5, 6, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(I32(s, 336 + 4 * size_t(i)), traits[i]) << i;
    // Two bytes a weight, so the last one ends at 360 + 2 * 411 = 1182. The older form needs the
    // room behind it: its 403 weights of four bytes reach to 1972.
    for (int i = 0; i < 411; ++i) EXPECT_EQ(U16(s, 360 + 2 * size_t(i)), 100 + 7 * i) << i;
    for (size_t at = 1182; at < 1976; ++at) EXPECT_EQ(Bytes(s)[at], 0) << at;
    EXPECT_EQ(I32(s, 1976), 411);
}

TEST_F(SaveTest, ASavedVillagerLoadsBackTheSame) {
    Fill(v);
    v.Save(saved);
    CVillager back;
    back.SlotIndex = 3;
    back.Reset();
    back.Load(saved);
    EXPECT_EQ(std::memcmp(&back.Identity, &v.Identity, sizeof v.Identity), 0);
    EXPECT_EQ(std::memcmp(&back.Stats, &v.Stats, sizeof v.Stats), 0);
    EXPECT_EQ(std::memcmp(&back.Career, &v.Career, sizeof v.Career), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Likes.Traits[i], v.Likes.Traits[i]);
        EXPECT_EQ(back.Dislikes.Traits[i], v.Dislikes.Traits[i]);
    }
    EXPECT_EQ(back.InUse, 1);
    EXPECT_EQ(back.MovedOut, 1);
    EXPECT_EQ(back.MovedOutTime, v.MovedOutTime);
    for (int i = 0; i < eBehavior_NumberOf; ++i) EXPECT_EQ(back.BehaviorParams[i].Weight, 100 + 7 * i) << i;
    // Saving again gives the same bytes.
    CSavedVillager again;
    back.Save(again);
    // Covers padding and spare bytes too. ASSERT stops at the first difference instead of
    // reporting every byte behind it.
    for (size_t at = 0; at < sizeof saved; ++at) ASSERT_EQ(Bytes(again)[at], Bytes(saved)[at]) << at;
    // A message here would mean that Load took a legal value for damage.
    EXPECT_EQ(LogText().find("Saved villager"), std::string::npos);
}

TEST_F(SaveTest, WeightsAreCappedAndASpiritIsNotSaved) {
    Fill(v);
    // The smaller of Weight and MaxWeight is saved: 50000 against Fill's 45000 gives 45000, and
    // 700 against 600 gives 600. Weight 20 lies at 360 + 2 * 20.
    v.BehaviorParams[20].Weight = 50000;
    v.BehaviorParams[21].Weight = 700;
    v.BehaviorParams[21].MaxWeight = 600;
    // Fill set InUse to 1, so the zero in byte 0 comes from this flag alone.
    v.IsSpiritCopy = 1;
    v.Save(saved);
    EXPECT_EQ(U16(saved, 360 + 40), 45000);
    EXPECT_EQ(U16(saved, 360 + 42), 600);
    EXPECT_EQ(Bytes(saved)[0], 0);
    CVillager back;
    back.Reset();
    back.Load(saved);
    EXPECT_EQ(back.InUse, 0);
}

TEST_F(SaveTest, TheOlderFormKeepsFourBytesAWeight) {
    Fill(v);
    v.Save(saved);
    // Clears the two-byte weights and also the count at 1976, so nothing of the newer form is left
    // to steer Load.
    for (size_t at = 360; at < 1980; ++at) Bytes(saved)[at] = 0;
    // Only the low half counts: weight 5 is stored as 0xABCD03ED and must load as 1005. The first
    // three lose their high halves below, at 362, 366 and 370. In the newer form these places hold
    // weights 1, 3 and 5, which Fill makes 107, 121 and 135, so such a record is not taken for the
    // older form.
    for (int i = 0; i < 403; ++i) PutU32(saved, 360 + 4 * size_t(i), 0xABCD0000u | uint32_t(1000 + i));
    // The older form is told by zero high halves of its first three weights.
    for (size_t at : {362, 366, 370}) PutU16(saved, at, 0);
    CVillager back;
    back.Reset();
    // No stored weight is 1, so one that Load leaves out fails the comparison.
    for (int i = 0; i < eBehavior_NumberOf; ++i) back.BehaviorParams[i].Weight = 1;
    back.Load(saved);
    for (int i = 0; i < 403; ++i) EXPECT_EQ(back.BehaviorParams[i].Weight, 1000 + i) << i;
}

TEST_F(SaveTest, TheCountSaysHowManyWeightsAreStored) {
    Fill(v);
    v.Save(saved);
    // Weights nobody has behind the first 403, to tell whether they were read.
    for (int i = 403; i < 411; ++i) PutU16(saved, 360 + 2 * size_t(i), 65001 + i - 403);
    auto savedWeight = [](int i) { return i < 403 ? 100 + 7 * i : 65001 + i - 403; };
    struct Row {
        int32_t count;
        int stored;
    };
    // A count from 403 to 411 is followed, any other falls back to 403. So 405 also reads weights
    // 403 and 404, while 402, 412 and -1 stop after the first 403.
    const Row rows[] = {{411, 411}, {403, 403}, {405, 405}, {402, 403}, {412, 403}, {-1, 403}, {99999, 403}};
    for (const Row& r : rows) {
        PutU32(saved, 1976, uint32_t(r.count));
        CVillager back;
        back.Reset();
        back.Load(saved);
        for (int i = 0; i < eBehavior_NumberOf; ++i) {
            // A weight that is not read must not show the planted number, 65001 to 65008, which is
            // why those lie far from the ordinary ones.
            if (i < r.stored)
                EXPECT_EQ(back.BehaviorParams[i].Weight, savedWeight(i)) << r.count << " " << i;
            else
                EXPECT_NE(back.BehaviorParams[i].Weight, savedWeight(i)) << r.count << " " << i;
        }
    }
}

TEST_F(SaveTest, DamagedValuesAreBroughtIntoRange) {
    struct Row {
        const char* what;
        // One kind of damage at a time. It has to be something Load repairs, as the loop expects a
        // log message for every row.
        std::function<void(CSavedVillager&)> damage;
        // Checks what follows from a repair as well. Level 9 becomes 7 and the salary moves with
        // it from 170 to 80; an unknown career takes level and salary along, but a Progress of
        // 2999 stays.
        std::function<bool(const CVillager&)> sound;
    };
    // clang-format off
    const Row rows[] = {
        {"career id", [](CSavedVillager& s) { s.Career.CareerId = 500; },
         [](const CVillager& x) { return x.Career.CareerId == -1 && x.Career.Level == -1 && x.Career.Salary == 0; }},
        {"career level", [](CSavedVillager& s) { s.Career.Level = 9; },
         [](const CVillager& x) { return x.Career.Level == 7 && x.Career.Salary == 80; }},
        {"salary", [](CSavedVillager& s) { s.Career.Salary = -70000; },
         [](const CVillager& x) { return x.Career.Salary == 170; }},
        {"no career with a level", [](CSavedVillager& s) { s.Career.CareerId = -1; },
         [](const CVillager& x) { return x.Career.Level == -1 && x.Career.Salary == 0 && x.Career.Progress == 2999; }},
        {"traits", [](CSavedVillager& s) {
             // A bad trait is not moved to the nearest one: 121 and -7 both become -1, a value
             // that Fill also uses for a like.
             s.Likes[1] = 121;
             s.Dislikes[2] = -7;
         },
         [](const CVillager& x) { return x.Likes.Traits[1] == -1 && x.Dislikes.Traits[2] == -1; }},
        {"looks", [](CSavedVillager& s) {
             // Looks do go to the nearest end: heads 50 and 99 become 49, outfit -1 becomes 0.
             s.Identity.HeadVariant = 50;
             s.Identity.Outfit = -1;
             s.Identity.PartnerHead = 99;
         },
         [](const CVillager& x) {
             return x.Identity.HeadVariant == 49 && x.Identity.Outfit == 0 && x.Identity.PartnerHead == 49;
         }},
        {"name number", [](CSavedVillager& s) { s.Identity.NameIndex = -4; },
         [](const CVillager& x) { return x.Identity.NameIndex == 1; }},
        {"name without an end", [](CSavedVillager& s) { std::memset(s.Identity.Name, 'a', sizeof s.Identity.Name); },
         [](const CVillager& x) { return strlen(x.Identity.Name) == sizeof x.Identity.Name - 1; }},
        {"needs", [](CSavedVillager& s) {
             // The same limits the setters keep during play; hunger starts at 1, not 0.
             s.Stats.Health = 300;
             s.Stats.Hunger = 0;
             s.Stats.Mood = 9999;
         },
         [](const CVillager& x) { return x.Stats.Health == 100 && x.Stats.Hunger == 1 && x.Stats.Mood == 500; }},
        {"babies", [](CSavedVillager& s) { s.Stats.BabyCount = 40; },
         [](const CVillager& x) { return x.Stats.BabyCount == 3; }},
        {"processed age", [](CSavedVillager& s) { s.Stats.ProcessedAge = 99999; },
         [](const CVillager& x) { return x.Stats.ProcessedAge == 745; }},
        {"praised behaviour", [](CSavedVillager& s) { s.Stats.LastPraised = 411; },
         [](const CVillager& x) { return x.Stats.LastPraised == 0; }},
        {"cause of death", [](CSavedVillager& s) { s.Stats.DeathCause = 8; },
         [](const CVillager& x) { return x.Stats.DeathCause == -1; }},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Emptied for each row, or the message of an earlier row would satisfy the search.
        std::ofstream(m_logPath, std::ios::trunc).close();
        Fill(v);
        v.Save(saved);
        r.damage(saved);
        CVillager back;
        // The message checked below names this slot, so Reset has to leave SlotIndex as it is.
        back.SlotIndex = 4;
        back.Reset();
        back.Load(saved);
        EXPECT_EQ(back.InUse, 1) << r.what;
        EXPECT_TRUE(r.sound(back)) << r.what;
        EXPECT_NE(LogText().find("Saved villager 4: "), std::string::npos) << r.what;
        EXPECT_NE(LogText().find("damaged values brought into range"), std::string::npos)
            << r.what << ": " << LogText();
    }
}

TEST_F(SaveTest, ARecordThatIsNoPersonIsDropped) {
    struct Row {
        const char* what;
        std::function<void(CSavedVillager&)> damage;
    };
    // Age and gender are not brought into range; one bad value drops the whole record. Ages count
    // 20 to the year, so 2001 is just past a hundred years.
    const Row rows[] = {
        {"age below 0", [](CSavedVillager& s) { s.Identity.Age = -20; }},
        {"age beyond any life", [](CSavedVillager& s) { s.Identity.Age = 2001; }},
        {"gender", [](CSavedVillager& s) { s.Identity.Gender = 2; }},
    };
    for (const Row& r : rows) {
        std::ofstream(m_logPath, std::ios::trunc).close();
        Fill(v);
        v.Save(saved);
        r.damage(saved);
        CVillager back;
        back.SlotIndex = 5;
        back.Reset();
        back.Load(saved);
        EXPECT_EQ(back.InUse, 0) << r.what;
        // Fill saved InUse and MovedOut as 1, so these zeros show that nothing was taken over.
        EXPECT_EQ(back.MovedOut, 0) << r.what;
        EXPECT_EQ(back.Identity.Age, 0) << r.what;
        EXPECT_NE(LogText().find("Saved villager 5 dropped"), std::string::npos) << r.what;
    }
    // A hidden baby (not in use yet) is checked as well, and kept when sound.
    Fill(v);
    // InUse 0 alone does not make a record empty: the identity is still loaded, as the name and
    // the head variant show.
    v.InUse = 0;
    v.Identity.HeadVariant = 3;
    v.Save(saved);
    CVillager baby;
    baby.Reset();
    baby.Load(saved);
    EXPECT_EQ(baby.InUse, 0);
    EXPECT_STREQ(baby.Identity.Name, "Zodiac");
    EXPECT_EQ(baby.Identity.HeadVariant, 3);
}
