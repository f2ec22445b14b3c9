#pragma once
// Scene 15, the household's shop: one category at a time as a list of 114-pixel rows that
// the player drags or flings. A row opens a sub-menu or the purchase dialog; what a
// purchase does to the family is in StorePurchases.cpp. One instance, made on first use.
// A long press in the top-right corner asks for a redemption code.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/qevScene.h"

class qevButton;
class qevTextControl;

class CScrollingStoreScene : public qevScene {
public:
    static constexpr int kDoneButton = 1;
    static constexpr int kBankButton = 2;
    static constexpr int kBackButton = 3;
    static constexpr int kRowHeight = 114;
    static constexpr int kListTop = 85;
    static constexpr int kListBottom = 768;
    static constexpr int kCategoryCount = 25;
    static constexpr int kCoinsAndMore = 22;
    static constexpr int kStoreMenu = 23;
    static constexpr int kFurnitureMenu = 24;
    static constexpr int kOnSale = 3;
    static constexpr int kFleaMarket = 15;
    static constexpr int kMessageSize = 1000;
    static constexpr int kCodeSize = 21;  // the code dialog's 20 characters and the terminator
    // The code-entry corner; it lies right of a 1024-pixel screen.
    static constexpr qevRect kCodeArea = {1084, 0, 1136, 51};

    static CScrollingStoreScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    void SetCategory(int category);
    void BackToCategories();

    // Purchases.
    int32_t GetPrice(int item, bool* halved = nullptr) const;
    void Buy();
    void ApplyPurchase(int price);
    void RepairHouse();
    void SendPromoCode();
    static void OnPromoCodeReply(const char* type, int64_t value, void* context);

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    // A click on a row of the current category.
    void ClickRow(int row);
    // The purchase decision for an item: the refusal text, empty when it can be bought.
    std::string PurchaseRefusal(int item, int price);
    void ClickCoinsRow(int row);
    void BuyCoinsRow(int row);
    bool IsCoinsRowOwned(int row) const;

    // The island events' "show a house event now" (or only check that one could be shown);
    // tests replace it.
    using HouseEventFn = bool (*)(qevScene* scene, bool checkOnly);
    static HouseEventFn s_houseEvent;
    static bool DefaultHouseEvent(qevScene* scene, bool checkOnly);

    // Test aids.
    void SetSelected(int item) { m_selected = item; }
    int GetCategory() const { return m_category; }
    int GetReturnCategory() const { return m_returnCategory; }
    int GetRowCount() const { return m_rowCount; }
    int GetScroll() const { return m_scroll; }
    int GetMaxScroll() const { return m_maxScroll; }
    float GetVelocity() const { return m_velocity; }
    bool IsDragging() const { return m_dragging; }
    bool IsBackShown() const { return m_backShown; }
    bool IsCodeHoldOn() const { return m_hold; }
    int GetSelected() const { return m_selected; }
    int GetFirstVisibleRow() const { return m_firstRow; }
    int GetFirstRowY() const { return m_firstRowY; }
    const char* GetTitle() const;
    const char* GetCodeBuffer() const { return m_code; }
    bool HasPendingReply() const { return m_hasPendingReply; }
    const char* GetPendingReplyText() const { return m_pendingText.c_str(); }
    // Every text the store showed in a message box, the latest last.
    const std::string& GetLastMessage() const { return m_lastMessage; }
    int GetMessageCount() const { return m_messageCount; }
    // The answer the purchase dialog gave last (-2 before the first).
    int GetLastPurchaseResult() const { return m_lastPurchaseResult; }
    qevRect GetListRect() const { return m_list; }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    CScrollingStoreScene();
    ~CScrollingStoreScene() override;

    void DrawItemList(int x, int y, int row);
    void DrawItemRow(int x, int y, int item);
    void ShowBack(bool shown);
    void EndHold() { m_hold = false; }
    bool InCodeArea(int x, int y) const;
    void ShowMessage(const char* text);
    void ShowPendingReply();
    void SetPendingReply(const char* text);

    int32_t m_category = 2;
    int32_t m_returnCategory = kStoreMenu;
    int32_t m_rowCount = 0;
    int32_t m_offset = 0;
    qevRect m_list{};
    int32_t m_contentHeight = 0;
    int32_t m_maxScroll = 0;
    int32_t m_scroll = 0;
    float m_velocity = 0.0f;
    bool m_dragging = false;
    int32_t m_dragY = 0;
    bool m_moved = false;
    bool m_pressedInList = false;
    int32_t m_pressVelocity = 0;
    int32_t m_firstRow = 0;
    int32_t m_firstRowY = kListTop;
    int32_t m_selected = 0;
    qevTextControl* m_title = nullptr;  // the controls but Back are owned through the list
    std::unique_ptr<qevButton> m_back;
    bool m_backShown = false;
    bool m_hold = false;
    uint32_t m_holdDeadline = 0;

    char m_message[kMessageSize] = {};
    char m_code[kCodeSize] = {};
    bool m_hasPendingReply = false;  // the reply's box is built when it is shown
    std::string m_pendingText;
    std::string m_lastMessage;
    int m_messageCount = 0;
    int m_lastPurchaseResult = -2;
};
