#pragma once
// The store's confirmation of a purchase: the item's name, picture, price and
// description with Buy and Cancel, or, when the store refuses the item, the reason with
// OK. 0 after Buy, 1 after Get more coins, -1 otherwise (OK, Cancel, Escape, Enter).
#include <cstdint>
#include <memory>

#include "engine/qevDialog.h"

class qevButton;
class qevTextControl;

class thePurchaseDialog : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kBuyButton = 3;
    static constexpr int kMoreCoinsButton = 4;
    static constexpr int kMessageFontLimit = 30;  // longer messages take the smaller font

    // The title and description are the item's short and long description string ids (0
    // for none); price text and message may be none.
    thePurchaseDialog(int32_t shortDesc, int32_t longDesc, const char* priceText, const char* message, int32_t item,
                      int32_t price);
    ~thePurchaseDialog() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    // The dialog on screen, none between dialogs.
    static thePurchaseDialog* Showing();

    // Test aids.
    qevTextControl* GetTitleLabel() const { return m_title; }
    qevTextControl* GetDescriptionLabel() const { return m_description; }
    qevTextControl* GetMessageLabel() const { return m_message; }
    qevPoint GetPictureCentre() const { return {m_pictureX, m_pictureY}; }
    qevPoint GetPricePosition() const { return {m_priceX, m_priceY}; }
    int GetMessageFont() const { return m_messageFont; }

protected:
    void DrawContents() override;

private:
    qevTextControl* m_title = nullptr;  // labels and shown buttons are owned through the list
    qevTextControl* m_description = nullptr;
    qevTextControl* m_message = nullptr;
    int32_t m_item = 0;
    int32_t m_pictureX = 0, m_pictureY = 0;
    int32_t m_priceX = 0, m_priceY = 0;
    int32_t m_price = 0;
    bool m_hasPrice = false;
    // No answer yet: a dialog that ends without one (the scene changes) buys nothing.
    int32_t m_result = -1;
    bool m_answered = false;
    bool m_canBuy = false;
    int m_messageFont = -1;
    std::unique_ptr<qevButton> m_moreCoins;  // built, never shown
};
