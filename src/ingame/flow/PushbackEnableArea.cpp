#include "ingame/flow/PushbackEnableArea.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/LayerDefine.h"

namespace Velk {

VELK_REGISTER(PushbackEnableArea) {}

namespace {

constexpr int PUSHBACK_LAYERS = (1 << LayerDefine::Player) | (1 << LayerDefine::Enemy);

} // namespace

PushbackEnableArea::PushbackEnableArea(float radius) : m_Radius(radius) {
    m_EnableList.reserve(LIMIT);
}

void PushbackEnableArea::SetCenter(Handle<Transform> center) {
    m_Center = std::move(center);
}

void PushbackEnableArea::Update() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    if (!player)
        return;
    m_Center = player->RootTransform();
    const int found = Engine::Physics::OverlapSphere(m_Center->Position(), m_Radius, m_Buffer,
                                                     {.layerMask = PUSHBACK_LAYERS, .hitTriggers = true});
    Reset();
    m_CurrentOwners = 1 - m_CurrentOwners;
    std::array<ColliderOwner, BUFFER_SIZE>& owners = m_Owners[m_CurrentOwners];
    std::size_t& ownerCount = m_OwnerCounts[m_CurrentOwners];
    ownerCount = 0;
    for (int index = 0; index < found && m_EnableList.size() < LIMIT; ++index) {
        const Handle<Collider>& collider = m_Buffer[static_cast<std::size_t>(index)];
        if (!collider)
            continue;
        const Handle<Character> character = OwnerOf(collider);
        owners[ownerCount++] = {collider, character};
        if (!character || !character->Physics() || character->Physics()->isInPushbackArea)
            continue;
        character->Physics()->isInPushbackArea = true;
        m_EnableList.push_back(character);
    }
}

Handle<Character> PushbackEnableArea::OwnerOf(const Handle<Collider>& collider) const {
    const std::size_t previous = 1 - m_CurrentOwners;
    const auto& owners = m_Owners[previous];
    for (std::size_t index = 0; index < m_OwnerCounts[previous]; ++index)
        if (owners[index].collider == collider && owners[index].character)
            return owners[index].character;
    return collider->GetSceneObject()->GetComponentInParent<Character>();
}

void PushbackEnableArea::Reset() {
    for (const Handle<Character>& character : m_EnableList)
        if (character && character->Physics())
            character->Physics()->isInPushbackArea = false;
    m_EnableList.clear();
}

} // namespace Velk
