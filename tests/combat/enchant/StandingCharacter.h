#pragma once

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"

namespace Velk {

/// A living character of that side at x on the x axis, with 1000 HP and its death module, entered in the registry.
inline Handle<Character> StandingCharacter(CharacterManager& registry, const std::string& name, float x,
                                           const Ptr<CharacterParameter>& parameter, CharacterGroup group) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetPosition({x, 0, 0});
    const Handle<Character> character = object->AddComponent<Character>();
    character->InitFields();
    character->SetParameter(Make<CharacterStatus>(1000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            parameter, nullptr);
    character->SetGroupType(group);
    character->AttachDead(Make<Dead>());
    registry.Add(character);
    return character;
}

} // namespace Velk
