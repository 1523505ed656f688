/*
 * Implements two independent small headers. The item header is driven from outside: its owner sets
 * values, toggles the roots and plays the fade, and parts that are not bound are skipped. The
 * plain header drives itself, subscribing to the user's attribute record when it starts and
 * rewriting its texts on each update.
 */
#include "outgame/header/small/SmallHeaders.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/UserManager.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIOutGameCommonItemHeader) {
    VELK_FIELDS(m_HeaderRoot, m_MoneyRoot, m_OrbRoot, m_ExpRoot, m_MoneyText, m_OrbText, m_ExpText,
                m_AnimationController);
}

VELK_REGISTER(UIOutGameHeader) {
    VELK_FIELDS(m_NameText, m_MoneyText, m_OrbText, m_ItemButton, m_MenuButton);
    VELK_METHODS(ShowHeader, HideHeader, ShowButtons, HideButtons);
}

// The item header

void UIOutGameCommonItemHeader::SetRootActive(const Handle<SceneObject>& root, bool active) {
    // SetActive is called only on a real change, so repeating the same state costs nothing.
    if (root && root->IsActiveSelf() != active)
        root->SetActive(active);
}

void UIOutGameCommonItemHeader::SetValue(const Handle<Text>& text, int32_t value) {
    // Written without digit grouping, unlike in the plain header: 12345 stays 12345.
    if (text)
        text->SetText(std::to_string(value));
}

void UIOutGameCommonItemHeader::SetOffset(float x, float y, float /*z*/) {
    if (m_HeaderRoot)
        m_HeaderRoot->SetAnchoredPosition({x, y});
}

void UIOutGameCommonItemHeader::Show(bool immediately) {
    if (!m_AnimationController)
        return;
    // The animation starts at the visible state, so showing means running it in reverse.
    if (immediately)
        m_AnimationController->ImmediateEnd(FADE_ANIMATION, true);
    else
        m_AnimationController->Play(FADE_ANIMATION, 0, -1);
}

void UIOutGameCommonItemHeader::Hide(bool immediately) {
    if (!m_AnimationController)
        return;
    if (immediately)
        m_AnimationController->ImmediateEnd(FADE_ANIMATION);
    else
        m_AnimationController->Play(FADE_ANIMATION, 0, 2);
}

// The plain header

void UIOutGameHeader::WhenStarted() {
    // Without a logged-in user no subscription is made here, and the texts keep what they had.
    if (!UserManager::HasMy())
        return;
    // The callback captures this, so the subscription is held in a member of the same object.
    if (const Ptr<UserAttributeModel> attribute = UserManager::I()->My()->Attribute())
        m_AttributeSubscription =
            attribute->onUpdate.Subscribe(this, [this](const Ptr<Model>& record) { OnUpdateAttribute(record); });
}

void UIOutGameHeader::OnUpdateAttribute(const Ptr<Model>& record) {
    const Ptr<UserAttributeModel> attribute = record.As<UserAttributeModel>();
    // A record of another type is ignored.
    if (!attribute)
        return;
    if (m_NameText)
        m_NameText->SetText(std::string(attribute->Name));
    if (m_MoneyText)
        m_MoneyText->SetText(Format(MONEY_FORMAT, attribute->Money));
    if (m_OrbText)
        m_OrbText->SetText(Format(MONEY_FORMAT, 0));
}

void UIOutGameHeader::SetButtonsActive(bool active) {
    for (const Handle<SceneObject>& button : {m_ItemButton, m_MenuButton})
        if (button)
            button->SetActive(active);
}

} // namespace Velk
