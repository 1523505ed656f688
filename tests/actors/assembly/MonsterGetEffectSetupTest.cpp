/*
 * Checks that Setup on a label made from a prefab passes the name to its text and one sprite to
 * both of its renderers.
 */
#include "actors/assembly/MonsterGetEffectSetup.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"

namespace Velk {
namespace {

TEST(MonsterGetEffectSetupTest, TheLabelShowsTheNameAndTheIconTwice) {
    // The "#" values point the three fields of the component at the child objects declared below
    // with "/". The same names are used again in the checks, so renaming a child means changing
    // its entry, its reference and its Find call together.
    Resources::Add("MonsterGetLabel.json", R"({"MonsterGetEffectSetup": {"textMesh": "#Name", "iconSprite": "#Icon",
        "iconSpriteAdd": "#Glow"}, "/Name": {"WorldText": {}}, "/Icon": {"SpriteRenderer": {}},
        "/Glow": {"SpriteRenderer": {}}})");
    const Handle<SceneObject> label = Instantiate(Resources::Load<SceneObject>("MonsterGetLabel"));
    const auto icon = Make<Sprite>();
    label->GetComponent<MonsterGetEffectSetup>()->Setup("Thornback", icon);
    EXPECT_EQ(label->Find("Name")->GetComponent<WorldText>()->GetText(), "Thornback");
    EXPECT_EQ(label->Find("Icon")->GetComponent<SpriteRenderer>()->sprite, icon);
    EXPECT_EQ(label->Find("Glow")->GetComponent<SpriteRenderer>()->sprite, icon);
}

} // namespace
} // namespace Velk
