// A villager drawn outside the house view: the standing portraits of the scenes and
// dialogs, body by outfit and gender, head by head variant.
#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eLifeStage.h"

namespace {

constexpr int kPortraitBodyBlock = 56;  // the portrait bodies
constexpr int kStandingBodyBlock = 46;  // body frame of the scaled portrait
constexpr int kBigHeadRecords = 12;     // 12..14: the big heads' expressions
constexpr int kElderHeadColumns = 12;   // elder heads follow the others on the sheet
constexpr int kShadowImage = 584;

// The expression of every portrait, 0..2; the scaled portrait sets its own head record.
int g_portraitExpression = 0;

// Children's heads are drawn larger than their bodies' scale would give them.
float HeadScale(int age) {
    if (age >= eAge_Adult) return 1.0f;
    return (float(age) / 14.0f + 80.0f) / 100.0f;
}

int Percent(float scale) { return int(100.0f * scale); }

qevScreen* ScreenOf(const CVillager& v) { return v.Screen ? v.Screen : qevScreen::Get(); }

}  // namespace

void CVillager::DrawPortrait(int screenX, int screenY, bool newExpression) {
    if (newExpression) {
        int e = qevRandom(3);
        while (e == g_portraitExpression) e = qevRandom(3);
        g_portraitExpression = e;
    } else if (qevRandom(1000) < 21) {
        g_portraitExpression = qevRandom(3);
    }
    // The scaled portrait leaves 2 or 5 behind; the big heads have three expressions only.
    int expression = g_portraitExpression > 2 ? 2 : g_portraitExpression;
    qevScreen* screen = ScreenOf(*this);
    if (!screen) return;

    float s = SizeScale();
    float h = HeadScale(Identity.Age);
    int variant = Identity.Gender != eGender_Male ? 1 : 0;

    qevImageGrid* body = nullptr;
    int column = 0;
    qevPoint p = g_AnimDB.GetHeadAnchor(kPortraitBodyBlock, 0, variant, Identity.Outfit, s, &body, &column);
    qevPoint b{screenX - p.x, screenY - p.y};
    if (body) screen->DrawCellScaled(body, b.x, b.y, Identity.Outfit, column, Percent(s), false);

    qevPoint neck = g_AnimDB.GetBodyAnchor(kPortraitBodyBlock, 0, variant, Identity.Outfit, s);
    neck.x += b.x;
    neck.y += b.y;

    qevImageGrid* heads = nullptr;
    int headColumn = 0;
    qevPoint q =
        g_AnimDB.GetExtraAnchor(kBigHeadRecords + expression, variant, Identity.HeadVariant, h, &heads, &headColumn);
    if (!heads) return;
    if (Identity.Age >= eAge_ElderHeads) headColumn += heads->GetColumns() / 2;
    screen->DrawCellScaled(heads, neck.x - q.x, neck.y - q.y, Identity.HeadVariant, headColumn, Percent(h), false);
}

void CVillager::DrawPortraitScaled(int screenX, int screenY, float scale, bool expression) {
    g_portraitExpression = expression ? 5 : 2;
    int e = g_portraitExpression;
    qevScreen* screen = ScreenOf(*this);
    if (!screen) return;

    float s = SizeScale() * scale;
    float hs = Identity.Age < eAge_Adult ? scale * HeadScale(Identity.Age) : scale;
    int variant = Identity.Gender != eGender_Male ? 1 : 0;

    qevImage* shadow = g_VillagerManager.ShadowImage;
    if (!shadow) shadow = CImageTable::GetInstance()->GetImage(kShadowImage);
    if (shadow) screen->DrawImageScaled(shadow, screenX - int(34.0f * s), screenY - int(32.0f * s), Percent(s), false);

    qevImageGrid* body = nullptr;
    int column = 0;
    qevPoint p = g_AnimDB.GetHeadAnchor(kStandingBodyBlock, 0, variant, Identity.Outfit, s, &body, &column);
    qevPoint a = g_AnimDB.GetBodyAnchor(kStandingBodyBlock, 0, variant, Identity.Outfit, s);
    // With the flag the point is the neck, otherwise the feet.
    qevPoint b = expression ? qevPoint{screenX - a.x, screenY - a.y} : qevPoint{screenX - p.x, screenY - p.y};
    if (body) screen->DrawCellScaled(body, b.x, b.y, Identity.Outfit, column, Percent(s), false);

    qevPoint neck = expression ? qevPoint{screenX, screenY} : qevPoint{b.x + a.x, b.y + a.y};
    qevImageGrid* heads = nullptr;
    qevPoint q = g_AnimDB.GetExtraAnchor(e, variant, Identity.HeadVariant, hs, &heads, nullptr);
    if (!heads) return;
    int headColumn = e + (Identity.Age >= eAge_ElderHeads ? kElderHeadColumns : 0);
    screen->DrawCellScaled(heads, neck.x - q.x, neck.y - q.y, Identity.HeadVariant, headColumn, Percent(hs), false);
}
