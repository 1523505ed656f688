/*
 * Builds the small hierarchy that a status window needs: the character's object, a model under it,
 * and a status point under the model.
 */
#include "support/game/StatusWindowStage.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "combat/status/CharacterStatus.h"

namespace Testing {

using namespace Velk;

Handle<Character> WindowedCharacter(CharacterManager& registry, const std::string& name, Vector3 position,
                                    const Ptr<CharacterStatus>& status, const Ptr<CharacterParameter>& parameter) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    const Handle<Character> character = object->AddComponent<Character>();
    character->InitFields();
    const Handle<SceneObject> model = SceneObject::Create(name + "Model", object->GetTransform());
    // The offset is local to the model, so the point moves along with the character when a test
    // moves it.
    SceneObject::Create(CharacterTransform::STATE_00, model->GetTransform())
        ->GetTransform()
        ->SetLocalPosition({0, 2, 0});
    character->Transforms()->SetMain(model->GetTransform());
    character->SetParameter(status, parameter, nullptr);
    // Registered last, so the manager receives a character whose transforms and parameter are
    // already set.
    registry.Add(character);
    return character;
}

} // namespace Testing
