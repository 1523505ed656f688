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

    /// Stops every registered character, and starts them again.
    void PauseAllCharacter() { VELK_PENDING("CharacterManager::PauseAllCharacter"); }
    void ResumeAllCharacter() { VELK_PENDING("CharacterManager::ResumeAllCharacter"); }

    /// Destroys the scene object of every registered character and empties the registry.
    void Clear() { VELK_PENDING("CharacterManager::Clear"); }
};

} // namespace Velk
