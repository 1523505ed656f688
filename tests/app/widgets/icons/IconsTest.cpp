/*
 * Checks how numbers, evaluations and commands choose an icon or a rotation. Sprite sets are added
 * as resources written out in the test, and widgets refer to them by name. The setter is called
 * directly, while the bonus icon and the arrow get their values through binders from a view model.
 * An icon with no sprite for its value is hidden instead of keeping the last one.
 */
#include "app/widgets/icons/Icons.h"
#include "app/binding/VelkViewModel.h"
#include "app/widgets/icons/IconBinders.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"
#include "net/store/SaveData.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using namespace Testing;

// Numbers count from 1, so 1 takes the first entry. The ninth entry answers to 100 and not to 9,
// which shows nothing, as does 0.
TEST(Icons, ASetterPicksByNumberAndHidesWithoutASprite) {
    Resources::Add(
        "Set.json",
        R"({"type": "DeformedHeroineIconSpriteSet", "#first": {"type": "Sprite"}, "#locked": {"type": "Sprite"},
        "sprites": ["#first", null, null, null, null, null, null, null, "#locked"]})");
    SaveData::SetInt(SaveData::Key::Language, "", 1); // English, of which there is no edition
    const auto widget = ShowWidget(R"("Image": {}, "SpriteSetter": {"spriteSet": "Set", "image": "#."})");
    const auto image = widget->GetComponent<Image>();
    for (const auto& [number, name] : {std::pair{1, "first"}, {9, ""}, {100, "locked"}, {0, ""}}) {
        widget->GetComponent<SpriteSetter>()->Set(number);
        // A disabled image counts as an empty name, so its sprite is not read.
        EXPECT_EQ(image->IsEnabled() ? image->GetSprite()->Name() : "", name);
    }
}

struct Status : VelkViewModel {
    // An untyped property, so that the test can also pass a value that is not a
    // StatusBonusRatioEvaluation.
    PropertyBase m_Bonus{this, "Bonus"};
    Property<ComboCommandType> m_Command{this, "Command"};
};

TEST(Icons, ABonusIconShowsNoneForAnythingElseAndHidesItsRootWithoutASprite) {
    Resources::Add("Bonus.json", R"({"type": "StatusBonusRatioEvaluationSpriteSet", "#none": {"type": "Sprite"},
        "#good": {"type": "Sprite"}, "sprites": ["#none", "#good"]})");
    SaveData::SetInt(SaveData::Key::Language, "", 0);
    const auto widget = ShowWidget(R"("/Root": {"/Icon": {"Image": {}}},
        "StatusBonusRatioIcon": {"rootSceneObject": "#Root", "icon": "#Icon", "statusBonusRatioSpriteSet": "Bonus"},
        "StatusBonusRatioIconBinder": {"path": "Bonus"},
        "/Arrow": {"Text": {}, "MeshTextBinder": {"path": "Command"}, "ComboCommandTypeToRotationConverter": {}})");
    const auto status = Make<Status>();
    const auto icon = widget->GetComponent<StatusBonusRatioIcon>();
    widget->GetComponentInParent<ContextBinder>()->SetContext(status);
    // Gives an empty name if either the root is inactive or the image is disabled.
    const auto shown = [&] {
        const auto image = widget->Find("Root/Icon")->GetComponent<Image>();
        return widget->Find("Root")->IsActiveSelf() && image->IsEnabled() ? image->GetSprite()->Name() : "";
    };
    // Good finds the second sprite, Great lies beyond the set's two sprites and hides the root,
    // and the plain number 3 is no evaluation and so counts as None. That last case also shows the
    // root again after it was hidden.
    for (const auto& [value, sprite] : {std::pair{Value(StatusBonusRatioEvaluation::Good), "good"},
                                        {Value(StatusBonusRatioEvaluation::Great), ""},
                                        {Value(3), "none"}}) {
        status->m_Bonus.SetValue(value);
        EXPECT_EQ(shown(), sprite) << value.ToString();
    }
    EXPECT_EQ(icon->StatusBonusRatio(), StatusBonusRatioEvaluation::None);

    const auto arrow = widget->Find("Arrow")->GetComponent<Text>();
    // The converter stands between the bound command and the label, so the text is the angle in
    // degrees: positive turns left, negative right.
    for (const auto& [command, degrees] : {std::pair{ComboCommandType::Tap, "0"},
                                           {ComboCommandType::FlickLeft, "90"},
                                           {ComboCommandType::FlickRight, "-90"},
                                           {ComboCommandType::FlickBack, "180"}}) {
        status->m_Command.Set(command);
        EXPECT_EQ(arrow->GetText(), degrees) << EnumName(command);
    }
}

TEST(Icons, AUnitNumberAndItsPinchPickTheStatusIcon) {
    using enum StatusObjectNoIconType;
    // A number outside 1 to 3 falls back to the first icon but keeps its pinch state: 7 in a pinch
    // gives No1_Pinch, and 0 without one gives No1_Normal.
    for (const auto& [no, isPinch, type] : {std::tuple{2, true, No2_Pinch},
                                            {3, false, No3_Normal},
                                            {1, true, No1_Pinch},
                                            {7, true, No1_Pinch},
                                            {0, false, No1_Normal}})
        EXPECT_EQ(StatusObjectNoIconTypeUtility::GetIconType(no, isPinch), type) << no << isPinch;
}

} // namespace
} // namespace Velk
