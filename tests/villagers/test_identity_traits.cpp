// Names, looks and the trait sets of likes and dislikes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "villagers/CIdentity.h"
#include "villagers/CTraitSet.h"
#include "villagers/VillagerFixture.h"

namespace {

// Writes the entries directly, past the duplicate check in Add. A value of -1 marks a free entry,
// which may also stand between two traits.
CTraitSet Set(int a, int b, int c) {
    CTraitSet s;
    s.Traits[0] = a;
    s.Traits[1] = b;
    s.Traits[2] = c;
    return s;
}

}  // namespace

// Init makes five draws in a fixed order: gender, name index, voice seed, outfit, head. A gender
// draw of 50 gives 1 and 49 gives 0; the two numbers after it are the draw plus one, so 98 becomes
// 99.
TEST_F(VillagerTest, IdentityInitDrawsGenderNumbersAndLooksInOrder) {
    CIdentity id;
    // Fills the name with rubbish to show that Init clears the whole field and not just its first
    // character.
    std::memset(id.Name, 'x', sizeof id.Name);
    id.ConceivedFlag = 1;
    platform::RandScript({50, 98, 0, 49, 7});
    id.Init();
    EXPECT_EQ(id.Gender, 1);
    EXPECT_EQ(id.NameIndex, 99);
    EXPECT_EQ(id.VoiceSeed, 1);
    EXPECT_EQ(id.Outfit, 49);
    EXPECT_EQ(id.HeadVariant, 7);
    EXPECT_EQ(id.Age, 0);
    EXPECT_EQ(id.ConceivedFlag, 0);
    // Nothing of the old name is left to be saved.
    for (char c : id.Name) EXPECT_EQ(c, '\0');

    platform::RandScript({49, 0, 98, 0, 0});
    id.Init();
    EXPECT_EQ(id.Gender, 0);
    EXPECT_EQ(id.NameIndex, 1);
    EXPECT_EQ(id.VoiceSeed, 99);
}

TEST_F(VillagerTest, GenerateNameTakesListEntriesAndTheLastOneIsReachable) {
    struct Case {
        int gender;
        std::vector<int> draws;
        int seed;
        const char* name;
        int nameIndex;
        int voiceSeed;
    };
    // The first draw plus one is the name index, so 156 gives 157. A seed of -1 adds a draw for
    // the voice. The next draw picks the kind of name: 50 and 99 take the list entry, 0 builds a
    // name from two more draws.
    const Case cases[] = {
        {0, {156, 50}, 7, "Zulu", 157, 7},                                            // the given seed is kept
        {1, {156, 99}, 7, "Zodiac", 157, 7},    {0, {0, 49, 99}, -1, "Alex", 1, 50},  // -1 draws a seed of 1..50
        {1, {2, 0, 50}, -1, "Ata", 3, 1},       {0, {0, 0, 0, 0}, 3, "Ako", 1, 3},  // made up of the two syllable lists
        {1, {0, 0, 0, 0}, 3, "Sophiana", 1, 3},
    };
    for (const Case& c : cases) {
        CIdentity id;
        id.Gender = c.gender;
        platform::RandScript(c.draws);
        id.GenerateName(c.seed);
        EXPECT_STREQ(id.Name, c.name);
        EXPECT_EQ(id.NameIndex, c.nameIndex) << c.name;
        EXPECT_EQ(id.VoiceSeed, c.voiceSeed) << c.name;
        // Nothing may be left over: a draw added or removed in GenerateName would shift every
        // later random result.
        EXPECT_EQ(platform::RandScriptRemaining(), 0u) << c.name;
    }
}

// Runs on real random numbers, half of the names for each gender. GenerateName keeps the voice
// seed within 1 to 50, while Init can reach 99.
TEST_F(VillagerTest, GeneratedNamesAlwaysFitTheirField) {
    platform::RandClearScript();
    for (int i = 0; i < 2000; ++i) {
        CIdentity id;
        id.Gender = i % 2;
        id.GenerateName(-1);
        size_t length = strlen(id.Name);
        EXPECT_GT(length, 0u);
        EXPECT_LE(length, size_t(CIdentity::kMaxNameLength));
        EXPECT_GE(id.NameIndex, 1);
        EXPECT_LE(id.NameIndex, 157);
        EXPECT_GE(id.VoiceSeed, 1);
        EXPECT_LE(id.VoiceSeed, 50);
    }
}

TEST_F(VillagerTest, OutfitTiersCoverTheirRows) {
    // The tiers split outfits 0 to 49 into 32 common, 12 uncommon and 6 rare rows. A common draw
    // of 32 wraps round to 0, and the other tiers add their first row, so 11 gives 32 + 11 = 43.
    platform::RandScript({31, 32, 0, 11, 0, 5});
    EXPECT_EQ(RandomCommonOutfit(), 31);
    EXPECT_EQ(RandomCommonOutfit(), 0);
    EXPECT_EQ(RandomUncommonOutfit(), 32);
    EXPECT_EQ(RandomUncommonOutfit(), 43);
    EXPECT_EQ(RandomRareOutfit(), 44);
    EXPECT_EQ(RandomRareOutfit(), 49);
}

// An age of 1090 is still below the limit and 1100 has reached it. The two questions give opposite
// answers on both sides.
TEST_F(VillagerTest, IdentityAgesAndElders) {
    CIdentity id;
    id.Age = 1090;
    EXPECT_FALSE(id.IsElder());
    EXPECT_TRUE(id.IsNotElder());
    id.AddAge(10);
    EXPECT_EQ(id.Age, 1100);
    EXPECT_TRUE(id.IsElder());
    EXPECT_FALSE(id.IsNotElder());
}

TEST_F(VillagerTest, TraitSetAddRemoveAndContains) {
    CTraitSet s;
    // Trait 0 is a real trait, so a fresh set must hold -1 in its free entries or it would seem to
    // contain it.
    EXPECT_FALSE(s.Contains(0));
    EXPECT_TRUE(s.Add(5));
    EXPECT_FALSE(s.Add(5));  // present already
    EXPECT_TRUE(s.Add(0));
    EXPECT_TRUE(s.Add(120));
    EXPECT_FALSE(s.Add(7));  // full
    EXPECT_FALSE(s.Contains(7));
    EXPECT_EQ(s.Traits[0], 5);
    EXPECT_EQ(s.Traits[1], 0);
    EXPECT_EQ(s.Traits[2], 120);
    EXPECT_TRUE(s.Remove(0));
    EXPECT_FALSE(s.Remove(0));
    // Remove frees the entry in place and moves nothing up, so the next Add fills the gap in the
    // middle.
    EXPECT_EQ(s.Traits[1], -1);
    EXPECT_TRUE(s.Add(7));  // into the freed entry
    EXPECT_EQ(s.Traits[1], 7);
    s.Clear();
    for (int t : s.Traits) EXPECT_EQ(t, -1);
}

TEST_F(VillagerTest, AddRandomRedrawsHeldTraitsAndRefusesWhenFull) {
    CTraitSet s = Set(5, -1, -1);
    platform::RandScript({5, 126, 7});  // 5 is held, 126 % 121 is 5 again
    EXPECT_EQ(s.AddRandom(), 7);
    EXPECT_TRUE(s.Contains(7));
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);

    CTraitSet full = Set(1, 2, 3);
    // A full set returns -1 at once. Redrawing until a trait fits could not end here, as no entry
    // is free.
    platform::RandScript({1, 9});
    EXPECT_EQ(full.AddRandom(), -1);
    EXPECT_FALSE(full.Contains(9));
}

TEST_F(VillagerTest, RandomizeCountsTwoQuarterRolls) {
    struct Case {
        std::vector<int> draws;
        int count;
    };
    // A roll below 25 earns a trait: 24 counts and 25 does not. In the third case 99 misses, 0
    // hits and 10 is the trait drawn. The old traits are dropped first, as the count of 0 shows.
    const Case cases[] = {{{25, 99}, 0}, {{24, 25}, 1}, {{99, 0, 10}, 1}, {{0, 24, 10, 11}, 2}};
    for (const Case& c : cases) {
        CTraitSet s = Set(1, 2, 3);
        platform::RandScript(c.draws);
        s.Randomize();
        int n = 0;
        for (int t : s.Traits) n += t != -1;
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    }
}

TEST_F(VillagerTest, RandomizeAvoidingNeverTakesTheOtherSetsTraits) {
    CTraitSet likes = Set(3, 4, -1);
    CTraitSet dislikes;
    // The two zeros are the rolls and earn two traits. Then 3, 4 and 3 are refused as likes, 9 is
    // taken, the second 9 is refused as held already, and 12 is taken.
    platform::RandScript({0, 0, 3, 4, 3, 9, 9, 12});
    dislikes.RandomizeAvoiding(likes);
    EXPECT_EQ(dislikes.Traits[0], 9);
    EXPECT_EQ(dislikes.Traits[1], 12);
    EXPECT_EQ(dislikes.Traits[2], -1);

    platform::RandClearScript();
    for (int i = 0; i < 500; ++i) {
        likes.Randomize();
        dislikes.RandomizeAvoiding(likes);
        for (int t : dislikes.Traits) {
            if (t == -1) continue;
            EXPECT_FALSE(likes.Contains(t));
            EXPECT_GE(t, 0);
            EXPECT_LE(t, 120);
        }
    }
}

TEST_F(VillagerTest, TraitTextsNameTheTraitsAfterABlank) {
    // Free entries are skipped without leaving a stray comma, and an empty set gives an empty text
    // without the leading blank.
    EXPECT_STREQ(Set(5, -1, 120).LikesText(), " turnips, billiards");
    EXPECT_STREQ(Set(0, 8, -1).DislikesText(), " ants, bees");
    EXPECT_STREQ(Set(-1, -1, -1).LikesText(), "");
    EXPECT_STREQ(Set(67, -1, -1).LikesText(), " combing hair");
    // Each text has a buffer of its own.
    const char* likes = Set(9, -1, -1).LikesText();
    // Both sets are temporaries that are gone once their line ends, so the texts must live outside
    // them for the pointers to stay readable.
    const char* dislikes = Set(10, -1, -1).DislikesText();
    EXPECT_STREQ(likes, " the dark");
    EXPECT_STREQ(dislikes, " snakes");
}
