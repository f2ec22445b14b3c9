// Every text of the events, letters and announcements is in the string table and fills
// in for a man and for a woman.
#include <cstring>
#include <string>
#include <vector>

#include "core/strings/eStringsEvents.h"
#include "events/EventsFixture.h"
#include "events/eEvent.h"

using namespace evtest;

// Fills in the event texts and searches the results for leftovers. One test asks each event in the
// table for the text ids it uses; the next walks this string table row by row and so also reaches
// texts that no event getter returns. The last pins the exact wording for a woman and a man.
extern CStringRow g_StringRowsEvents[];

namespace {

// True if an opening brace survived the filling, or if the lookup answered with its text for an
// unknown id.
bool Unfilled(const char* text) { return std::strchr(text, '{') || std::strstr(text, "Unknown String Id"); }

}  // namespace

class EventTextsTest : public EventsTest {};

TEST_F(EventTextsTest, EveryEventTextFillsForAManAndAWoman) {
    CIslandEventManager* m = CIslandEventManager::GetInstance();
    for (int gender : {eGender_Male, eGender_Female}) {
        CVillager& first = Person(0, gender, 400);
        // One minus the gender gives the other one, which works only while the two values are 0
        // and 1.
        CVillager& second = Person(1, 1 - gender, 60, false);
        for (int i = 1; i < eEvent_TableSize; ++i) {
            CIslandEvent* e = m->GetEvent(i);
            if (!e) continue;
            // The people are set by hand instead of through Prepare, so events whose conditions
            // this household does not meet are checked too.
            e->Villager = &first;
            e->SecondVillager = &second;
            // These events keep a separate pointer for the second person of a choice.
            if (auto* ab = dynamic_cast<CIslandEventChoiceAB*>(e)) ab->ChoiceSecondVillager = &second;
            std::vector<int> ids = {e->GetDescriptionText()};
            if (e->HasChoices()) {
                ids.push_back(e->GetChoiceAText());
                ids.push_back(e->GetChoiceBText());
                ids.push_back(e->GetResultText(0));
                ids.push_back(e->GetResultText(1));
            }
            // Titles are fetched without filling, so a placeholder in one would fail here.
            const char* title = CTextResources::GetInstance()->GetString(e->GetTitleText());
            EXPECT_FALSE(Unfilled(title)) << i << ": " << title;
            for (int id : ids) {
                char text[2000];
                FormatEventText(*e, id, text, sizeof text);
                EXPECT_FALSE(Unfilled(text)) << "event " << i << " text " << id << ": " << text;
                EXPECT_GT(std::strlen(text), 0u) << "event " << i << " text " << id;
            }
        }
    }
}

// The rolled results, letters, e-mail lines and quotations too: every row of the block.
TEST_F(EventTextsTest, EveryRowOfTheEventsBlockFills) {
    CTextResources* texts = CTextResources::GetInstance();
    int rows = 0;
    // A row with id 0 ends the table.
    for (const CStringRow* row = g_StringRowsEvents; row->id != 0; ++row, ++rows) {
        // Two rows sharing an id but not a text would fail here, since a lookup gives one text.
        EXPECT_STREQ(texts->GetString(row->id), row->text) << row->key;
        for (bool male : {true, false}) {
            char text[2000];
            texts->FormatString(text, sizeof text, row->id, "Ann", male, 12, "Bob", !male);
            EXPECT_FALSE(Unfilled(text)) << row->key << ": " << text;
        }
    }
    // A stray zero id would end the loop early with every check passed; the count catches that.
    EXPECT_GT(rows, 380);
}

TEST_F(EventTextsTest, TheGenderedLinesFollowThePerson) {
    char text[300];
    // The flag after the name is the gender: false must give "her", true "him".
    CTextResources::GetInstance()->FormatString(text, sizeof text, eString_partnerPromotionMessage2, "Ann", false, 0,
                                                nullptr, true);
    EXPECT_STREQ(text, "Ann got a promotion! I'm so proud of her. ");
    CTextResources::GetInstance()->FormatString(text, sizeof text, eString_partnerPromotionMessage2, "Bob", true, 0,
                                                nullptr, true);
    EXPECT_STREQ(text, "Bob got a promotion! I'm so proud of him. ");
}
