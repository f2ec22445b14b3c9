// Letters from grown children living away: when they come and how they read.
#include <string>

#include "core/strings/eStringsEvents.h"
#include "events/ChildLetter.h"
#include "events/EventsFixture.h"

using namespace evtest;

namespace {

// Checks the text of a letter from a grown child who has moved out, and the timer that delivers
// it. The fixture puts a reader at the computer in slot 0 and a child living away in slot 5;
// ComposeChildLetter then takes its choices from six scripted draws, from the writer down to the
// sign-off. The tests change one of these conditions at a time, or the buffer size.
std::string S(int id) { return CTextResources::GetInstance()->GetString(id); }

std::string Letter() {
    char buffer[1000];
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns a string.
    EXPECT_TRUE(ComposeChildLetter(buffer, sizeof buffer));
    return buffer;
}

}  // namespace

class ChildLetterTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        Person(0, eGender_Female, 400).CurrentBehavior = eBehavior_ReadingEmail;
        CVillager& away = Person(5, eGender_Male, 420);
        away.MarkMovedOut();
    }
};

TEST_F(ChildLetterTest, ALetterReadsFromHeaderToSignature) {
    // The writer, greeting 2, news 3, school line 1, closing 4, sign-off 2.
    Script({0, 2, 3, 1, 4, 2});
    EXPECT_EQ(Letter(), "To: P0\nFrom: P5\n\n" + S(eString_HiThere) + "\n\n  " + S(eString_StartedCollectingShells) +
                            S(eString_StudyingHard) + S(eString_ThanksAgainForHelp) + "\n\n" + S(eString_Later) +
                            ",\nP5");
}

TEST_F(ChildLetterTest, SchoolLinesForFourYearsThenNewsOfLife) {
    const struct {
        uint32_t seconds;
        int line;
    } cases[] = {{0, eString_StillGetHomesick},
                 {11999, eString_StillGetHomesick},
                 {4 * 12000 + 11999, eString_StillGetHomesick},
                 {5 * 12000, eString_HowAreThingsBackHome}};
    // Moves the clock on first, to leave room for a move up to 60000 seconds ago.
    Advance(100000);
    for (const auto& c : cases) {
        Slot(5).MovedOutTime = CGameClock::Now() - c.seconds;
        Script({0, 0, 0, 0, 0, 0});
        const std::string letter = Letter();
        EXPECT_NE(letter.find(S(c.line)), std::string::npos) << c.seconds << ": " << letter;
    }
}

TEST_F(ChildLetterTest, NobodyReadingNamesNobody) {
    Slot(0).CurrentBehavior = 0;
    Script({0, 0, 0, 0, 0, 0});
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // opening of the letter.
    EXPECT_EQ(Letter().rfind("To: \nFrom: P5\n\n", 0), 0u);
}

TEST_F(ChildLetterTest, NobodyAwayWritesNothing) {
    Slot(5).MovedOut = 0;
    // Old text in the buffer shows that a refusal also empties it.
    char buffer[1000] = "old";
    EXPECT_FALSE(ComposeChildLetter(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    // Moved out again, so that age alone causes the second refusal.
    Slot(5).MovedOut = 1;
    Slot(5).Identity.Age = 379;  // too young to count as grown and away
    EXPECT_FALSE(ComposeChildLetter(buffer, sizeof buffer));
}

TEST_F(ChildLetterTest, TheLetterNeverOverrunsItsBuffer) {
    std::snprintf(Slot(5).Identity.Name, sizeof Slot(5).Identity.Name, "%s", "Bartholomew-Maximilian");
    char small[40];
    // Filled with x so that a missing terminator would not pass for a short text. The letter must
    // be cut at 39 characters plus the zero, and still count as written.
    std::memset(small, 'x', sizeof small);
    Script({0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ComposeChildLetter(small, sizeof small));
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}

TEST_F(ChildLetterTest, TheAwayLetterArrivesOnItsSchedule) {
    // Cleared so that the time read below can only come from ScheduleAwayLetter.
    gs->NextAwayLetter = 0;
    gs->ScheduleAwayLetter();
    const uint32_t due = gs->NextAwayLetter;
    const uint32_t now = uint32_t(qevElapsedSeconds());
    EXPECT_GE(due, now + 20 * 3600);
    EXPECT_LE(due, now + 35 * 3600);
    gs->CheckAwayLetter();
    EXPECT_FALSE(gs->HasMail(eMail_AwayLetter));
    Advance(due - now + 1);
    Script({0, 10});  // the writer found, then 10 hours more
    gs->CheckAwayLetter();
    EXPECT_TRUE(gs->HasMail(eMail_AwayLetter));
    // The next wait is 20 hours plus the draw, here 10, counted from the delivery.
    EXPECT_EQ(gs->NextAwayLetter, uint32_t(qevElapsedSeconds()) + 30 * 3600);
}
