/*
 * Sets up enemy and dictionary thumbnails on a small icon widget built from inline markup, then
 * reads back what the icon shows. Setup takes either kind of record, plus a flag for whether
 * defeats count. MarksOf turns the resulting nodes and icon colour into four booleans that can be
 * compared with the expected ones.
 */
#include "outgame/breeding/dictionary/UIEnemyThumbnailIcon.h"

#include "data/enemies/EnemyThumbnailModel.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "support/game/ShowWidget.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The node names matter twice: the component's references point at them, and MarksOf finds them by
// the same paths. The boss and new marks sit under On, so they go out of sight with it when the
// toggle is off.
constexpr const char* ICON = R"(
    "RectTransform": {"size": 100},
    "UIToggleObject": {"onObject": "#./On", "offObject": "#./Off"},
    "UIEnemyThumbnailIcon": {"toggle": "#.", "iconImage": "#./On/Icon", "iconUnIdentifiedColor": "#404040",
                             "bossIndicator": "#./On/Boss", "newIndicator": "#./On/New"},
    "/On": {"RectTransform": {}, "/Icon": {"RectTransform": {}, "RawImage": {}}, "/Boss": {"RectTransform": {}},
            "/New": {"RectTransform": {}}},
    "/Off": {"RectTransform": {}})";

struct Marks {
    bool shown;
    bool isNew;
    bool isBoss;
    bool isTinted;
};

// Reads each mark's own active flag, so a mark left on under a hidden parent would still be
// noticed. Alpha is forced to 1 before the comparison, so a faded but otherwise white icon does
// not count as tinted.
Marks MarksOf(const UIEnemyThumbnailIcon& icon) {
    const Handle<Transform> root = icon.GetTransform();
    return {icon.IsShown(), root->Find("On/New")->GetSceneObject()->IsActiveSelf(),
            root->Find("On/Boss")->GetSceneObject()->IsActiveSelf(),
            root->Find("On/Icon")->GetSceneObject()->GetComponent<RawImage>()->GetColor().WithAlpha(1) !=
                Color::White()};
}

TEST(UIEnemyThumbnailIconTest, AnEnemyShowsOnceMetOrDefeatedOnThisFloorWithItsMarks) {
    struct Case {
        const char* name;
        const char* enemy;
        bool reflectDefeat;
        Marks marks;
    };
    // The first two cases differ in the defeat: status 0 alone stays hidden even for a boss, while
    // a defeat on this floor shows the icon without a tint. The third is met but not defeated this
    // time, so it is tinted; the last turns the defeat flag off and stays plain.
    const Case cases[] = {
        {"not met", R"({"MonsterIndexStatus": 0, "IsBoss": true})", true, {false, false, false, false}},
        {"not met but defeated on this floor",
         R"({"MonsterIndexStatus": 0, "IsDefeatedInCurrentDungeonFloor": true,
          "IsDefeatedThisTime": true})",
         true,
         {true, false, false, false}},
        {"newly met boss, not defeated this time",
         R"({"MonsterIndexStatus": 1, "IsBoss": true})",
         true,
         {true, true, true, true}},
        {"met, defeats of this time not shown", R"({"MonsterIndexStatus": 2})", false, {true, false, false, false}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case gets a new widget, so marks set by one cannot leak into the next.
        const Handle<UIEnemyThumbnailIcon> icon = ShowWidget(ICON)->GetComponent<UIEnemyThumbnailIcon>();
        icon->Setup(*Record<EnemyThumbnailModel>(each.enemy), each.reflectDefeat);
        const Marks marks = MarksOf(*icon);
        EXPECT_EQ(marks.shown, each.marks.shown);
        EXPECT_EQ(marks.isNew, each.marks.isNew);
        EXPECT_EQ(marks.isBoss, each.marks.isBoss);
        EXPECT_EQ(marks.isTinted, each.marks.isTinted);
    }
}

TEST(UIEnemyThumbnailIconTest, ADictionaryMonsterShowsPlainOnceMetAndEmptyBefore) {
    const Handle<UIEnemyThumbnailIcon> icon = ShowWidget(ICON)->GetComponent<UIEnemyThumbnailIcon>();
    // Puts the icon in a state with marks first. The dictionary Setup that follows must clear
    // them, which a fresh icon could not show.
    icon->Setup(*Record<EnemyThumbnailModel>(R"({"MonsterIndexStatus": 1, "IsBoss": true, "IsRare": true})"), true);
    icon->Setup(*Record<MonsterThumbnailModel>(R"({"MonsterIndexStatus": 1, "IconId": 1})"), true);
    const Marks met = MarksOf(*icon);
    EXPECT_TRUE(met.shown);
    EXPECT_FALSE(met.isNew) << "a dictionary monster shows no marks";
    EXPECT_FALSE(met.isBoss);
    EXPECT_FALSE(met.isTinted);
    EXPECT_FALSE(icon->IsRare());

    // The same icon goes from shown back to empty, so Setup has to switch the toggle off as well
    // as on.
    icon->Setup(*Record<MonsterThumbnailModel>(R"({"MonsterIndexStatus": 0, "IconId": 1})"), true);
    EXPECT_FALSE(icon->IsShown());
}

} // namespace
} // namespace Velk
