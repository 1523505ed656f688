/*
 * Fills one guide entry with up to two icons and a text, and keeps the icon types it was given so
 * that IsMatchIconType can match the entry to a button.
 */
#include "app/input/pad/UIGamePadButton.h"

namespace Velk {

VELK_REGISTER(GamePadIconSpriteSet) {}

VELK_REGISTER(UIGamePadButton) {
    VELK_FIELDS(m_IconImage1, m_IconSlash, m_IconImage2, m_ContentText);
}

void UIGamePadButton::SetButton(const Ptr<Sprite>& sprite1, const Ptr<Sprite>& sprite2, const std::string& text,
                                GamePadIconType type1, GamePadIconType type2, bool isSlash) {
    m_IconType1 = type1;
    m_IconType2 = type2;
    m_IconImage1->SetSprite(sprite1);
    m_IconImage1->GetSceneObject()->SetActive(true);
    m_IconImage2->SetSprite(sprite2);
    m_IconImage2->GetSceneObject()->SetActive(sprite2 != nullptr);
    m_IconSlash->SetActive(sprite2 && isSlash);
    m_ContentText->SetText(text);
    SetVisible(true);
}

void UIGamePadButton::SetButton(const std::string& text) {
    SetButton(nullptr, nullptr, text, GamePadIconType::None, GamePadIconType::None, false);
    // The full form switches the first icon's object on even for a null sprite, so it is switched
    // off after that call, not before.
    m_IconImage1->GetSceneObject()->SetActive(false);
}

void UIGamePadButton::SetVisible(bool enable) {
    m_EnableButton = enable;
    GetSceneObject()->SetActive(enable);
}

} // namespace Velk
