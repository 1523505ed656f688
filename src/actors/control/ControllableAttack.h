#pragma once

#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterModule.h"
#include "actors/control/PlayerControlTypes.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Lets the movement input steer an attack while its sequence's window is open: the character turns at a limited
/// speed, and may move, instead of walking.
class ControllableAttack : public CharacterModule {
public:
    ControllableAttack() : CharacterModule(Starts::Off) {}

    void StartControllableAttack(float angleLimitPerSec, float moveSpeedPerSec, bool notifyRotatable,
                                 bool notifyMovable);
    void End() { SetActive(false); }
    /// Once a frame while on, with the move channel's world direction.
    void OnUpdate(Vector3 direction);
    bool IsRotatable() const { return m_IsRotatable; }
    bool IsMovable() const { return m_IsMovable; }

    /// (rotatable, movable) as the window opens and closes.
    Action<bool, bool> OnChangeActive;

protected:
    void OnAttach(Character& character) override { m_Character = &character; }
    void OnActive() override;
    void OnDeactive() override;

private:
    Handle<Character> m_Character;
    float m_AngleLimitPerSec = 0;
    float m_MoveSpeedPerSec = 0;
    bool m_IsRotatable = false;
    bool m_IsMovable = false;
};

/// Turns the move channel into a steering command while the attack's window is open, which keeps the character from
/// walking.
class ControllableAttackControl final : public Object, public IPlayerControllerModule {
public:
    ControllableAttackControl(Handle<Character> character, Ptr<ControllableAttack> module)
        : m_Character(std::move(character)), m_ControllableAttack(std::move(module)) {}
    Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;

private:
    Handle<Character> m_Character;
    Ptr<ControllableAttack> m_ControllableAttack;
};

class ControllableAttackCommand final : public CharacterCommand {
public:
    explicit ControllableAttackCommand(Vector3 direction) : m_Direction(direction) {}
    void Execute(Character& character) override;

    Vector3 m_Direction;
};

/// Opens the steering window of an attack for its length.
class ControllableAttackEvent final : public AutoGenerate::ControllableAttackEventAutoGenerate {
public:
    void Begin() override;
    void End() override;
    void Abort() override { End(); }

private:
    VELK_REFLECT(ControllableAttackEvent);
};

} // namespace Velk
