/*
 * Checks a row of effect icons: which are shown in which slot, how pages turn when there are more
 * effects than slots, and what frame each kind of effect gets. The row is built from a page
 * description in the test, and icons are added and removed on it directly. Shown folds the slots
 * into a short string that stands for the visible page, and frames are run to let the page timer
 * and its fade pass.
 */
#include "combat/enchant/UIEnchantIcons.h"

#include "engine/render/Sprite.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

// One-letter names let the row's state be read back as text.
Ptr<Sprite> Named(const std::string& name) {
    auto sprite = Make<Sprite>();
    sprite->SetName(name);
    return sprite;
}

/// A row of four slots, each with its icon, arrow and two frames.
struct EnchantIcons : testing::Test {
    EnchantIcons() {
        // The inactive Slot object is named as the prefab for the row's slots, and iconLength
        // gives their number.
        row = ShowPage(R"("/Row": {
            "RectTransform": {},
            "UIEnchantIconList": {"enchantIconPrefab": "#./Slot", "iconLength": 4},
            "/Slot": {
                "active": false, "RectTransform": {},
                "UIEnchantIcon": {"icon": "#./Icon", "arrow": "#./Arrow", "buffFrame": "#./Buff",
                                  "debuffFrame": "#./Debuff", "buffSetting": {"ArrowIcon": "UI/Art/IconUp"},
                                  "debuffSetting": {"ArrowIcon": "UI/Art/IconDown"}},
                "/Icon": {"RectTransform": {}, "Image": {}}, "/Arrow": {"RectTransform": {}, "Image": {}},
                "/Buff": {"RectTransform": {}}, "/Debuff": {"RectTransform": {}}}})")
                  ->GetComponentInChildren<UIEnchantIconList>();
        row->Initalized();
    }

    void Add(const std::string& name, AdditionalEffectType type) { row->AddIcon(Named(name), type); }

    /// The icons shown, slot by slot, "-" for an empty slot.
    std::string Shown() const {
        // The sprite is asked for on shown slots alone, so an empty slot needs none.
        std::string shown;
        for (const Handle<UIEnchantIcon>& slot : row->Slots())
            shown += slot->IsShown() ? slot->IconSprite()->Name() : "-";
        return shown;
    }

    Handle<UIEnchantIconList> row;
};

TEST_F(EnchantIcons, FourSlotsPageThroughFiveEffectsEveryFourSeconds) {
    for (const char* name : {"a", "b", "c", "d"})
        Add(name, AdditionalEffectType::AttackBuff);
    EXPECT_EQ(Shown(), "abcd");
    // Five effects over four slots make two pages, and the fifth is alone on page index 1.
    Add("e", AdditionalEffectType::Poison);
    EXPECT_EQ(Shown(), "e---") << "the fifth opens the second page at once";
    EXPECT_EQ(row->CurrentPageIndex(), 1);
    RunSeconds(3.9);
    EXPECT_EQ(Shown(), "e---");
    RunSeconds(0.4);
    EXPECT_EQ(Shown(), "abcd") << "after 4 s and the fade";
    // Together with the 3.9 and 0.4 seconds before, 8.5 seconds have run, enough for the page to
    // turn a second time.
    RunSeconds(4.2);
    EXPECT_EQ(Shown(), "e---");
    row->RemoveIcon(AdditionalEffectType::Poison);
    EXPECT_EQ(row->CurrentPageIndex(), 0) << "the second page's only icon gone, the row turns back";
    EXPECT_EQ(Shown(), "abcd");
    // One call takes one entry, the earliest: a goes, and b, c and d move up a slot.
    row->RemoveIcon(AdditionalEffectType::AttackBuff);
    EXPECT_EQ(row->Entries().size(), 3u) << "one of the two of a type goes";
    RunSeconds(4.5);
    EXPECT_EQ(Shown(), "bcd-") << "paging stops once everything fits";
}

TEST_F(EnchantIcons, EachKindShowsItsFrameAndArrowAndHateControlShowsNothing) {
    struct Case {
        AdditionalEffectType type;
        UIEnchantIcon::Type kind;
        bool buffFrame;
        bool debuffFrame;
        const char* arrow;
    };
    // A paralysis uses the debuff frame though its kind is Abnormal, and a heal gets neither
    // frame.
    const Case cases[] = {
        {AdditionalEffectType::AttackBuff, UIEnchantIcon::Type::Buff, true, false, "UI/Art/IconUp"},
        {AdditionalEffectType::DefenseDebuff, UIEnchantIcon::Type::Debuff, false, true, "UI/Art/IconDown"},
        {AdditionalEffectType::Paralysis, UIEnchantIcon::Type::Abnormal, false, true, ""},
        {AdditionalEffectType::Heal, UIEnchantIcon::Type::Other, false, false, ""},
    };
    for (const Case& test : cases) {
        // The row is emptied between cases, so the first slot holds the icon under test.
        row->Dispose();
        Add("x", test.type);
        const Handle<UIEnchantIcon>& slot = row->Slots().front();
        const std::string name = EnumName(test.type);
        EXPECT_EQ(slot->IconType(), test.kind) << name;
        EXPECT_EQ(slot->GetSceneObject()->Find("Buff")->IsActiveSelf(), test.buffFrame) << name;
        EXPECT_EQ(slot->GetSceneObject()->Find("Debuff")->IsActiveSelf(), test.debuffFrame) << name;
        const Handle<SceneObject> arrow = slot->GetSceneObject()->Find("Arrow");
        EXPECT_EQ(arrow->IsActiveSelf(), *test.arrow != 0) << name;
    }
    row->Dispose();
    // This effect is dropped before it becomes an entry, whereas the null sprite below becomes an
    // entry whose slot is not shown.
    Add("hate", AdditionalEffectType::HateCtrlBuff);
    EXPECT_TRUE(row->Entries().empty());
    row->AddIcon(nullptr, AdditionalEffectType::Fear);
    EXPECT_EQ(row->Entries().size(), 1u) << "an effect without a sprite still takes a slot";
    EXPECT_EQ(Shown(), "----");
}

} // namespace
} // namespace Velk
