/*
 * Runs the store as one scrolling list whose content depends on m_category: two menus, the coins
 * page, or the items of an inventory category. SetCategory fixes the row count and scroll range,
 * OnDraw works out which rows are visible, and OnMouse uses that same layout to turn a release
 * into ClickRow. An item click passes through PurchaseRefusal and the purchase dialog before Buy
 * is called. Dragging and the fling after it share m_velocity and m_scroll, and OnUpdate carries
 * the fling on and handles the long press that opens the code dialog.
 */
#include "ui/store/CScrollingStoreScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CSoundManager.h"
#include "core/CStoreCatalog.h"
#include "core/CTextResources.h"
#include "core/strings/eStringsStore.h"
#include "core/theGameState.h"
#include "engine/qevControls.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevTextControl.h"
#include "events/CIslandEventManager.h"
#include "online/CWebClient.h"
#include "online/RedeemCreditDlg.h"
#include "ui/CItemBelt.h"
#include "ui/CTipManager.h"
#include "ui/SceneKeys.h"
#include "ui/TextFormat.h"
#include "ui/store/CBankingDlg.h"
#include "ui/store/StoreItems.h"
#include "ui/store/thePurchaseDialog.h"
#include "ui/theMessageBoxDlg.h"
#include "world/yard/CCollectableItem.h"
#include "villagers/CVillagerManager.h"
#include "world/CHouseObjects.h"

namespace {

CScrollingStoreScene* g_instance = nullptr;

constexpr int kOrangeButton = 297;
constexpr int kBankButtonImage = 299;
constexpr int kBackground = 365;
constexpr int kScrollShadow = 631;
constexpr int kButtonBar = 628;
constexpr int kBankLabel = 300;
constexpr int kBankWordX = 911, kBankWordY = 696;  // the black "Bank" over the balance
constexpr int kItemBox = 630;
constexpr int kLockedStrip = 632;
constexpr int kRedCheck = 634;
constexpr int kStoreScene = eScene_Store;
// The highest scroll speed, in pixels per update, that a drag can leave behind.
constexpr int kMaxFling = 120;
// A last movement shorter than this leaves no fling, though the list still follows the pointer.
constexpr int kMinDrag = 3;
constexpr uint32_t kHoldSeconds = 5;

const qevColor kWhite(255, 255, 255, 255);
const qevColor kBlack(0, 0, 0, 255);
const qevColor kGreen(0, 255, 0, 255);
const qevColor kNoBackground(0, 0, 0, 0);

CTextResources* Text() { return CTextResources::GetInstance(); }

// Title string of each category.
constexpr int kTitles[CScrollingStoreScene::kCategoryCount] = {
    eString_GeneralAppliances,
    eString_StoreCareer,
    eString_FurnitureAndAccessories,
    eString_OnSale,
    eString_LivingRoom,
    eString_DiningRoom,
    eString_Bedroom,
    eString_Outdoors,
    eString_Toys,
    eString_WallHangings,
    eString_Accessories,
    eString_MoreToys,
    eString_MoreOutdoors,
    eString_Clothing,
    eString_FoodAndMedicine,
    eString_FleaMarket,
    eString_Store,
    eString_HomeRenovation,
    eString_Social,
    eString_Social,
    eString_SpecialUpgrades,
    eString_Store,
    eString_CoinsAndMore,
    eString_StoreCategory,
    eString_FurnitureCategory,
};

// Category is what SetCategory receives when the row is clicked; it also selects the page title.
struct MenuRow {
    int Icon, Label, Category;
};
// The top menu shows its first eight rows; the ninth is never reached.
constexpr MenuRow kStoreMenuRows[9] = {
    {321, eString_FoodAndMedicine, 14},
    {320, eString_FleaMarket, 15},
    {317, eString_StoreCareer, 1},
    {323, eString_Home, 17},
    {318, eString_FurnitureAndAccessories, 24},
    {319, eString_Clothing, 13},
    {336, eString_SpecialUpgrades, 20},
    {324, eString_Pets, 21},
    {349, eString_OnSale, 3},
};
constexpr MenuRow kFurnitureMenuRows[8] = {
    {349, eString_OnSale, 3},
    {347, eString_LivingRoom, 4},
    {345, eString_DiningRoom, 5},
    {343, eString_Bedroom, 6},
    {344, eString_GeneralAppliances, 0},
    {348, eString_Outdoors, 7},
    {341, eString_Accessories, 10},
    {346, eString_Toys, 8},
};

struct CoinsRow {
    int Icon, Title, Description;  // no description: 0
};
// The position in this table is the row number used by ClickCoinsRow and IsCoinsRowOwned, so a new
// order here has to be followed there. SetCategory carries the count of 11 separately.
constexpr CoinsRow kCoinsRows[11] = {
    {10, eString_CoinsLevel1, 0},
    {11, eString_CoinsLevel2, 0},
    {12, eString_CoinsLevel3, 0},
    {13, eString_CoinsLevel4, 0},
    {14, eString_CoinsLevel5, 0},
    {15, eString_CoinsLevel6, 0},
    {16, eString_CoinsLevel7, 0},
    {17, eString_BrokerageAccount, eString_BrokerageAccountDesc},
    {18, eString_FoodClub, eString_FoodClubDesc},
    {19, eString_HealthPlan, eString_HealthPlanDesc},
    {20, eString_LuckyRock, eString_LuckyRockDesc},
};

// The edges count as inside, so two rows that touch share a line; the loop in OnMouse then takes
// the upper one.
bool Holds(const qevRect& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

}  // namespace

// The house event check goes through this pointer, so another function can take its place without
// a change to PurchaseRefusal.
CScrollingStoreScene::HouseEventFn CScrollingStoreScene::s_houseEvent = &CScrollingStoreScene::DefaultHouseEvent;

bool CScrollingStoreScene::DefaultHouseEvent(qevScene* scene, bool checkOnly) {
    return CIslandEventManager::GetInstance()->TriggerHouseEvent(scene, checkOnly);
}

// Built on first use. After DestroyInstance the pointer is null again, and the next call builds a
// fresh store.
CScrollingStoreScene* CScrollingStoreScene::GetInstance() {
    if (!g_instance) g_instance = new CScrollingStoreScene();
    return g_instance;
}

void CScrollingStoreScene::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CScrollingStoreScene::HasInstance() { return g_instance != nullptr; }

CScrollingStoreScene::CScrollingStoreScene() : m_offset(theGameState::GetInstance()->GetWideScreenOffset()) {
    const int o = m_offset;
    m_list = {o + 40, kListTop, o + 982, kListBottom};
    CImageTable* images = CImageTable::GetInstance();
    qevFont* large = Text()->GetFont(eFont_Segoe36Bold);

    m_title =
        new qevTextControl(this, o + 512, 35, Text()->GetString(eString_StoreTitle), qevAlign_Centre, large, 1.0f);
    m_title->SetColors(kWhite, kNoBackground);
    AddControl(m_title);

    qevButton* done = new qevButton(kDoneButton, images->GetFrames(kOrangeButton), o + 16, 733, this, false);
    done->SetCaption(Text()->GetString(eSayDone), kWhite, kWhite, kWhite, large);
    AddControl(done);
    // Owned by the scene itself and not by the control list, because ShowBack puts it in and takes
    // it out repeatedly.
    m_back = std::make_unique<qevButton>(kBackButton, images->GetFrames(kOrangeButton), o + 186, 733, this, false);
    m_back->SetCaption(Text()->GetString(eSayBack), kWhite, kWhite, kWhite, large);
    qevButton* bank = new qevButton(kBankButton, images->GetFrames(kBankButtonImage), o + 830, 676, this, true);
    bank->SetCaption(Text()->GetString(eString_Bank), kWhite, kWhite, kWhite, large);
    // The white caption lies on the black "Bank" label the scene draws: the offset from the
    // button's centre that puts it there follows the large font's width of the word.
    if (large) {
        const char* word = Text()->GetString(eString_Bank);
        // Where the caption would lie if simply centred; the offset is the target minus this. With
        // a button 160 wide and a word of 80, it starts 40 in, at 870, so the offset is 911 - 870
        // = 41. The wide-screen offset cancels out.
        const int captionX = o + 830 + (bank->GetWidth() - large->GetTextWidth(word, 1.0f)) / 2;
        const int captionY = 676 + (bank->GetHeight() - large->GetTextHeight(nullptr)) / 2;
        bank->SetCaptionOffset(o + kBankWordX - captionX, kBankWordY - captionY);
    } else {
        bank->SetCaptionOffset(20, -16);
    }
    AddControl(bank);

    SetCategory(2);
}

CScrollingStoreScene::~CScrollingStoreScene() {
    // A code reply still out reaches nobody once the store is gone.
    g_WebClient.ForgetCaller(this);
    // Back must leave the list before DeleteControls: the unique_ptr deletes it too, and it would
    // otherwise be deleted twice when it is showing.
    RemoveControl(m_back.get());
    DeleteControls();
}

const char* CScrollingStoreScene::GetTitle() const { return m_title ? m_title->PeekText() : ""; }

// Switches the page and starts it at the top, at rest. It doesn't touch the Back button, so
// callers that need it changed call ShowBack themselves.
void CScrollingStoreScene::SetCategory(int category) {
    m_category = category;
    if (category == kCoinsAndMore) {
        m_rowCount = 11;
    } else if (category == kStoreMenu || category == kFurnitureMenu) {
        m_rowCount = 8;
    } else {
        // A negative size from the inventory is taken as an empty list.
        m_rowCount = std::max(0, CInventory::GetCategorySize(category));
    }
    // A category outside the title table gets the general store title instead of reading past the
    // end.
    const int title = category >= 0 && category < kCategoryCount ? kTitles[category] : eString_Store;
    if (m_title) m_title->SetText(Text()->GetString(title));
    m_velocity = 0.0f;
    m_scroll = 0;
    m_contentHeight = m_rowCount * kRowHeight + 28;
    // Zero when everything fits, and OnMouse then starts no drag. The 28 added to the content
    // leaves a margin under the last row.
    m_maxScroll = std::max(0, m_contentHeight - (kListBottom - kListTop));
}

// m_backShown also tells OnDraw to paint the extra piece of bar beneath the button.
void CScrollingStoreScene::ShowBack(bool shown) {
    RemoveControl(m_back.get());  // never twice in the list
    if (shown) AddControl(m_back.get());
    m_backShown = shown;
}

// Leads to the coins page, after a purchase dialog that ended with 1. The category being left is
// saved first, because SetCategory overwrites m_category.
void CScrollingStoreScene::BackToCategories() {
    m_returnCategory = m_category;
    ShowBack(false);
    SetCategory(kCoinsAndMore);
}

// Entering clears scrolling, press and hold, so nothing begun on an earlier visit goes on. The
// category is kept, which lets other scenes call SetCategory before they switch here. The return
// category is reset on leaving as well.
void CScrollingStoreScene::OnActivate(bool active) {
    if (active) {
        ShowBack(false);
        m_velocity = 0.0f;
        m_scroll = 0;
        m_moved = false;
        m_pressedInList = false;
        m_dragging = false;
        m_hold = false;
        m_holdDeadline = 0;
    }
    m_returnCategory = kStoreMenu;
}

bool CScrollingStoreScene::OnKey(int type, int code, int /*character*/) {
    return EscapeClicksControlOne(*this, type, code);
}

bool CScrollingStoreScene::OnMessage(int message, int param) {
    // Any control message ends a long press, so the code dialog can't open on top of what the
    // click started.
    EndHold();
    if (message != qevMsg_Clicked) return true;
    switch (param) {
        case kDoneButton:
            g_SoundManager.PlaySound(eSound_ButtonSwitch);
            theGameState::GetInstance()->SwitchScene(eScene_Main);
            break;
        case kBankButton: {
            CBankingDlg bank;
            bank.DoModal(this, false);
            break;
        }
        case kBackButton:
            // Categories 1, 2 and 13 upwards go back to the store menu, the rest to the furniture
            // menu: clothing (13) to the first, the living room (4) to the second. The furniture
            // menu, opened as 24, itself leads to the store menu.
            if (m_category == 1 || m_category == 2 || m_category >= 13) {
                ShowBack(false);
                SetCategory(kStoreMenu);
            } else {
                SetCategory(kFurnitureMenu);
            }
            break;
        default: break;
    }
    return true;
}

bool CScrollingStoreScene::InCodeArea(int x, int y) const { return Holds(kCodeArea, x, y); }

bool CScrollingStoreScene::OnMouse(int type, int x, int y) {
    if (type == qevEvent_ButtonDown) {
        EndHold();
        // A press here starts the long-press timer and returns before any drag or click state is
        // touched.
        if (InCodeArea(x, y)) {
            m_hold = true;
            m_holdDeadline = CGameClock::Now() + kHoldSeconds;
            return true;
        }
        // The speed at the moment of the press, cut to a whole number. Pressing a list that is
        // still running stops it, and this value keeps the release from also counting as a click.
        m_pressVelocity = static_cast<int32_t>(m_velocity);
        m_moved = false;  // a drag since this press, also in a list too short to scroll
        // A list that fits its window never starts a drag, so m_moved stays false there.
        if (m_maxScroll > 0) {
            m_velocity = 0.0f;
            m_dragging = true;
            m_dragY = y;
        }
        m_pressedInList = Holds(m_list, x, y);
        return true;
    }
    if (type == qevEvent_MouseMove) {
        if (m_dragging) {
            // Moving the pointer up gives a positive value and scrolls towards the end: from y 400
            // to 380 adds 20 to m_scroll and leaves a speed of 20 for the fling.
            int v = m_dragY - y;
            if (std::abs(v) < kMinDrag) v = 0;
            m_velocity = static_cast<float>(std::clamp(v, -kMaxFling, kMaxFling));
            m_scroll = std::clamp(m_scroll + (m_dragY - y), 0, m_maxScroll);
            m_dragY = y;
            m_moved = true;
        }
        // Sliding off the area cancels the long press.
        if (!InCodeArea(x, y)) EndHold();
        return false;
    }
    if (type != qevEvent_ButtonUp) return false;
    EndHold();
    m_dragging = false;
    // A release is a click only when the press began in the list, the list stood still then and
    // now, and no drag came between.
    if (!m_pressedInList || m_pressVelocity != 0 || m_velocity != 0.0f || m_moved) return true;
    // Starts from the row and position stored by the last OnDraw, so the click meets the row the
    // player saw.
    int row = m_firstRow;
    for (int top = m_firstRowY; top < m_list.bottom && row < m_rowCount; top += kRowHeight, ++row) {
        const qevRect box{m_list.left + 8, top, m_list.left + 930, top + kRowHeight};
        if (!Holds(box, x, y)) continue;
        ClickRow(row);
        break;
    }
    return true;
}

// Menu rows change the category, coins rows have their own handler, and the others are items for
// sale. The range is checked here because the tables are indexed without a further check.
void CScrollingStoreScene::ClickRow(int row) {
    if (row < 0 || row >= m_rowCount) return;
    if (m_category == kCoinsAndMore) {
        ClickCoinsRow(row);
    } else if (m_category == kStoreMenu) {
        ShowBack(true);
        SetCategory(kStoreMenuRows[row].Category);
    } else if (m_category == kFurnitureMenu) {
        SetCategory(kFurnitureMenuRows[row].Category);
    } else {
        const int item = CInventory::GetCategoryItem(m_category, row);
        if (item <= 0) return;  // a list shorter than its count: nothing to sell there
        const int price = GetPrice(item);
        // A negative price means the item isn't sold, while a price of 0 still opens the dialog.
        if (price < 0) return;
        char priceText[32];
        std::snprintf(priceText, sizeof priceText, "$ %d", price);
        m_selected = item;
        // Asked before the dialog opens, which gets null when nothing stands in the way. The
        // string is declared outside the block so that it outlives the dialog holding its c_str().
        const std::string refusal = PurchaseRefusal(item, price);
        int result;
        {
            // Gone before the purchase, whose own boxes follow.
            thePurchaseDialog dialog(CStoreCatalog::GetShortDesc(item), CStoreCatalog::GetLongDesc(item), priceText,
                                     refusal.empty() ? nullptr : refusal.c_str(), item, price);
            result = dialog.DoModal(this, false);
        }
        m_lastPurchaseResult = result;
        // 0 buys the item held in m_selected, 1 goes to the coins page, and any other result
        // leaves the store as it was.
        if (result == 0) {
            Buy();
        } else if (result == 1) {
            BackToCategories();
        }
    }
}

// Returns the reason an item can't be bought, or an empty string when it can. The first reason
// found wins, so a locked item is reported as locked even if it is also too dear. Asking may
// change the balance, because due interest is credited on the way.
std::string CScrollingStoreScene::PurchaseRefusal(int item, int price) {
    char text[256] = {};
    CTextResources* t = Text();
    if (CStoreCatalog::IsLocked(item)) {
        FormatNumbers(text, sizeof text, t->GetString(eString_LockedUntilGeneration),
                      CStoreCatalog::GetRequiredGeneration(item));
        return text;
    }
    // Items from 225 up don't go on the item belt, so the belt checks below are left to the lower
    // numbers.
    if (item >= 225) {
        // Passes true for checkOnly, to ask whether an event could happen without setting it off.
        if (item == kRollTheDice && !s_houseEvent(this, true)) return t->GetString(eString_NoEvents);
        if (item == kAdoptionServices && !FamilyTreeHasChildRoom()) return t->GetString(eSayTooManyKids);
        if (CInventory::GetStock(item) == 0)
            return t->GetString(item >= 268 && item <= 270 ? eString_UpgradeNotNeeded : eString_AlreadyPurchased);
        if (IsDecorItem(item) && CHouseObjects::Count >= CHouseObjects::kMaxObjects)
            return t->GetString(eString_MaxDecorItems);
    } else {
        if (CInventory::GetStock(item) == 0) return t->GetString(eString_AlreadyPurchased);
        // Items up to 11 and medicines may be bought again while one is on the belt; others are
        // refused as a second copy.
        if (item > 11 && !IsMedicine(item) && g_ItemBelt.HasItem(item)) return t->GetString(eString_AlreadyHaveThis);
        if (!g_ItemBelt.HasFreeSlot()) return t->GetString(eString_ToolTrayIsFull);
    }
    // Interest that is due is paid before the comparison.
    CBankAccount::ApplyDailyInterest();
    // A price equal to the balance is still affordable: 100 coins buy an item at 100.
    if (price > CBankAccount::GetBalance()) return t->GetString(eString_YouCantAffordThis);
    return std::string();
}

// The text is copied before the box runs, so the caller's buffer need not last; null becomes an
// empty message.
void CScrollingStoreScene::ShowMessage(const char* text) {
    m_lastMessage = text ? text : "";
    ++m_messageCount;
    RunMessageBoxText(this, m_lastMessage.c_str(), eMsgBoxStyle_Default, false);
}

void CScrollingStoreScene::OnUpdate() {
    // A reply that arrives while another scene is showing waits until the store is current again.
    if (m_hasPendingReply && theGameState::GetInstance()->CurrentScene == kStoreScene) ShowPendingReply();
    if (m_hold && CGameClock::Now() > m_holdDeadline) {
        // Cleared before the dialog runs, so that an update during or after it doesn't open a
        // second one.
        m_hold = false;
        RedeemCreditDlg dialog;
        if (dialog.DoModal(this, false) == 0) {
            // Copied while the dialog still exists, as it is gone at the end of this block; a code
            // too long for m_code is cut.
            std::snprintf(m_code, sizeof m_code, "%s", dialog.GetCode());
            SendPromoCode();
        }
        return;
    }

    int tip = eTTipInfo22;
    if (m_category == kFleaMarket)
        tip = eTipFleaMarket;
    else if (m_category == kOnSale)
        tip = eTipFurnitureSale;
    else if (m_category == 20)
        tip = eTipUpgrades;
    else if (m_category == kCoinsAndMore)
        tip = 0;
    // The coins page sets 0 and requests nothing, but a tip that is already waiting may still be
    // shown.
    if (tip) g_TipManager.RequestTip(tip, kStoreScene, false);
    g_TipManager.ShowPendingTip(kStoreScene, this);

    // The fling loses a twentieth of its speed per update and stops below half a pixel. From
    // scroll 100 at speed 20 the list goes to 120, 139, 157. At either end the position is clamped
    // while the speed runs down by itself.
    if (m_velocity != 0.0f && !m_dragging) {
        m_scroll = static_cast<int32_t>(static_cast<float>(m_scroll) + m_velocity);
        m_velocity *= 0.95f;
        if (m_velocity > -0.5f && m_velocity < 0.5f) m_velocity = 0.0f;
        m_scroll = std::clamp(m_scroll, 0, m_maxScroll);
    }
}

void CScrollingStoreScene::OnDraw() {
    qevScreen* screen = GetScreen();
    if (!screen) return;
    CImageTable* images = CImageTable::GetInstance();
    const int o = m_offset;
    images->Draw(kBackground, o, 0, 1.0f, 100);

    // Rows may be cut at the top and bottom of the list, so drawing is clipped until
    // ResetClipRect; the shadow and bars after it need the whole screen.
    screen->SetClipRect(m_list.left, m_list.top, m_list.right, m_list.bottom);
    // Splits the scroll into whole rows and a remainder: were rows 100 high, a scroll of 250 would
    // start at row 2, drawn 50 above the list top. OnMouse reads both values.
    m_firstRow = m_scroll / kRowHeight;
    m_firstRowY = m_list.top - m_scroll % kRowHeight;
    for (int row = m_firstRow, y = m_firstRowY; y < m_list.bottom && row < m_rowCount; ++row, y += kRowHeight)
        DrawItemList(m_list.left, y, row);
    // An empty flea market or sale page shows its tip text in place of rows.
    if (m_rowCount == 0 && (m_category == kFleaMarket || m_category == kOnSale))
        screen->DrawTextCentred(Text()->GetString(m_category == kFleaMarket ? eTipFleaMarket : eTipFurnitureSale),
                                o + 512, 281, kWhite, Text()->GetFont(eFont_Segoe24Bold));
    screen->ResetClipRect();

    images->Draw(kScrollShadow, m_list.left + 10, m_list.top, 1.0f, 100);
    images->Draw(kButtonBar, o, 710, 1.0f, 100);
    if (m_backShown) images->Draw(kButtonBar, o + 181, 710, 1.0f, 100);
    images->Draw(kBankLabel, o + 838, 736, 1.0f, 100);
    qevFont* large = Text()->GetFont(eFont_Segoe36Bold);
    screen->DrawText(Text()->GetString(eString_Bank), o + kBankWordX, kBankWordY, kBlack, large);
    CBankAccount::DrawAmount(o + 1015, 745, 0, kBlack, Text()->GetFont(eFont_Segoe24Bold), nullptr, 0);
}

// The row is used as a table index unchecked; the loop in OnDraw keeps it below m_rowCount, which
// SetCategory matches to the page.
void CScrollingStoreScene::DrawItemList(int x, int y, int row) {
    qevScreen* screen = GetScreen();
    CImageTable* images = CImageTable::GetInstance();
    const int o = m_offset;
    qevFont* small = Text()->GetFont(eFont_Segoe24Bold);
    images->Draw(kItemBox, x + 8, y, 1.0f, 100);
    if (m_category == kCoinsAndMore) {
        const CoinsRow& r = kCoinsRows[row];
        images->DrawFrame(r.Icon, 0, x + 30, y + 11, 1.0f, 100);
        screen->DrawText(Text()->GetString(r.Title), o + 205, y + 8, kWhite);
        if (r.Description)
            screen->DrawJustifiedText(Text()->GetString(r.Description), o + 205, y + 35, 716, kWhite, small, false);
        if (IsCoinsRowOwned(row)) images->DrawCentred(kRedCheck, x + 81, y + 56);
        return;
    }
    if (m_category == kStoreMenu || m_category == kFurnitureMenu) {
        const MenuRow& r = m_category == kStoreMenu ? kStoreMenuRows[row] : kFurnitureMenuRows[row];
        images->DrawFrame(r.Icon, 0, x + 30, y + 11, 1.0f, 100);
        screen->DrawText(Text()->GetString(r.Label), o + 205, y + 8, kWhite);
        return;
    }
    DrawItemRow(x, y, CInventory::GetCategoryItem(m_category, row));
}

// Without a valid item the row stays an empty box, and ClickRow refuses it in the same way.
void CScrollingStoreScene::DrawItemRow(int x, int y, int item) {
    if (item <= 0) return;
    qevScreen* screen = GetScreen();
    CImageTable* images = CImageTable::GetInstance();
    const int o = m_offset;
    qevFont* small = Text()->GetFont(eFont_Segoe24Bold);
    CInventory::DrawItemInBox(x + 10, y + 5, x + 152, y + 108, item);
    // Sold out comes before locked, so a row shows the check or the lock badge, not both. Decor
    // items never get the check here.
    if (item < CStoreCatalog::kFirstDecorId && CInventory::GetStock(item) == 0) {
        images->DrawCentred(kRedCheck, x + 81, y + 56);
    } else if (CStoreCatalog::IsLocked(item)) {
        images->DrawFrame(kLockedStrip, LockedBadgeFrame(CStoreCatalog::GetRequiredGeneration(item)), x + 122, y + 62,
                          1.0f, 100);
    }
    const std::string title = StoreItemTitle(item);
    screen->DrawText(title.c_str(), o + 205, y + 8, kWhite);
    screen->DrawJustifiedText(StoreItemDescription(item).c_str(), o + 205, y + 35, 716, kWhite, small, false);
    bool halved = false;
    const int price = GetPrice(item, &halved);
    // No amount is drawn for a price of 0 or less.
    if (price > 0)
        CBankAccount::DrawAmount(m_list.left + 920, y + 8,
                                 CBankAccount::kAmountCoinIcon | CBankAccount::kAmountGivenValue, kWhite, nullptr,
                                 Text()->GetString(eString_Price), price);
    int badge = 0;
    // The medicine discount takes precedence, so a row carries one badge even if its price is
    // halved too.
    if (IsMedicine(item) && theGameState::GetInstance()->MedicineDiscount)
        badge = eString_ThreeQuartersOff;
    else if (halved)
        badge = eString_HalfOff;
    if (badge) {
        qevFont* font = screen->GetFont();
        // Measured in the screen's own font, the one the title was drawn with, so the badge
        // follows 4 pixels after its end.
        const int width = font ? font->GetTextWidth(title.c_str()) : 0;
        screen->DrawText(Text()->GetString(badge), o + 209 + width, y + 12, kGreen, small);
    }
}

// Rows are positions in kCoinsRows. The coin packs, 0 to 6, can be bought again and again and
// never count as owned; the four lasting offers after them each read the state that shows they are
// in force.
bool CScrollingStoreScene::IsCoinsRowOwned(int row) const {
    switch (row) {
        case 7: return !CBankAccount::IsRateBelowTenth();
        case 8: return CPantry::IsDeliveryActive();
        case 9: return theGameState::GetInstance()->MedicineDiscount != 0;
        case 10: return g_CollectableItem.Boost != 0;
        default: return false;
    }
}
