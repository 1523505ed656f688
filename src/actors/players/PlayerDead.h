#pragma once

#include "combat/damage/Dead.h"

namespace Velk {

/// The death module of player characters: a dead player has no SP.
class PlayerDead : public Dead {
protected:
    void OnAttach(Character& character) override;
    void OnActive() override;

private:
    Handle<Character> m_Character;
};

} // namespace Velk
