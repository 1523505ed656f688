/*
 * Binds a small view model to an icon widget and checks, kind by kind, whether the binder gives
 * the image a sprite. A value set on the property travels through the context binder to the icon's
 * binder, which picks from the widget's own list of types and sprites.
 */
#include "outgame/units/attributes/SpecialMapStatusIconBinder.h"

#include "app/binding/BindingNames.h"
#include "engine/ui/graphics/Image.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/model/ViewModel.h"
#include "support/engine/Frames.h"
#include "support/game/ShowWidget.h"

#include <gtest/gtest.h>

namespace Velk {

/// What a quest list's row holds of its dungeon.
class SpecialStatusRow final : public ViewModel {
public:
    // The name given here is the path that the widget's binder looks up, so the two must change
    // together.
    Property<DungeonPredeterminedComponent> Kind{this, "Kind"};

private:
    VELK_REFLECT(SpecialStatusRow);
};

VELK_REGISTER(SpecialStatusRow) {}

namespace {

using namespace Testing;

TEST(SpecialMapStatusIconBinder, TheIconShowsTheSpriteOfEachKindAndNoneForOneWithout) {
    const Handle<SceneObject> row = ShowWidget(R"(
        "ContextBinder": {},
        "/Icon": {
            "RectTransform": {"size": 48},
            "Image": {},
            "UISpecialMapStatusIcon": {"icon": "#Icon:Image",
                                       "contents": [{"type": 1, "sprite": "UI/Art/IconPaw"},
                                                    {"type": 2, "sprite": "UI/Art/IconEgg"}]},
            "SpecialMapStatusIconBinder": {"path": "Kind"}
        })");
    const auto viewModel = Make<SpecialStatusRow>();
    row->GetComponent<ContextBinder>()->SetContext(viewModel);
    const Handle<Image> icon = row->Find("Icon")->GetComponent<Image>();
    struct Case {
        DungeonPredeterminedComponent kind;
        bool shown;
    };
    // None comes after two kinds that show a sprite, so its check passes only if the image is
    // cleared again; put first, it would pass on an image that was never filled.
    for (const Case& each :
         {Case{DungeonPredeterminedComponent::Egg, true}, Case{DungeonPredeterminedComponent::MountMonsterBoss, true},
          Case{DungeonPredeterminedComponent::None, false}}) {
        viewModel->Kind.Set(each.kind);
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(icon->GetSprite()), each.shown) << static_cast<int>(each.kind);
    }
}

} // namespace
} // namespace Velk
