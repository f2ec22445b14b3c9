#pragma once
// The card that announces a wedding, a birth, a promotion, a death or a child leaving for
// college: a title naming the people, a picture and a quotation.
#include <cstddef>
#include <cstdint>

class qevScene;

struct CAnnouncementCard {
    char Title[300] = {};
    const char* Quotation = nullptr;  // the string table's text
    int32_t Picture = 0;              // eImageId
};

// Fills the card of a kind (eLifeEvent 1..5); false for a kind without a card.
bool MakeLifeEventCard(int kind, const char* name, const char* name2, CAnnouncementCard& card);
// Shows the card over the scene and returns when it is closed; a kind without a card
// shows "Life Event not found!" instead.
void ShowLifeEventAnnouncement(qevScene* scene, int kind, const char* name, const char* name2);
