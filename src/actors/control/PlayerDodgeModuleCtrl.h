#pragma once

#include "actors/control/PlayerControlTypes.h"

namespace Velk {

class Character;

/// A tap or a flick early in the fall of a blow turns into a dodge.
class PlayerDodgeModuleCtrl final : public Object, public IPlayerControllerModule {
public:
    static constexpr float CAN_DODGE_TIME = 0.3f;

    explicit PlayerDodgeModuleCtrl(Handle<Character> character) : m_Character(std::move(character)) {}
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;

private:
    Handle<Character> m_Character;
};

/// While the town walk's swipe lasts, the first frame without input ends the walk.
class TownPlayerControllerModule final : public Object, public IPlayerControllerModule {
public:
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;

private:
    bool m_Move = false;
};

} // namespace Velk
