#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Lets an airborne enemy break out with a dodge as soon as it starts to fall, ending its blow. Armed by chance.
class EnemyDodgeModule final : public CharacterModule, public ITickModule {
public:
    EnemyDodgeModule() : CharacterModule(Starts::Off) {}
    /// Arms the dodge when the probability reaches a random draw.
    void ReservedDodge(float dodgeProbability);
    /// A dodge not yet used is dropped on landing.
    void OnGrounded();

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void Update() override;

private:
    Handle<Character> m_Character;
};

/// Reserves a dodge for the sequence's character, attaching the module the first time.
class ReserveDodgeEvent final : public AutoGenerate::ReserveDodgeEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;

private:
    VELK_REFLECT(ReserveDodgeEvent);
};

} // namespace Velk
