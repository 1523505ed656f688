#include "outgame/farm/FarmCharacterController.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/movement/CharacterPhysics.h"

namespace Velk {

VELK_REGISTER(FarmCharacterController) {
    VELK_FIELDS(m_Character);
}

void FarmCharacterController::Initialize(const Handle<Character>& character,
                                         std::vector<Ptr<CharacterAnimationSet>> commonAnimations,
                                         std::vector<Ptr<CharacterAnimationSet>> attackAnimations) {
    m_Character = character;
    m_CommonAnimations = std::move(commonAnimations);
    m_AttackAnimations = std::move(attackAnimations);
    VELK_PENDING("FarmCharacterController::Initialize");
}

Ptr<CharacterAnimationSet> FarmCharacterController::CommonAnimation(std::string_view actionName) const {
    // A later set of the same name replaces an earlier one.
    for (auto set = m_CommonAnimations.rbegin(); set != m_CommonAnimations.rend(); ++set)
        if (*set && (*set)->Name() == actionName)
            return *set;
    return nullptr;
}

void FarmCharacterController::SetPosition(const Vector3& position) {
    if (m_Character && m_Character->Physics())
        m_Character->Physics()->SetPosition(position);
}

void FarmCharacterController::LookDirection(const Vector3& forward, bool immediate, bool forceLook) {
    if (!m_Character)
        return;
    if (immediate)
        m_Character->LookDirectionImmediately(forward, false);
    else
        m_Character->LookDirection(forward, forceLook);
}

} // namespace Velk
