/*
 * Gives look-at modules a transform to aim at and keeps character targets in the character
 * manager's list. Either Initialize may be called again: the target stays listed once, its node is
 * replaced and an earlier anchor is destroyed.
 */
#include "actors/lookat/LookAtTargets.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "app/utility/hierarchy/TransformExtension.h"

namespace Velk {

VELK_REGISTER(LookAtCharacterTarget) {}
VELK_REGISTER(LookAtTransformTarget) {}

void LookAtCharacterTarget::Initialize(const Handle<Velk::Character>& character, bool isNpc) {
    m_Character = character;
    if (isNpc && character)
        character->SetGroupType(CharacterGroup::Npc);
    Register();
    const Handle<Transform> root = character ? character->GetSceneObject()->GetTransform() : nullptr;
    const Handle<Transform> head = root ? TransformExtension::FindChildByName(root, LOOK_AT_NODE_NAME) : nullptr;
    // A model without the head bone is looked at by its root.
    m_LookAtNode = head ? head : root;
    DropAnchor();
}

void LookAtCharacterTarget::Initialize(const Handle<Velk::Character>& character, const Vector3& offset,
                                       const Handle<Transform>& targetNode) {
    m_Character = character;
    Register();
    DropAnchor();
    const Handle<Transform> parent =
        targetNode ? targetNode : (character ? character->GetSceneObject()->GetTransform() : nullptr);
    m_TemporalyNode = SceneObject::Create("temp_node", parent);
    m_TemporalyNode->GetTransform()->SetLocalPosition(offset);
    m_LookAtNode = m_TemporalyNode->GetTransform();
}

void LookAtCharacterTarget::Register() {
    // Without a manager the flag stays false, so a later Initialize tries again.
    if (m_IsRegistered || !CharacterManager::IsValid())
        return;
    CharacterManager::I()->AddLookAtTaregt(this);
    m_IsRegistered = true;
}

void LookAtCharacterTarget::DropAnchor() {
    // The anchor hangs under the character or the given node, so destroying this component alone
    // would leave it behind.
    if (m_TemporalyNode)
        Engine::Destroy(m_TemporalyNode);
    m_TemporalyNode = nullptr;
}

void LookAtCharacterTarget::WhenDestroyed() {
    if (m_IsRegistered && CharacterManager::IsValid())
        CharacterManager::I()->RemoveLookAtTarget(this);
    DropAnchor();
}

void LookAtTransformTarget::DestroyThis() {
    Engine::Destroy(this);
}

} // namespace Velk
