// The life-event cards: title, quotation and picture by kind, and the notification that
// leads to them.
#include <string>

#include "core/strings/eStringsEvents.h"
#include "events/EventsFixture.h"
#include "events/LifeEventAnnouncement.h"

using namespace evtest;

class AnnouncementTest : public EventsTest {};

TEST_F(AnnouncementTest, EachKindHasItsCard) {
    const struct {
        int kind;
        const char* title;
        int firstQuotation, quotations, picture;
    } cases[] = {
        {eLifeEvent_Wedding, "Announcing the marriage of Ann and Bob!", eString_WeddingQuote1, 13, 610},
        {eLifeEvent_Birth, "A New Baby!", eString_BirthQuote1, 11, 611},
        {eLifeEvent_Promotion, "Ann got a promotion!", eString_PromotionQuote1, 15, 613},
        {eLifeEvent_Death, "Sadly, Ann has passed away.", eString_DeathQuote1, 13, 614},
        {eLifeEvent_College, "Ann is going to college!", eString_CollegeQuote1, 12, 612},
    };
    for (const auto& c : cases) {
        // Takes the first quotation, the last and one past the last, which must wrap round: for a
        // wedding 13 % 13 = 0 gives the first again.
        for (int pick : {0, c.quotations - 1, c.quotations}) {
            CAnnouncementCard card;
            // The first scripted value chooses the quotation. The script must be set before each
            // card is made, since making it uses up the draws.
            Script({pick, 0});
            ASSERT_TRUE(MakeLifeEventCard(c.kind, "Ann", "Bob", card)) << c.kind;
            EXPECT_STREQ(card.Title, c.title);
            const int quotation = c.firstQuotation + pick % c.quotations;
            EXPECT_STREQ(card.Quotation, CTextResources::GetInstance()->GetString(quotation)) << c.kind << " " << pick;
            EXPECT_EQ(card.Picture, c.picture);
        }
    }
}

// The quotations of a kind have consecutive string ids, so first + i reaches each one. Each must
// open with a quotation mark and close with one, followed by an empty line, a dash and the author.
// The counts repeat those of the table above, so a new quotation changes both and the total of 64.
TEST_F(AnnouncementTest, EveryQuotationHasItsAuthor) {
    const int first[] = {eString_WeddingQuote1, eString_BirthQuote1, eString_PromotionQuote1, eString_CollegeQuote1,
                         eString_DeathQuote1};
    const int counts[] = {13, 11, 15, 12, 13};
    int all = 0;
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i < counts[row]; ++i) {
            const std::string q = CTextResources::GetInstance()->GetString(first[row] + i);
            EXPECT_EQ(q.find("Unknown String Id"), std::string::npos) << first[row] + i;
            EXPECT_EQ(q.front(), '"') << q;
            EXPECT_NE(q.find("\"\n\n- "), std::string::npos) << q;
            ++all;
        }
    }
    EXPECT_EQ(all, 64);
}

TEST_F(AnnouncementTest, AKindWithoutACardMakesNone) {
    for (int kind : {0, 6, 7, -1}) {
        CAnnouncementCard card;
        EXPECT_FALSE(MakeLifeEventCard(kind, "Ann", nullptr, card)) << kind;
    }
}

class AnnouncementDialogTest : public EventDialogTest {
protected:
    // Must be called before the dialog opens, because the modal loop returns only once it is
    // closed. Enter comes at frame 8, so a frame count above 8 shows that the dialog was open
    // until then.
    void EnterWhenShown() {
        Play([](int frame) {
            if (frame == 8) Key(qevKey_Enter);
        });
    }
};

TEST_F(AnnouncementDialogTest, TheCardOrTheNoticeIsShownUntilClosed) {
    // Kind 6 has no card but still shows a notice that waits for Enter.
    for (int kind : {1, 2, 3, 4, 5, 6}) {
        EnterWhenShown();
        ShowLifeEventAnnouncement(&parent, kind, "Ann", "Bob");
        EXPECT_GT(Frames(), 8) << kind;
    }
}

// Notifications come out in the order they were added, one per call, and each is entered in the
// happenings, whether a card was shown or not.
TEST_F(AnnouncementDialogTest, ANotificationIsAnnouncedThenRemembered) {
    // The notification names its people by slot, so slots 0 and 1 are filled first; -1 stands for
    // nobody.
    Person(0, eGender_Female, 400);
    Person(1, eGender_Male, 400);
    gs->AddNotification(eLifeEvent_Wedding, 0, 1);
    gs->AddNotification(eLifeEvent_HomeRenovation, -1, -1);
    EnterWhenShown();
    EXPECT_EQ(gs->ShowNextNotification(&parent, false), uint32_t(eLifeEvent_Wedding));
    EXPECT_GT(Frames(), 8);
    EXPECT_EQ(g_Happenings.Entries[0].Kind, int(eLifeEvent_Wedding));
    EXPECT_STREQ(g_Happenings.Entries[0].Name, "");  // a wedding keeps no name
    EnterWhenShown();
    EXPECT_EQ(gs->ShowNextNotification(&parent, false), uint32_t(eLifeEvent_HomeRenovation));
    EXPECT_EQ(Frames(), 0);  // no card
    EXPECT_EQ(g_Happenings.Entries[1].Kind, int(eLifeEvent_HomeRenovation));
}
