/*
 * Keeps the settings on screen in step with the game state, the sound and music players and the
 * screen mode. The dots and sliders are not controls: DrawContents paints them and OnPress and
 * OnMouse test the same places by coordinates from m_ox and m_oy, so the two sides must be changed
 * together. The buttons and track boxes are controls and report through OnMessage. A promo code
 * travels further: it is sent to the web client, the answer comes back to a static callback that
 * applies it and stores a message box, and OnUpdate shows that box.
 */
#include "ui/menus/theOptionsDialog.h"

#include <cstring>
#include <memory>

#include "core/CBankAccount.h"
#include "core/CFamilyStats.h"
#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/CMusicPlayer.h"
#include "core/CPopulationTracker.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsScreens.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "online/CWebClient.h"
#include "online/CodeReply.h"
#include "online/RedeemCreditDlg.h"
#include "ui/TextFormat.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"

namespace {

constexpr int kGreenButton = 296;  // "btn_green.png"
constexpr int kDotBlank = 355;     // "radioblank.png"
constexpr int kDotSelected = 356;  // "radioselected.png"
constexpr int kCheckStrip = 357;   // "CheckboxStrip.png"
constexpr int kSliderBar = 359;    // "WideSlider2.png"
constexpr int kKnob = 360;         // "sliderhandle.png"
constexpr int kPausedSpeed = 999;
constexpr int kNormalSpeed = 10;
constexpr int kTrackBoxX[4] = {267, 355, 443, 531};
constexpr int kTrackLabelX[4] = {251, 339, 427, 515};
constexpr float kBrokerageStep = 0.02f;

const qevColor kWhite(255, 255, 255, 255);

theOptionsDialog* g_showing = nullptr;

// The code sent last; the request reads it after the dialog that typed it may be gone.
char g_promoCode[21] = {};

// The right and bottom edges are outside, so a box from 240 to 272 covers 32 pixels.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// The fraction is dropped: volume 0.5 gives 131.5 and puts the knob at 131.
int KnobFor(float volume) { return static_cast<int>(volume * theOptionsDialog::kKnobRange); }

// The tracker is updated once while the old speed still holds and again when the new one is in
// place, so both calls have to stay around the change. With addToCurrent the clock gets the plain
// speed but the game state gets the sum: pausing at 10 stores 10 + 999 = 1009. Readers therefore
// test for a pause with >= kPausedSpeed.
void SetGameSpeed(theGameState& gs, int speed, bool addToCurrent) {
    CPopulationTracker::GetInstance()->Update();
    CGameClock::SetSpeed(speed);
    if (addToCurrent)
        gs.TimeSpeed += speed;
    else
        gs.TimeSpeed = speed;
    CPopulationTracker::GetInstance()->Update();
}

}  // namespace

theOptionsDialog::theOptionsDialog(const char* closeCaption, int style)
    : qevTiledDialog(true), m_gameState(theGameState::GetInstance()), m_texts(CTextResources::GetInstance()) {
    // The full screen row is offered only when neither ini key forces a mode; a missing key counts
    // as 0.
    m_showFullScreen =
        qevReadIniInt("ForceFullScreen", 0, "qev.ini") == 0 && qevReadIniInt("ForceWindowed", 0, "qev.ini") == 0;
    // While this word is 0 the speed row is not drawn, and OnPress stops before it tests the
    // places for speed and for day and night.
    m_showGameRows = CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt] != 0;

    CImageTable* images = CImageTable::GetInstance();
    m_dotBlank = images->GetImage(kDotBlank);
    m_dotSelected = images->GetImage(kDotSelected);
    m_sliderBar = images->GetImage(kSliderBar);
    m_knob = images->GetImage(kKnob);
    m_checkStrip = images->GetFrames(kCheckStrip);

    CreateFrame(images->GetDialogFrame(style), kWidth, kHeight);
    const qevRect r = GetRect();
    // The content is centred in the frame's rectangle: with left 100 and width 700 the origin is
    // 100 + (700 - 640) / 2 = 130. Layout reads m_oy and m_checkStrip, so both have to be set
    // before it is called.
    m_ox = r.left + (r.Width() - kWidth) / 2;
    m_oy = r.top + (r.Height() - kHeight) / 2;
    m_centreX = r.left + r.Width() / 2;

    m_soundVolume = m_gameState->GetSoundVolume();
    m_musicVolume = m_gameState->GetMusicVolume();
    Layout(closeCaption);
    m_soundKnob = KnobFor(m_soundVolume);
    m_musicKnob = KnobFor(m_musicVolume);
    m_fullScreen = m_gameState->FullScreen;
    g_showing = this;
}

theOptionsDialog* theOptionsDialog::Showing() { return g_showing; }

theOptionsDialog::~theOptionsDialog() {
    if (g_showing == this) g_showing = nullptr;
    // A code reply that comes after the dialog closed reaches no one.
    g_WebClient.ForgetCaller(this);
}

void theOptionsDialog::Layout(const char* closeCaption) {
    const qevRect r = GetRect();
    const int W = r.Width(), H = r.Height();
    CImageTable* images = CImageTable::GetInstance();
    qevFont* closeFont = m_texts->GetFont(eFont_Segoe36Bold);

    m_close = new qevButton(kCloseButton, images->GetFrames(kGreenButton), 0, 0, this, false);
    m_close->SetCaption(closeCaption ? closeCaption : "", kWhite, kWhite, kWhite, closeFont);
    // Placed after the caption is set, in coordinates relative to the dialog: centred, with 30
    // pixels left below it.
    m_close->SetPosition(W / 2 - m_close->GetWidth() / 2, H - m_close->GetHeight() - 30);
    AddControl(m_close);

    // Eviction is offered once, and only to a family of fewer than two generations. The
    // button is made as the rule says but not shown: eviction is not reachable from here.
    if (!g_FamilyTree.Started && g_FamilyTree.GenerationCount < 2) {
        // Held by the unique_ptr alone, since it never goes through AddControl.
        m_evict = std::make_unique<qevButton>(kEvictButton, images->GetFrames(kGreenButton), 0, 0, this, false);
        m_evict->SetCaption(m_texts->GetString(eString_Evict), kWhite, kWhite, kWhite,
                            m_texts->GetFont(eFont_Segoe32Bold));
        m_evict->SetPosition(466, H - m_evict->GetHeight() - 30);
    }

    for (int k = 0; k < 4; ++k) {
        // The boxes' row takes the content's screen top as a dialog offset, as it always has;
        // on a 768-pixel screen that puts them beside the track numbers.
        m_boxes[k] = new qevRadioButton(kFirstTrackBox + k, m_checkStrip, kTrackBoxX[k], m_oy + 75, this, nullptr,
                                        qevColor(0, 0, 0, 0), nullptr);
        // Boxes count from 0 and tracks from 1: box 0 has control id 5 and stands for track 1.
        m_boxes[k]->SetChecked(m_gameState->IsMusicTrackEnabled(k + 1));
        AddControl(m_boxes[k]);
    }
}

bool theOptionsDialog::OnKey(int /*type*/, int /*code*/, int /*character*/) { return false; }

void theOptionsDialog::OnPress(int x, int y) {
    theGameState& gs = *m_gameState;
    const int ox = m_ox, oy = m_oy;
    if (m_showFullScreen) {
        qevScreen* screen = GetScreen();
        if (Inside(x, y, ox + 240, oy + 245, ox + 272, oy + 277)) {
            // The wish is recorded first and the mode switched after. OnUpdate later overwrites
            // both values with what the screen reports, so the dots show the mode really in force.
            gs.FullScreen = m_fullScreen = 1;
            if (screen && screen->IsWindowed()) screen->EnterFullscreen();
        } else if (Inside(x, y, ox + 328, oy + 245, ox + 360, oy + 277)) {
            gs.FullScreen = m_fullScreen = 0;
            if (screen && !screen->IsWindowed()) screen->LeaveFullscreen();
        }
    }
    // A drag starts only on the knob, not elsewhere on the bar, and the place tested moves with
    // the knob. The return keeps one press from starting two drags.
    if (Inside(x, y, ox + 244 + m_musicKnob, oy + 100, ox + 266 + m_musicKnob, oy + 132)) {
        m_draggingMusic = true;
        return;
    }
    if (Inside(x, y, ox + 244 + m_soundKnob, oy + 60, ox + 266 + m_soundKnob, oy + 92)) {
        m_draggingSound = true;
        return;
    }
    if (!m_showGameRows) return;
    if (Inside(x, y, ox + 240, oy + 315, ox + 272, oy + 347)) {
        // The test keeps a second press from adding 999 again.
        if (gs.TimeSpeed < kPausedSpeed) SetGameSpeed(gs, kPausedSpeed, true);
    } else if (Inside(x, y, ox + 328, oy + 315, ox + 360, oy + 347)) {
        // Sets 10 outright and does not take the pause back off: a speed of 5 that was paused as
        // 1004 comes back as 10.
        SetGameSpeed(gs, kNormalSpeed, false);
    } else if (Inside(x, y, ox + 240, oy + 390, ox + 272, oy + 422)) {
        gs.ReverseDayNight = 1;
    } else if (Inside(x, y, ox + 328, oy + 390, ox + 360, oy + 422)) {
        gs.ReverseDayNight = 0;
    }
}

bool theOptionsDialog::OnMouse(int type, int x, int y) {
    theGameState& gs = *m_gameState;
    if (type == qevEvent_ButtonDown) {
        OnPress(x, y);
    } else if (type == qevEvent_MouseMove && (m_draggingSound || m_draggingMusic)) {
        // The knob is drawn from m_ox + 244, so taking off 254 keeps the pointer 10 pixels right
        // of the knob's left edge. Only x counts, so the pointer may leave the row during a drag.
        int p = x - m_ox - 254;
        if (p < 0) p = 0;
        if (p > kKnobMax) p = kKnobMax;
        const float volume = static_cast<float>(p) / static_cast<float>(kKnobRange);
        if (m_draggingSound) {
            // The volume goes to three places: the game state, the member used for the click on
            // release, and the sound manager, so it is heard during the drag.
            gs.SoundVolume = m_soundVolume = volume;
            g_SoundManager.SetMasterVolume(volume);
            m_soundKnob = KnobFor(volume);
        } else {
            m_musicVolume = volume;
            g_MusicPlayer.SetVolume(volume);
            gs.MusicVolume = volume;
            m_musicKnob = KnobFor(volume);
        }
    } else if (type == qevEvent_ButtonUp) {
        // The click is heard at the volume just chosen.
        if (m_draggingSound) g_SoundManager.PlayAtVolume(eSound_ButtonSwitch, m_soundVolume);
        m_draggingSound = false;
        m_draggingMusic = false;
    }
    return false;
}

// Any click that OnMessage does not know ends up here. All four boxes are copied to the game state
// first, so that the player chooses among the new set. Id 6 gives 6 - 4 = 2, and track 2 starts if
// its box is now ticked; an id outside 5 to 8 counts as not ticked.
void theOptionsDialog::OnTrackBox(int id) {
    for (int k = 0; k < 4; ++k) m_gameState->SetMusicTrackEnabled(k + 1, m_boxes[k]->IsChecked());
    const int k = id - (kFirstTrackBox - 1);
    const bool ticked = k >= 1 && k <= 4 && m_boxes[k - 1]->IsChecked();
    // -1 lets the player pick an allowed song, stopping one just switched off.
    g_MusicPlayer.PlayTrack(ticked ? k : -1);
}

bool theOptionsDialog::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    switch (param) {
        case kCloseButton:
            Close();
            g_SoundManager.PlaySound(eSound_ButtonSwitch);
            return true;
        case kEnterCodeButton: {
            RedeemCreditDlg entry;
            // A result of 0 means the code was confirmed; any other result sends nothing.
            if (entry.DoModal(this, false) == 0) {
                // At most 20 characters are kept, and strncpy adds no terminator when it fills
                // them all, so the last byte is set by hand.
                std::strncpy(g_promoCode, entry.GetCode(), sizeof g_promoCode - 1);
                g_promoCode[sizeof g_promoCode - 1] = '\0';
                SendPromoCode();
            }
            return true;
        }
        case kEvictButton:
            if (RunMessageBox(this, eString_EvictMsg, eMsgBoxStyle_Default, true) == 0) EvictFamily();
            return true;
        default: OnTrackBox(param); return false;
    }
}

void theOptionsDialog::EvictFamily() {
    g_FamilyTree.Reset();
    g_VillagerManager.ResetAll();
    // The mode is chosen before the switch, so that it is in place when the adoption scene takes
    // over.
    CAdoptionScene::SetMode(CAdoptionScene::eMode_NewFounder);
    m_gameState->SwitchScene(eScene_Adoption);
    Close();
}

// The dialog goes along as a bare pointer and comes back as the callback's context, which is why
// the destructor has to make the client forget it.
void theOptionsDialog::SendPromoCode() {
    g_WebClient.RedeemPromoCode(g_promoCode, "HW2", &theOptionsDialog::OnPromoCodeReply, this);
}

void theOptionsDialog::SetPendingReply(const char* text) {
    // A second reply before the first was shown replaces it.
    m_pendingReply = std::make_unique<theMessageBoxDlg>(text, eMsgBoxStyle_Default, false);
}

// Turns the reply's type and value into a change of the account and a text for the player. The
// value is checked before anything is credited, and a null type is treated as an unknown one.
// Without a dialog it returns at once and credits nothing.
void theOptionsDialog::OnPromoCodeReply(const char* type, int64_t value, void* context) {
    auto* dialog = static_cast<theOptionsDialog*>(context);
    if (!dialog) return;
    CTextResources* texts = CTextResources::GetInstance();
    char text[256];
    const char* kind = type ? type : "";
    if (std::strcmp(kind, "invalid") == 0) {
        dialog->SetPendingReply(texts->GetString(eOptionsCodeInvalid));
        return;
    }
    if (std::strcmp(kind, "coins") == 0 && CodeReply::IsValidCoins(value)) {
        CBankAccount::AddMoney(static_cast<float>(value), false);
        FormatNumbers(text, sizeof text, texts->GetString(eOptionsCodeCoins), value);
        dialog->SetPendingReply(text);
        return;
    }
    if (std::strcmp(kind, "brokerage") == 0 && CodeReply::IsValidBrokerage(value)) {
        // Each unit adds 0.02 to the rate, so a value of 3 raises it by 0.06.
        for (int64_t i = 0; i < value; ++i) CBankAccount::Rate += kBrokerageStep;
        FormatNumbers(text, sizeof text, texts->GetString(eOptionsCodeBrokerage), value);
        dialog->SetPendingReply(text);
        return;
    }
    // An error, an unknown type or a value out of range changes nothing.
    dialog->SetPendingReply(texts->GetString(eOptionsCodeProblem));
}

void theOptionsDialog::OnUpdate() {
    if (qevScreen* screen = GetScreen()) {
        m_fullScreen = screen->IsFullscreen() ? 1 : 0;
        m_gameState->FullScreen = m_fullScreen;
    }
    // Moving the box to m_shownReply frees the waiting place, and the second test keeps an update
    // that runs during DoModal from opening another box on top.
    if (m_pendingReply && !m_shownReply) {
        // A reply that comes while the box is up stays for the next frame.
        m_shownReply = std::move(m_pendingReply);
        m_shownReply->DoModal(this, false);
        m_shownReply.reset();
    }
    qevTiledDialog::OnUpdate();
}

// Draws one row's pair of dots. The offsets 240 and 328 are also the left edges of the places
// tested in OnPress. The screen is not checked here, so the caller has to do it, as DrawContents
// does.
void theOptionsDialog::DrawDots(int y, bool firstSelected, bool secondSelected) {
    qevScreen* screen = GetScreen();
    const qevImage* first = firstSelected ? m_dotSelected : m_dotBlank;
    const qevImage* second = secondSelected ? m_dotSelected : m_dotBlank;
    if (first) screen->DrawImage(first, m_ox + 240, y);
    if (second) screen->DrawImage(second, m_ox + 328, y);
}

void theOptionsDialog::DrawContents() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const int ox = m_ox, oy = m_oy;
    CTextResources& t = *m_texts;
    screen->DrawTextCentred(t.GetString(eSayOptions), m_centreX, oy + 10, kWhite);

    screen->DrawTextRight(t.GetString(eSounds), ox + 210, oy + 60, kWhite);
    if (m_sliderBar) screen->DrawImage(m_sliderBar, ox + 240, oy + 60);
    if (m_knob) screen->DrawImage(m_knob, ox + 244 + m_soundKnob, oy + 60);
    screen->DrawTextRight(t.GetString(eMusic), ox + 210, oy + 100, kWhite);
    if (m_sliderBar) screen->DrawImage(m_sliderBar, ox + 240, oy + 100);
    if (m_knob) screen->DrawImage(m_knob, ox + 244 + m_musicKnob, oy + 100);

    screen->DrawTextRight(t.GetString(eMusicTracks), ox + 210, oy + 178, kWhite);
    static const char* const kNumbers[4] = {"1", "2", "3", "4"};
    for (int k = 0; k < 4; ++k) screen->DrawText(kNumbers[k], ox + kTrackLabelX[k], oy + 214, kWhite);

    if (m_showFullScreen) {
        const bool full = m_fullScreen != 0;
        screen->DrawTextRight(t.GetString(eFullscreen), ox + 210, oy + 250, kWhite);
        screen->DrawText(t.GetString(eOn), ox + 242, oy + 285, kWhite);
        screen->DrawText(t.GetString(eOff), ox + 328, oy + 285, kWhite);
        DrawDots(full ? oy + 245 : oy + 250, full, !full);
    }
    if (m_showGameRows) {
        // A paused game holds 999 or more, for example 1009, and lights the first dot; exactly 10
        // lights the second.
        const int speed = m_gameState->TimeSpeed;
        screen->DrawTextRight(t.GetString(eGameSpeed), ox + 210, oy + 320, kWhite);
        screen->DrawText(t.GetString(eStopTime), ox + 240, oy + 355, kWhite);
        screen->DrawText(t.GetString(eNormal), ox + 328, oy + 355, kWhite);
        // A speed neither paused nor normal shows no dot.
        if (speed >= kPausedSpeed || speed == kNormalSpeed)
            DrawDots(oy + 315, speed >= kPausedSpeed, speed == kNormalSpeed);
    }
    const bool reversed = m_gameState->ReverseDayNight != 0;
    screen->DrawTextRight(t.GetString(eReverseDayNight), ox + 210, oy + 395, kWhite);
    screen->DrawText(t.GetString(eStopTime), ox + 240, oy + 425, kWhite);
    screen->DrawText(t.GetString(eNormal), ox + 328, oy + 425, kWhite);
    DrawDots(oy + 390, reversed, !reversed);
}
