/*
 * Turns a life event and up to two names into a card and shows it in a letter box. A fixed table
 * links each kind to its title, quotations and pictures; one quotation and one picture are drawn
 * at random for each card. Making the card is separate from showing it, so a card can be filled
 * without a scene.
 */
#include "events/LifeEventAnnouncement.h"

#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/theMessageBoxDlg.h"

namespace {

struct AnnouncementRow {
    int Kind;
    int Title;
    int FirstQuotation;
    int QuotationCount;
    // Points to an array of at least PictureCount ids; a larger count would let the draw read past
    // its end.
    const int32_t* Pictures;
    int PictureCount;
};

const int32_t kWeddingPictures[] = {610};    // "wedding.jpg"
const int32_t kBirthPictures[] = {611};      // "birth.jpg"
const int32_t kPromotionPictures[] = {613};  // "promotion.jpg"
const int32_t kDeathPictures[] = {614};      // "death.jpg"
const int32_t kCollegePictures[] = {612};    // "college.jpg"

// The quotations of a row are consecutive ids.
const AnnouncementRow kRows[] = {
    {eLifeEvent_Wedding, eString_WeddingTitle, eString_WeddingQuote1, 13, kWeddingPictures, 1},
    {eLifeEvent_Birth, eString_BirthTitle, eString_BirthQuote1, 11, kBirthPictures, 1},
    {eLifeEvent_Promotion, eString_PromotionTitle, eString_PromotionQuote1, 15, kPromotionPictures, 1},
    {eLifeEvent_Death, eString_DeathTitle, eString_DeathQuote1, 13, kDeathPictures, 1},
    {eLifeEvent_College, eString_CollegeTitle, eString_CollegeQuote1, 12, kCollegePictures, 1},
};

}  // namespace

bool MakeLifeEventCard(int kind, const char* name, const char* name2, CAnnouncementCard& card) {
    const AnnouncementRow* row = nullptr;
    for (const AnnouncementRow& r : kRows)
        if (r.Kind == kind && r.QuotationCount >= 1 && r.PictureCount >= 1) {
            row = &r;
            break;
        }
    if (!row) return false;
    CTextResources* texts = CTextResources::GetInstance();
    // The first person is taken as female, the second as male.
    texts->FormatString(card.Title, sizeof card.Title, row->Title, name, false, 0, name2, true);
    // For a wedding the draw is 0 to 12, reaching the thirteen ids from eString_WeddingQuote1 on.
    // A new quotation must directly follow the others and raise the count.
    const int quotation = qevRandom(row->QuotationCount);
    card.Quotation = texts->GetString(row->FirstQuotation + quotation);
    const int picture = qevRandom(row->PictureCount);
    card.Picture = row->Pictures[picture];
    return true;
}

void ShowLifeEventAnnouncement(qevScene* scene, int kind, const char* name, const char* name2) {
    CAnnouncementCard card;
    if (!MakeLifeEventCard(kind, name, name2, card)) {
        RunMessageBoxText(scene, "Life Event not found!", eMsgBoxStyle_Default, false);
        return;
    }
    RunLetterBox(scene, card.Title, card.Picture, card.Quotation, eMsgBoxStyle_Default);
}
