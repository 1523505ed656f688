/*
 * Makes bare characters out of scene objects and components, for tests of the registry and of
 * targeting. RegisteredCharacter builds one and adds it to a given registry, with a parameter such
 * as GroupParameter makes. StandIn and StandInWithoutNode work on a character that exists already:
 * they attach a targetable setting to it that names another object as its target position.
 */
#include "support/game/RegisteredCharacters.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/OptionalModule.h"
#include "actors/targeting/TargetPositionOffsetSetting.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

using namespace Velk;

namespace {

class OfGroup final : public CharacterParameter {
public:
    explicit OfGroup(CharacterGroup group) { GroupType = group; }
    std::string Name() const override { return "Sample"; }
    CharacterType Type() const override { return CharacterType::Enemy; }
    // RegisteredCharacter hands SetParameter no status either, so a test that reads one has to
    // supply it.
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
    // The fields are set up before the parameter goes in, and the registry gets the character
    // last, already placed and complete.
    character->InitFields();
    character->SetParameter(nullptr, parameter, nullptr);
    registry.Add(character);
    return character;
}

Handle<Character> StandIn(Character& character, Vector3 position) {
    const Handle<SceneObject> object = SceneObject::Create(character.GetSceneObject()->Name() + "StandIn");
    object->GetTransform()->SetPosition(position);
    const Handle<Character> standIn = object->AddComponent<Character>();
    standIn->InitFields();
    const auto setting = Make<TargetableSettingModule>();
    character.Optional().TargetableSettingModule.Attach(setting);
    setting->SetForceActive(true);
    setting->SetCamouflageTargetPosition(Handle<ITargetable>(standIn));
    return standIn;
}

void StandInWithoutNode(Character& character) {
    const Handle<SceneObject> object = SceneObject::Create(character.GetSceneObject()->Name() + "TargetPoint");
    // The target is this component alone, with no Character behind it; its object keeps the
    // position it was created with.
    const Handle<TargetPositionOffsetSetting> point = object->AddComponent<TargetPositionOffsetSetting>();
    const auto setting = Make<TargetableSettingModule>();
    character.Optional().TargetableSettingModule.Attach(setting);
    setting->SetForceActive(true);
    setting->SetCamouflageTargetPosition(Handle<ITargetable>(point));
}

} // namespace Testing
