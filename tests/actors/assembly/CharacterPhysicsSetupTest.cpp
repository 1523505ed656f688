/*
 * Runs CharacterPhysicsSetup directly on a small hand-made character, once for each group in a
 * table, and reads the layers back straight after Process. No builder, assets or frames are
 * involved.
 */
#include "actors/assembly/CharacterSetups.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/movement/CharacterColliderSettings.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"

namespace Velk {
namespace {

// The whole character goes on its group's body layer, then each marked collider part, inactive ones too, on the
// layer of its role for that group.
TEST(CharacterPhysicsSetupTest, EachColliderPartTakesTheLayerOfItsRoleForTheGroup) {
    // Holds just the layers that vary with the group. Parts that only push, or do neither, expect
    // the same layer in every case and are checked against constants below.
    struct Case {
        CharacterGroup group;
        int body;
        int damageAndPush;
        int damageOnly;
    };
    const Case cases[] = {
        {CharacterGroup::Player, LayerDefine::Player, LayerDefine::Player, LayerDefine::PlayerHit},
        {CharacterGroup::Enemy, LayerDefine::Enemy, LayerDefine::Enemy, LayerDefine::EnemyHit},
        {CharacterGroup::Npc, LayerDefine::Player, LayerDefine::Default, LayerDefine::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        const Handle<SceneObject> root = SceneObject::Create("Character");
        // Starts the root on a layer that no case expects by name, so that a set-up which left it
        // alone would not pass unnoticed.
        root->SetLayer(LayerDefine::Gimmick);
        const Handle<Character> character = root->AddComponent<Character>();
        character->SetGroupType(c.group);
        // Makes a child of the root marked with the two flags, damage first and push second.
        const auto part = [&](const char* name, bool damage, bool push) {
            const Handle<SceneObject> object = SceneObject::Create(name, root->GetTransform());
            object->AddComponent<CharacterColliderSettings>()->SetFlags(damage, push);
            return object;
        };
        const Handle<SceneObject> body = part("Body", true, true);
        const Handle<SceneObject> shell = part("Shell", true, false);
        const Handle<SceneObject> tail = part("Tail", false, true);
        const Handle<SceneObject> aura = part("Aura", false, false);
        const Handle<SceneObject> hidden = part("Hidden", false, true);
        hidden->SetActive(false);
        // Hangs under Body, not under the root, to show that a marked part does not pass its layer
        // on to its children. For Npc, Body moves to Default while this child stays on Player.
        const Handle<SceneObject> plain = SceneObject::Create("Plain", body->GetTransform());

        Make<CharacterPhysicsSetup>()->Process(character);
        EXPECT_EQ(root->Layer(), c.body);
        EXPECT_EQ(plain->Layer(), c.body) << "an unmarked part keeps the body layer";
        EXPECT_EQ(body->Layer(), c.damageAndPush);
        EXPECT_EQ(shell->Layer(), c.damageOnly);
        EXPECT_EQ(tail->Layer(), LayerDefine::CharacterNoDamage);
        EXPECT_EQ(hidden->Layer(), LayerDefine::CharacterNoDamage) << "inactive parts too";
        EXPECT_EQ(aura->Layer(), LayerDefine::Effect);
        // Removes the character at once, so the next group starts without this one's objects in
        // the scene.
        DestroyImmediately(root);
    }
}

} // namespace
} // namespace Velk
