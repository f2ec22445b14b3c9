/*
 * Builds and answers the purchase confirmation. The constructor does all the layout: a null or
 * empty message gives Buy and Cancel, any other message gives OK and the text, and m_canBuy
 * records which. It also works out where the picture and price go, and DrawContents paints them
 * there. The first click fixes the result in OnMessage, which then closes the dialog. g_showing
 * points at the latest dialog built until that one is destroyed.
 */
#include "ui/store/thePurchaseDialog.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/CBankAccount.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "ui/store/StoreItems.h"
#include "ui/theMessageBoxDlg.h"

namespace {

constexpr int kFrameImage = 351;
constexpr int kGreenButton = 296;
constexpr int kRedButton = 298;
constexpr int kBigOrangeButton = 301;
constexpr int kDescriptionLimit = 2000;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kNoBackground(0, 0, 0, 0);

thePurchaseDialog* g_showing = nullptr;

CTextResources* Text() { return CTextResources::GetInstance(); }

// The caller owns the button until it is released into the dialog's control list; one that is
// never released is deleted with its pointer.
std::unique_ptr<qevButton> MakeButton(qevScene* dialog, int id, int image, int caption, int font, bool clickSound) {
    auto b = std::make_unique<qevButton>(id, CImageTable::GetInstance()->GetFrames(image), 0, 0, dialog, false);
    b->SetCaption(Text()->GetString(caption), kWhite, kWhite, kWhite, Text()->GetFont(font));
    if (clickSound) b->SetSounds(g_SoundManager.GetSlot(eSound_ButtonSwitch).sound);
    return b;
}

// Returns a bare pointer that the caller has to pass to AddControl. A null text gives an empty
// label.
qevTextControl* MakeLabel(qevScene* dialog, const char* text, qevFont* font) {
    auto* label = new qevTextControl(dialog, 0, 0, text ? text : "", qevAlign_Centre, font, 1.0f);
    label->SetColors(kWhite, kNoBackground);
    return label;
}

}  // namespace

thePurchaseDialog* thePurchaseDialog::Showing() { return g_showing; }

thePurchaseDialog::thePurchaseDialog(int32_t shortDesc, int32_t longDesc, const char* priceText, const char* message,
                                     int32_t item, int32_t price)
    : qevTiledDialog(true), m_item(item), m_price(price) {
    g_showing = this;
    CreateFrame(CImageTable::GetInstance()->GetFrames(kFrameImage), 600, 400);
    const qevRect r = GetRect();
    // L and T go only into the picture and price positions, which are drawn directly; controls are
    // placed relative to the dialog.
    const int W = r.Width(), H = r.Height(), L = r.left, T = r.top;
    qevScreen* screen = GetScreen();
    qevFont* current = screen ? screen->GetFont() : nullptr;
    const int lineH = current ? current->GetTextHeight(nullptr) : 0;

    // Either Buy and Cancel or OK: the list takes those shown, the other ones go here.
    std::unique_ptr<qevButton> buy = MakeButton(this, kBuyButton, kGreenButton, eSayBuy, eFont_Segoe36Bold, false);
    std::unique_ptr<qevButton> ok = MakeButton(this, kOkButton, kGreenButton, eOK, eFont_Segoe36Bold, true);
    std::unique_ptr<qevButton> cancel = MakeButton(this, kCancelButton, kRedButton, eCancel, eFont_Segoe36Bold, true);
    m_moreCoins = MakeButton(this, kMoreCoinsButton, kBigOrangeButton, eSayGetMoreBucks, eFont_Segoe32Bold, false);
    const int w = ok->GetWidth(), h = ok->GetHeight();
    // With W 600 and w 75 the row takes 315, so x0 is 265 + (335 - 315) / 2 = 275: Buy starts
    // there, OK at 331 and Cancel at 378.
    const int x0 = 265 + (W - 265 - w * 21 / 5) / 2, y = H - 2 * h;
    buy->SetPosition(x0, y);
    ok->SetPosition(x0 + w * 3 / 4, y);
    cancel->SetPosition(x0 + w * 5 / 4 + 10, y);
    m_moreCoins->SetPosition(15, y);

    const bool hasMessage = message && message[0];
    m_canBuy = !hasMessage;
    if (!hasMessage) {
        AddControl(buy.release());
        AddControl(cancel.release());
        ok.reset();
    } else {
        AddControl(ok.release());
        buy.reset();
        cancel.reset();
        m_moreCoins->SetPosition(90, y);
    }

    const bool bigPicture = item >= 225;
    const int pw = bigPicture ? 80 : 60, yOff = bigPicture ? 8 : 0;
    m_hasPrice = priceText != nullptr;
    const int tw = m_hasPrice && current ? current->GetTextWidth(priceText) : 0;
    // Centres the picture, a gap of 38 and the price as one row. With L 0, W 600, tw 42 and pw 60
    // the row runs from 230 to 370 and the picture's centre is 260.
    m_pictureX = L + W / 2 - (tw + pw + 38) / 2 + pw / 2;
    m_pictureY = T + 3 * lineH + lineH / 2 + yOff;

    m_title = MakeLabel(this, StoreText(shortDesc).c_str(), nullptr);
    m_title->MoveTo(W / 2, lineH, true);
    AddControl(m_title);

    std::string text = StoreText(longDesc);
    // Cutting at 2000 leaves 200 characters of the buffer for wrapping and the closing null.
    if (text.size() > size_t(kDescriptionLimit)) text.resize(kDescriptionLimit);
    char wrapped[kDescriptionLimit + 200] = {};
    if (current)
        current->WrapText(text.c_str(), wrapped, sizeof wrapped, W - 40, false, 1.0f);
    else
        std::strncpy(wrapped, text.c_str(), sizeof wrapped - 1);
    int top;
    if (item != 0) {
        top = 5 * lineH + 2 * yOff + (hasMessage ? 0 : lineH / 2);
    } else {
        // Without an item there is no picture, so the text moves up: with lineH 30 it starts at
        // 135, or at 120 if there is no price text either.
        top = 5 * lineH + 2 * yOff - lineH / 2 - (priceText && priceText[0] ? 0 : lineH / 2);
    }
    m_description = MakeLabel(this, wrapped, Text()->GetFont(eFont_Segoe24Bold));
    m_description->MoveTo(W / 2, top, true);
    AddControl(m_description);

    if (m_hasPrice) {
        // The right end of the row: 260 + 30 + 42 + 38 = 370 in the example above.
        m_priceX = m_pictureX + pw / 2 + tw + 38;
        m_priceY = T + 3 * lineH + yOff;
    }

    if (hasMessage) {
        // A message of 30 characters keeps the larger font; one of 31 takes the smaller and starts
        // two lines higher.
        const bool longText = std::strlen(message) > size_t(kMessageFontLimit);
        m_messageFont = longText ? eFont_Segoe24Bold : eFont_Segoe32Bold;
        m_message = MakeLabel(this, message, Text()->GetFont(m_messageFont));
        m_message->MoveTo(W / 2, longText ? y - 4 * lineH - lineH / 2 : y - 2 * lineH - lineH / 2, true);
        AddControl(m_message);
    }
}

thePurchaseDialog::~thePurchaseDialog() {
    // A newer dialog may have taken the pointer over and must keep it.
    if (g_showing == this) g_showing = nullptr;
}

bool thePurchaseDialog::OnKey(int type, int code, int /*character*/) { return MessageBoxKeyHandler(*this, type, code); }

bool thePurchaseDialog::OnMessage(int message, int param) {
    if (message != qevMsg_Clicked) return false;
    // The first answer stands; keys pressed while the dialog fades out change nothing.
    if (m_answered) return true;
    m_answered = true;
    // A refused item has no Buy: nothing but Buy itself buys.
    if (param == kBuyButton && m_canBuy)
        m_result = 0;
    else if (param == kMoreCoinsButton)
        m_result = 1;
    else
        m_result = -1;
    Close();
    return true;
}

void thePurchaseDialog::DrawContents() {
    // Item 0 skips the price as well as the picture.
    if (m_item == 0) return;
    if (IsDecorItem(m_item)) {
        CInventory::DrawItemInBox(m_pictureX - 40, m_pictureY - 40, m_pictureX + 40, m_pictureY + 40, m_item);
    } else {
        CInventory::DrawItemIcon(m_pictureX, m_pictureY, m_item, 0, false, false);
    }
    if (m_hasPrice)
        CBankAccount::DrawAmount(m_priceX, m_priceY, CBankAccount::kAmountCoinIcon | CBankAccount::kAmountGivenValue,
                                 kWhite, Text()->GetDefaultFont(), nullptr, m_price);
}
