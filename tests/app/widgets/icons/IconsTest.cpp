#include "app/widgets/icons/Icons.h"
#include "net/store/SaveData.h"
#include "support/game/ShowWidget.h"

namespace Velk {
namespace {

using namespace Testing;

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
        EXPECT_EQ(image->IsEnabled() ? image->GetSprite()->Name() : "", name);
    }
}

} // namespace
} // namespace Velk
