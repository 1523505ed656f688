#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class Character;

class CharacterManager : public Singleton<CharacterManager> {
public:
    Handle<Character> CurrentPlayerCharacter() const {
        VELK_PENDING("CharacterManager::CurrentPlayerCharacter");
        return nullptr;
    }
};

} // namespace Velk
