/*
 * Carries interactions from their detection to the gimmick's reaction. Trigger contacts are handed
 * to the touching character's interaction module. Reactions travel as commands: a
 * `Create...Command` method wraps the character or the attack data, `EnqueueCommand` stores the
 * result, and `UpdateStep` executes it on the object, where the command casts to the kind of
 * object it serves. The rest answers whether an interaction is allowed, by character group, mount
 * type, distance and facing.
 */
#include "ingame/gimmicks/InteractiveObject.h"

#include "actors/character/Character.h"
#include "actors/movement/ObjectInteraction.h"
#include "ingame/LayerDefine.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(InteractiveObject) {}

VELK_REGISTER(ContactOrTapInteractionObject) {
    VELK_FIELDS(m_AutoInteract);
}

VELK_REGISTER(ActionableGimmickObject) {
    VELK_FIELDS(m_ActionableMountTypeFlag, m_ActionPoint, m_CanAction);
}

bool InteractCharacterGroupTypeExtensions::CanInteract(InteractCharacterGroupType type, CharacterGroup group) {
    switch (type) {
    case InteractCharacterGroupType::Player:
        return group == CharacterGroup::Player;
    case InteractCharacterGroupType::Enemy:
        return group == CharacterGroup::Enemy;
    case InteractCharacterGroupType::PlayerAndEnemy:
        return group == CharacterGroup::Player || group == CharacterGroup::Enemy;
    }
    // Reached only by a value outside the enum, such as one cast from an integer; it admits no
    // group.
    return false;
}

void InteractiveObjectCommandQueue::Run(InteractiveObject& object) {
    // The queue is tested again after each command, so one that is queued during `Execute` still
    // runs in this call. A command that queues another each time it executes would therefore keep
    // the loop from ending.
    while (!m_Commands.empty()) {
        const Ptr<InteractiveObjectCommand> command = std::move(m_Commands.front());
        // Taken off the queue before it executes, so that `Execute` may add commands without
        // disturbing the one that runs; the local pointer keeps it alive until after `Dispose`.
        m_Commands.pop_front();
        command->Execute(object);
        command->Dispose();
    }
}

void InteractiveObject::WhenCreated() {
    m_CachedTransform = GetTransform();
    GetSceneObject()->SetLayer(LayerDefine::Gimmick);
    m_CommandQueue = Make<InteractiveObjectCommandQueue>();
    // Comes last because overrides may already use the cached transform and queue commands.
    OnAwake();
}

void InteractiveObject::UpdateStep() {
    // Commands run before `OnUpdate`, so an override sees the state that this step's interactions
    // left behind.
    if (m_CommandQueue)
        m_CommandQueue->Run(*this);
    OnUpdate();
}

// A null command is dropped silently, and so is any command while there is no queue, as before
// `WhenCreated` has run.
void InteractiveObject::EnqueueCommand(Ptr<InteractiveObjectCommand> command) {
    if (m_CommandQueue && command)
        m_CommandQueue->Enqueue(std::move(command));
}

bool InteractiveObject::CanInteractCharacter(CharacterGroup group) const {
    return InteractCharacterGroupTypeExtensions::CanInteract(InteractCharacterGroupType(), group);
}

bool InteractiveObject::IsInFrontOfCamera() const {
    const Handle<Camera> camera = FindMainCamera();
    if (!camera)
        return false;
    const Vector3 forward = camera->GetTransform()->Forward();
    const Vector3 toObject = m_CachedTransform->Position() - camera->GetTransform()->Position();
    // Only the sign of the dot product counts, so neither vector is normalized. With forward (0,
    // 0, 1), an offset of (3, 10, 2) gives 2 and is in front, while (3, 10, 0) gives 0 and is not.
    return forward.x * toObject.x + forward.z * toObject.z > 0;
}

namespace {

/// The character whose object the collider is on or under, if it has an interaction module.
Ptr<ObjectInteraction> InteractionModuleOf(const Handle<Collider>& other) {
    if (!other)
        return nullptr;
    const int layer = other->GetSceneObject()->Layer();
    // Attack volumes are left out, so a blow that reaches into the trigger does not count as its
    // character being there.
    if (layer == LayerDefine::PlayerAttack || layer == LayerDefine::EnemyAttack)
        return nullptr;
    const Handle<Character> character = other->GetComponentInParent<Character>(Inactive::Include);
    return character ? character->GetModule<ObjectInteraction>() : nullptr;
}

} // namespace

void InteractiveObject::WhenTriggerEntered(Handle<Collider> other) {
    if (const Ptr<ObjectInteraction> module = InteractionModuleOf(other))
        module->OnEnterObject(this);
}

void InteractiveObject::WhenTriggerExited(Handle<Collider> other) {
    if (const Ptr<ObjectInteraction> module = InteractionModuleOf(other))
        module->OnExitObject(this);
}

Ptr<InteractiveObjectCommand> ContactInteractionObject::CreateInteractCommand(const Handle<Character>& character) {
    return ContactInteractCommand::Create(character);
}

Ptr<InteractiveObjectCommand> ContactWhileInteractionObject::CreateBeginInteractionCommand(
    const Handle<Character>& character) {
    return BeginInteractionCommand::Create(character);
}

Ptr<InteractiveObjectCommand> ContactWhileInteractionObject::CreateEndInteractionCommand(
    const Handle<Character>& character) {
    return EndInteractionCommand::Create(character);
}

// Once the object is destroyed this no longer hands out the cached transform, so the position
// methods below test the result and fall back to zero.
const Handle<Transform>& AttackInteractionObject::GetTransform() const {
    return IsDestroyed() ? NoTransform() : CachedTransform();
}

Vector3 AttackInteractionObject::GetPosition() const {
    const Handle<Transform> transform = GetTransform();
    return transform ? transform->Position() : Vector3::Zero();
}

Vector3 AttackInteractionObject::GetBulletTargetPosition() const {
    // Tests the transform itself instead of relying on `GetPosition`, whose fallback would
    // otherwise come back as (0, 0.5, 0) rather than zero.
    return GetTransform() ? GetPosition() + BULLET_TARGET_OFFSET : Vector3::Zero();
}

// Saves the square root, so compare it with a squared range: a point 3 away gives 9.
float AttackInteractionObject::GetSqrMagnitude(const Vector3& point) const {
    return (point - GetPosition()).SqrMagnitude();
}

Ptr<InteractiveObjectCommand> AttackInteractionObject::CreateInteractCommand(const Ptr<AttackData>& attackData) {
    return AttackInteractCommand::Create(attackData);
}

// This is how the object gets into the map's gimmick controller. A subclass that overrides
// `OnAwake` must call this version too, or it is not registered here.
void AttackInteractionObject::OnAwake() {
    if (!MapManager::IsValid())
        return;
    if (const Ptr<GimmickController>& gimmicks = MapManager::I()->GetGimmickController())
        gimmicks->AddAttackInteractiveGimmick(this);
}

void ActionableGimmickObject::Action(const Handle<Character>& player) {
    ExecuteAction(player);
    onAction.Invoke();
}

bool ActionableGimmickObject::IsValidMountType(MountType type) const {
    // Bit n admits the type whose value is n. Flag 6 (binary 110) admits values 1 and 2 but not 3,
    // since 6 & 8 is 0; flag 0 admits every type.
    return m_ActionableMountTypeFlag == 0 || (m_ActionableMountTypeFlag & (1 << static_cast<int>(type))) != 0;
}

std::vector<MountType> ActionableGimmickObject::GetActionableMountTypeList() const {
    std::vector<MountType> admitted;
    for (const MountType type : EnumValues<MountType>()) {
        if (IsValidMountType(type))
            admitted.push_back(type);
    }
    return admitted;
}

int32_t ActionableGimmickObject::GetActionableMountType() const {
    const std::vector<MountType> admitted = GetActionableMountTypeList();
    // The list follows the order of the enum, so the front is the first admitted type in that
    // order. It is empty when the flag is not 0 but none of its bits belongs to a type.
    return admitted.empty() ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(admitted.front());
}

Handle<Transform> ActionableGimmickObject::GetActionPoint() const {
    return m_ActionPoint ? m_ActionPoint : CachedTransform();
}

bool ActionableGimmickObject::CanInteractByParam(const Handle<Character>& character) {
    if (!CanAction() || !IsValid(character) || !character)
        return false;
    const Vector3 here = CachedTransform()->Position();
    const Vector3 there = character->RootTransform()->Position();
    const Vector2 toObject(here.x - there.x, here.z - there.z);
    // Squares are compared: an offset of (2, 2) gives 8, below 9, and passes whatever way the
    // character faces. Returning here also means that `Normalized` below never gets a zero vector.
    if (toObject.SqrMagnitude() < NEAR_DISTANCE * NEAR_DISTANCE)
        return true;
    const Vector3 forward = character->RootTransform()->Forward();
    // The object must lie less than 90 degrees off the facing direction on the ground plane. For
    // an offset of (0, 4), facing (0, 1) gives 1 and passes, while facing (1, 0) gives 0 and
    // fails.
    return Vector2::Dot(toObject.Normalized(), Vector2(forward.x, forward.z)) > 0;
}

Ptr<ContactInteractCommand> ContactInteractCommand::Create(Handle<Character> character) {
    const auto command = Make<ContactInteractCommand>();
    command->character = std::move(character);
    return command;
}

void ContactInteractCommand::Execute(InteractiveObject& object) {
    // The queue takes any command for any object, so the cast decides: on an object of another
    // kind the command does nothing. The other commands below work the same way.
    if (auto* contact = dynamic_cast<ContactInteractionObject*>(&object))
        contact->Interact(character);
}

// `isRemoteExecute` keeps its default of false; a caller that needs true must set it on the
// returned command before it is executed.
Ptr<BeginInteractionCommand> BeginInteractionCommand::Create(Handle<Character> character) {
    const auto command = Make<BeginInteractionCommand>();
    command->character = std::move(character);
    return command;
}

void BeginInteractionCommand::Execute(InteractiveObject& object) {
    if (auto* contact = dynamic_cast<ContactWhileInteractionObject*>(&object))
        contact->BeginInteraction(character, isRemoteExecute);
}

Ptr<EndInteractionCommand> EndInteractionCommand::Create(Handle<Character> character) {
    const auto command = Make<EndInteractionCommand>();
    command->character = std::move(character);
    return command;
}

void EndInteractionCommand::Execute(InteractiveObject& object) {
    if (auto* contact = dynamic_cast<ContactWhileInteractionObject*>(&object))
        contact->EndInteraction(character, isRemoteExecute);
}

Ptr<AttackInteractCommand> AttackInteractCommand::Create(Ptr<AttackData> attackData) {
    const auto command = Make<AttackInteractCommand>();
    command->attackData = std::move(attackData);
    return command;
}

void AttackInteractCommand::Execute(InteractiveObject& object) {
    // The command has no remote flag of its own, so an attack that comes through the queue is
    // always passed on as not remote.
    if (auto* attackable = dynamic_cast<AttackInteractionObject*>(&object))
        attackable->Interact(attackData, false);
}

} // namespace Velk
