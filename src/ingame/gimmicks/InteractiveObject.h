#pragma once

#include "actors/character/CharacterParameter.h"
#include "actors/targeting/ITargetable.h"
#include "data/GameEnums.h"
#include "engine/physics/Collider.h"

#include <deque>

namespace Velk {

class AttackData;
class Character;
class InteractiveObject;

VELK_ENUM(InteractType, Attack = 0, Tap = 1, Contact = 2, ContactWhile = 3);
VELK_ENUM(InteractCharacterGroupType, Player = 0, Enemy = 1, PlayerAndEnemy = 2);
/// Bits of mount types; none admits every type.
VELK_ENUM(MountTypeMask, None = 0, Glider = 2, Power = 4, Twister = 8, Slasher = 16, Chimera = 32, Effector = 64,
          Shooter = 128);
/// Which action view a tappable gimmick shows.
VELK_ENUM(GimmickIconType, None = 0, NextFloor = 1, Treasure = 2, CollectPickup = 3, CollectQuestPickup = 4,
          TreasureBox = 5);

namespace InteractCharacterGroupTypeExtensions {
bool CanInteract(InteractCharacterGroupType type, CharacterGroup group);
}

/// Work queued on an interactive object, run at the object's next update.
class InteractiveObjectCommand : public Object {
public:
    virtual void Execute(InteractiveObject& object) = 0;
    virtual void Dispose() {}
};

class IInteractiveObjectCommandQueue {
public:
    virtual ~IInteractiveObjectCommandQueue() = default;
    virtual void Enqueue(Ptr<InteractiveObjectCommand> command) = 0;
    /// Runs every command, those queued meanwhile too, in order.
    virtual void Run(InteractiveObject& object) = 0;
};

class InteractiveObjectCommandQueue final : public Object, public IInteractiveObjectCommandQueue {
public:
    void Enqueue(Ptr<InteractiveObjectCommand> command) override { m_Commands.push_back(std::move(command)); }
    void Run(InteractiveObject& object) override;
    std::size_t Count() const { return m_Commands.size(); }

private:
    std::deque<Ptr<InteractiveObjectCommand>> m_Commands;
};

/// A gimmick object that characters interact with by attack, tap, contact, or contact that lasts. Whatever detects
/// an interaction only queues a command: the reaction runs at the object's next update.
class InteractiveObject : public Component, public ITriggerListener {
public:
    virtual Velk::InteractType InteractType() const = 0;
    virtual Velk::InteractCharacterGroupType InteractCharacterGroupType() const {
        return InteractCharacterGroupType::Player;
    }
    virtual bool Sync() const { return true; }
    /// A dungeon floor warp, which only the next-floor input uses.
    virtual bool IsDungeonFloorWarp() const { return false; }
    virtual void RestoreInteract() {}

    uint64_t Id() const { return m_Id; }
    void SetId(uint64_t id) { m_Id = id; }
    const Handle<Transform>& CachedTransform() const { return m_CachedTransform; }

    void EnqueueCommand(Ptr<InteractiveObjectCommand> command);
    void SetCommandQueue(Ptr<IInteractiveObjectCommandQueue> queue) { m_CommandQueue = std::move(queue); }
    bool CanInteract(Velk::InteractType type) const { return type == InteractType(); }
    bool CanInteractCharacter(CharacterGroup group) const;
    /// On the ground plane, ahead of the game camera; beside it is behind.
    bool IsInFrontOfCamera() const;
    void Pause() { OnPause(); }
    void Resume() { OnResume(); }

    void WhenTriggerEntered(Handle<Collider> other) override;
    void WhenTriggerExited(Handle<Collider> other) override;

protected:
    virtual void OnAwake() {}
    virtual void OnUpdate() {}
    virtual void OnPause() {}
    virtual void OnResume() {}

    void WhenCreated() override;
    void UpdateStep() override;

private:
    VELK_REFLECT(InteractiveObject);

    Handle<Transform> m_CachedTransform;
    uint64_t m_Id = 0;
    Ptr<IInteractiveObjectCommandQueue> m_CommandQueue;
};

class ContactInteractionObject : public InteractiveObject {
public:
    Velk::InteractType InteractType() const override { return InteractType::Contact; }
    virtual bool CanInteractByParam(const Handle<Character>& character) = 0;
    virtual void Interact(const Handle<Character>& character) = 0;
    virtual Ptr<InteractiveObjectCommand> CreateInteractCommand(const Handle<Character>& character);
};

/// Used on contact when it interacts by itself, else by a tap.
class ContactOrTapInteractionObject : public ContactInteractionObject {
public:
    Velk::InteractType InteractType() const override {
        return m_AutoInteract ? InteractType::Contact : InteractType::Tap;
    }
    virtual bool RequireConfirmationToInteract() const { return false; }
    virtual void Confirm(const std::function<void(bool)>& /*answer*/) {}
    bool AutoInteract() const { return m_AutoInteract; }
    void SetAutoInteract(bool autoInteract) { m_AutoInteract = autoInteract; }

private:
    VELK_REFLECT(ContactOrTapInteractionObject);

    bool m_AutoInteract = false;
};

/// Something happens when contact begins, and again when it ends.
class ContactWhileInteractionObject : public InteractiveObject {
public:
    Velk::InteractType InteractType() const override { return InteractType::ContactWhile; }
    virtual bool CanInteractByParam(const Handle<Character>& character) = 0;
    virtual void BeginInteraction(const Handle<Character>& character, bool isRemoteExecute) = 0;
    virtual void EndInteraction(const Handle<Character>& character, bool isRemoteExecute) = 0;
    virtual Ptr<InteractiveObjectCommand> CreateBeginInteractionCommand(const Handle<Character>& character);
    virtual Ptr<InteractiveObjectCommand> CreateEndInteractionCommand(const Handle<Character>& character);
};

/// What attacks and lock-on aim at.
class AttackInteractionObject : public InteractiveObject, public ITargetable {
public:
    static constexpr Vector3 BULLET_TARGET_OFFSET{0, 0.5f, 0};

    Velk::InteractType InteractType() const override { return InteractType::Attack; }
    const Handle<Transform>& GetTransform() const override;
    Vector3 GetPosition() const override;
    Vector3 GetBulletTargetPosition() const override;
    Handle<Character> GetCharacter() const override { return nullptr; }
    bool CanTarget() const override { return m_CanCurrentTarget; }
    bool CanLookAt() const override { return m_CanCurrentTarget; }
    float GetSqrMagnitude(const Vector3& point) const override;
    float GetTargetRadius() const override { return 1; }
    float GetTargetUIRadius() const override { return 1; }

    virtual bool CanInteractByParam(const Ptr<AttackData>& attackData, CharacterGroup group) = 0;
    virtual void Interact(const Ptr<AttackData>& attackData, bool isRemoteExecute) = 0;
    virtual Ptr<InteractiveObjectCommand> CreateInteractCommand(const Ptr<AttackData>& attackData);

protected:
    void OnAwake() override;

    bool m_CanCurrentTarget = true;
};

/// A gimmick that the player uses by tapping while standing at it: warps, boxes, pick-ups, eggs, talkers.
class ActionableGimmickObject : public ContactOrTapInteractionObject {
public:
    /// Closer than this, the player need not face it.
    static constexpr float NEAR_DISTANCE = 3;

    virtual bool CanAction() const { return m_CanAction; }
    void SetCanAction(bool canAction) { m_CanAction = canAction; }
    virtual bool IsValid(const Handle<Character>& /*player*/) const { return true; }
    virtual void ExecuteAction(const Handle<Character>& player) = 0;
    virtual std::string GetActionName() const = 0;
    virtual Velk::GimmickIconType GetGimmickIconType() const = 0;

    /// Runs the action, then tells `onAction`.
    void Action(const Handle<Character>& player);
    bool IsValidMountType(MountType type) const;
    std::vector<MountType> GetActionableMountTypeList() const;
    bool IsMixedMountType() const { return GetActionableMountTypeList().size() > 1; }
    /// The first admitted type; INT_MAX when none is.
    int32_t GetActionableMountType() const;
    Handle<Transform> GetActionPoint() const;

    bool CanInteractByParam(const Handle<Character>& character) override;
    void Interact(const Handle<Character>& character) override { Action(character); }

    Engine::Action<> onAction;

private:
    VELK_REFLECT(ActionableGimmickObject);

    int32_t m_ActionableMountTypeFlag = 0;
    Handle<Transform> m_ActionPoint;
    bool m_CanAction = true;
};

/// The interaction commands.
class ContactInteractCommand final : public InteractiveObjectCommand {
public:
    static Ptr<ContactInteractCommand> Create(Handle<Character> character);
    void Execute(InteractiveObject& object) override;

    Handle<Character> character;
};

class BeginInteractionCommand final : public InteractiveObjectCommand {
public:
    static Ptr<BeginInteractionCommand> Create(Handle<Character> character);
    void Execute(InteractiveObject& object) override;

    Handle<Character> character;
    bool isRemoteExecute = false;
};

class EndInteractionCommand final : public InteractiveObjectCommand {
public:
    static Ptr<EndInteractionCommand> Create(Handle<Character> character);
    void Execute(InteractiveObject& object) override;

    Handle<Character> character;
    bool isRemoteExecute = false;
};

class AttackInteractCommand final : public InteractiveObjectCommand {
public:
    static Ptr<AttackInteractCommand> Create(Ptr<AttackData> attackData);
    void Execute(InteractiveObject& object) override;

    Ptr<AttackData> attackData;
};

} // namespace Velk
