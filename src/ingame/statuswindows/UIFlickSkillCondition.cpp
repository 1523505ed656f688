/*
 * Keeps a party panel's skill arrows and long-tap mark in step with one unit. Setup finds the
 * unit's controller, status and enchant status and subscribes to their events; each event leads
 * back to UpdateSkill, which works out afresh what every command may show. UpdateSkill asks the
 * controller whether the unit has the command and can use it, then switches the matching on and
 * off images through the lookup functions at the end. Release undoes the subscriptions, and has to
 * run before the held pointers are replaced.
 */
#include "ingame/statuswindows/UIFlickSkillCondition.h"

#include "actors/character/Character.h"
#include "actors/control/PlayerController.h"
#include "actors/party/PlayerUnit.h"
#include "app/animation/SimpleAnimationController.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UIFlickSkillCondition) {
    VELK_FIELDS(m_Up, m_UpAnim, m_Down, m_DownAnim, m_Right, m_RightAnim, m_Left, m_LeftAnim, m_LongTapSkill, m_UpOff,
                m_DownOff, m_RightOff, m_LeftOff, m_LongTapSkillOff);
}

namespace {

// A command added here also needs a case in CommandToImage and CommandToOffImage; without one both
// return null and nothing is shown for it.
constexpr ComboCommandType COMMANDS[] = {ComboCommandType::FlickForward, ComboCommandType::FlickLeft,
                                         ComboCommandType::FlickRight, ComboCommandType::FlickBack,
                                         ComboCommandType::LongTap};

// Ignores an image that is not set, and leaves an object alone that already has the wanted state.
void SetActive(const Handle<Image>& image, bool active) {
    if (image && image->GetSceneObject()->IsActiveSelf() != active)
        image->GetSceneObject()->SetActive(active);
}

} // namespace

void UIFlickSkillCondition::Setup(const PlayerUnit& unit) {
    // Must come first: the lines below overwrite the pointers through which the old subscriptions
    // are removed. A unit without a Player leaves all three null, which hides every image.
    Release();
    m_PlayerController = unit.Player ? unit.Player->GetComponent<PlayerController>() : nullptr;
    m_Status = unit.Player ? unit.Player->Status() : nullptr;
    m_EnchantStatus = unit.Player ? unit.Player->GetEnchantStatus() : nullptr;
    if (m_Status)
        m_Status->onUpdateSp.Add(this, [this] { UpdateSkill(); });
    if (m_EnchantStatus) {
        m_EnchantStatus->onAttach.Add(this, &UIFlickSkillCondition::OnEffectChanged);
        m_EnchantStatus->onDetach.Add(this, &UIFlickSkillCondition::OnEffectChanged);
    }
    // Passes isInit so that arrows already usable at setup appear without their animation.
    UpdateSkill(true);
}

void UIFlickSkillCondition::Release() {
    // The exchange clears the field and still hands over the old pointer for the removal, so a
    // second Release finds null and does nothing.
    if (m_Status)
        std::exchange(m_Status, nullptr)->onUpdateSp.RemoveAll(this);
    if (const Ptr<EnchantStatus> enchant = std::exchange(m_EnchantStatus, nullptr)) {
        enchant->onAttach.RemoveAll(this);
        enchant->onDetach.RemoveAll(this);
    }
}

void UIFlickSkillCondition::OnEffectChanged(AdditionalEffectType type) {
    // The check is false for Adhesion alone, so other effects cause no refresh here.
    if (!CheckAvailableAttackCommandEffectType(type))
        UpdateSkill();
}

void UIFlickSkillCondition::OnUpdateUserFlag() {
    if (m_PlayerController)
        UpdateSkill(ComboCommandType::LongTap, false);
}

void UIFlickSkillCondition::UpdateSkill(bool isInit) {
    for (const ComboCommandType command : COMMANDS)
        UpdateSkill(command, isInit);
}

bool UIFlickSkillCondition::UpdateSkill(ComboCommandType command, bool isInit) {
    const bool adhered = m_EnchantStatus && m_EnchantStatus->IsEnchant(AdditionalEffectType::Adhesion);
    const bool canUse = m_PlayerController && m_PlayerController->CanUseAttackCommand(command) && !adhered;
    const bool has = m_PlayerController && m_PlayerController->HasAction(command);
    const Handle<Image> on = CommandToImage(command);
    // Has to be read before the images are switched; afterwards the on image would already be
    // active and no change could be seen.
    const bool turnedOn = has && canUse && on && !on->GetSceneObject()->IsActiveSelf();
    // A command the unit has but cannot use gives on hidden and off shown; one it does not have
    // hides both, whatever canUse says.
    SetActive(on, has && canUse);
    SetActive(CommandToOffImage(command), has && !canUse);
    const Handle<SimpleAnimationController> animation = CommandToActiveAnimation(command);
    if (animation && turnedOn && !isInit && animation->GetSceneObject()->IsActiveInHierarchy())
        animation->Play(ANIMATION_KEY);
    return turnedOn;
}

Handle<Image> UIFlickSkillCondition::CommandToImage(ComboCommandType command) const {
    switch (command) {
    case ComboCommandType::FlickForward:
        return m_Up;
    case ComboCommandType::FlickLeft:
        return m_Left;
    case ComboCommandType::FlickRight:
        return m_Right;
    case ComboCommandType::FlickBack:
        return m_Down;
    case ComboCommandType::LongTap:
        return m_LongTapSkill;
    default:
        return nullptr;
    }
}

Handle<Image> UIFlickSkillCondition::CommandToOffImage(ComboCommandType command) const {
    switch (command) {
    case ComboCommandType::FlickForward:
        return m_UpOff;
    case ComboCommandType::FlickLeft:
        return m_LeftOff;
    case ComboCommandType::FlickRight:
        return m_RightOff;
    case ComboCommandType::FlickBack:
        return m_DownOff;
    case ComboCommandType::LongTap:
        return m_LongTapSkillOff;
    default:
        return nullptr;
    }
}

Handle<SimpleAnimationController> UIFlickSkillCondition::CommandToActiveAnimation(ComboCommandType command) const {
    switch (command) {
    case ComboCommandType::FlickForward:
        return m_UpAnim;
    case ComboCommandType::FlickLeft:
        return m_LeftAnim;
    case ComboCommandType::FlickRight:
        return m_RightAnim;
    case ComboCommandType::FlickBack:
        return m_DownAnim;
    // The long tap ends up here: it has no animation, though UpdateSkill still returns true when
    // its mark turns on.
    default:
        return nullptr;
    }
}

} // namespace Velk
