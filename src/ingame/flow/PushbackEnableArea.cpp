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
    if (const Handle<Transform>& root = player->RootTransform(); !(m_Center == root))
        m_Center = root;
    const int found = Engine::Physics::OverlapSphere(m_Center->Position(), m_Radius, m_Buffer,
                                                     {.layerMask = PUSHBACK_LAYERS, .hitTriggers = true});
    // The last marks are taken off, but the list keeps its entries, which the new marks write over where they differ:
    // a character marked again, as most are from one frame to the next, costs its list no handle's copy.
    Unmark();
    m_CurrentOwners = 1 - m_CurrentOwners;
    std::array<ColliderOwner, BUFFER_SIZE>& owners = m_Owners[m_CurrentOwners];
    std::size_t& ownerCount = m_OwnerCounts[m_CurrentOwners];
    ownerCount = 0;
    std::size_t marked = 0;
    for (int index = 0; index < found && marked < LIMIT; ++index) {
        const Handle<Collider>& collider = m_Buffer[static_cast<std::size_t>(index)];
        if (!collider)
            continue;
        ColliderOwner& owner = owners[ownerCount++];
        TakeOwner(collider, owner);
        const Handle<Character>& character = owner.character;
        CharacterPhysics* const physics = character ? character->Physics().Get() : nullptr;
        if (!physics || physics->isInPushbackArea)
            continue;
        physics->isInPushbackArea = true;
        if (marked == m_EnableList.size())
            m_EnableList.push_back(character);
        else if (!(m_EnableList[marked] == character))
            m_EnableList[marked] = character;
        ++marked;
    }
    m_EnableList.erase(m_EnableList.begin() + static_cast<std::ptrdiff_t>(marked), m_EnableList.end());
}

void PushbackEnableArea::TakeOwner(const Handle<Collider>& collider, ColliderOwner& owner) {
    // The overlap lists the colliders in the same order while nothing moves far, so the last frame's finding is looked
    // for first where this one stands; it is moved over, which leaves it empty there, so that no handle is copied.
    const std::size_t previous = 1 - m_CurrentOwners;
    auto& owners = m_Owners[previous];
    const std::size_t count = m_OwnerCounts[previous];
    const auto here = static_cast<std::size_t>(&owner - m_Owners[m_CurrentOwners].data());
    std::size_t at = here < count ? here : 0;
    for (std::size_t step = 0; step < count; ++step) {
        ColliderOwner& candidate = owners[at];
        if (candidate.collider == collider && candidate.character) {
            owner = std::move(candidate);
            return;
        }
        if (++at == count)
            at = 0;
    }
    owner.collider = collider;
    owner.character = collider->GetSceneObject()->GetComponentInParent<Character>();
}

void PushbackEnableArea::Unmark() {
    for (const Handle<Character>& character : m_EnableList)
        if (character && character->Physics())
            character->Physics()->isInPushbackArea = false;
}

void PushbackEnableArea::Reset() {
    Unmark();
    m_EnableList.clear();
}

} // namespace Velk
