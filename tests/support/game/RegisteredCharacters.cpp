#include "support/game/RegisteredCharacters.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

using namespace Velk;

namespace {

class OfGroup final : public CharacterParameter {
public:
    explicit OfGroup(CharacterGroup group) { GroupType = group; }
    std::string Name() const override { return "Sample"; }
    CharacterType Type() const override { return CharacterType::Enemy; }
    Ptr<CharacterStatus> CreateStatus(Character&) override { return nullptr; }
};

} // namespace

Ptr<CharacterParameter> GroupParameter(CharacterGroup group) {
    return Make<OfGroup>(group);
}

Handle<Character> RegisteredCharacter(CharacterManager& registry, const std::string& name, Vector3 position,
                                      const Ptr<CharacterParameter>& parameter) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    const Handle<Character> character = object->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(nullptr, parameter, nullptr);
    registry.Add(character);
    return character;
}

} // namespace Testing
