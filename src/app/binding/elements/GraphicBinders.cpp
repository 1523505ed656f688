/*
 * Registers the binders that push a bound value into a graphic, text, canvas or canvas group, and
 * holds the handlers too long for the header. A handler reaches its component through Element(),
 * which looks it up on first use and keeps it. The boolean ones compare the value with an inverse
 * flag, so one setting in the layout flips the result.
 */
#include "app/binding/elements/GraphicBinders.h"

#include "app/shell/GameManager.h"
#include "engine/render/Material.h"
#include "net/session/ServerTime.h"

namespace Velk {

VELK_REGISTER(VelkStandardMaterialColorBinder) {}
VELK_REGISTER(CanvasCameraBinder) {}
VELK_REGISTER(ElapsedLoginTimeBinder) {}
VELK_REGISTER(LineBreakRuleBinder) {}
VELK_REGISTER(ImageFillAmountBinder) {}
VELK_REGISTER(UIOutlineColorBinder) {}

VELK_REGISTER(ImageMaskableBinder) {
    VELK_FIELDS(m_Inverse);
}

VELK_REGISTER(UIGraphicMaterialKeywordEnableBinder) {
    VELK_FIELDS(m_ShaderKeyword, m_Inverse);
}

void UIGraphicMaterialKeywordEnableBinder::OnValueChanged(const bool& value) {
    // A graphic with a material of its own keeps it, and the keyword is set on that one directly.
    if (Element()->GetMaterial() == Material::DefaultUi())
        Element()->SetMaterial(Material::DefaultUi()->Clone());
    Element()->GetMaterial()->SetKeyword(m_ShaderKeyword, value != m_Inverse);
}

VELK_REGISTER(CanvasGroupAlphaBinder) {
    VELK_FIELDS(_inverse);
}

void CanvasGroupAlphaBinder::OnValueChanged(const bool& value) {
    if (Element()) {
        Element()->SetAlpha(value != _inverse ? 1 : 0);
    }
}

VELK_REGISTER(CanvasGroupSwitchBinder) {
    VELK_FIELDS(_inverse, m_IsChangeAlpha);
}

void CanvasGroupSwitchBinder::OnValueChanged(const bool& value) {
    if (!Element()) {
        return;
    }
    // With _inverse set, true gives off and false gives on; without it the value passes unchanged.
    const bool isOn = value != _inverse;
    // With the flag off, the group's alpha stays as it was and only its input is switched.
    if (m_IsChangeAlpha) {
        Element()->SetAlpha(isOn ? 1 : 0);
    }
    Element()->SetInteractable(isOn);
    Element()->SetBlocksRaycasts(isOn);
}

VELK_REGISTER(ColorBoolBinder) {
    VELK_FIELDS(m_activeColor, m_inActiveColor, m_inverse);
}

void ColorBoolBinder::OnValueChanged(const bool& value) {
    if (Element()) {
        Element()->SetColor(value != m_inverse ? m_activeColor : m_inActiveColor);
    }
}

VELK_REGISTER(ColorsIntBinder) {
    VELK_FIELDS(m_Colors);
}

void ColorsIntBinder::OnValueChanged(const int& index) {
    // With three colours, 0 to 2 pick one, while -1 and 3 give white.
    Element()->SetColor(index >= 0 && index < std::ssize(m_Colors) ? m_Colors[index] : Color::White());
}

void ElapsedLoginTimeBinder::OnValueChanged(const DateTime& time) {
    Element()->SetText(GameManager::I()->GetServerTime()->GetElapsedLoginTimeString(time).text);
}

VELK_REGISTER(ImageActivateBinder) {
    VELK_FIELDS(isExecuteSetNativeSize);
}

void ImageActivateBinder::OnAwake() {
    // With no value yet, no change has set the active state, so the object is hidden here.
    if (RawValue().IsNone()) {
        GetSceneObject()->SetActive(false);
    }
}

void ImageActivateBinder::OnValueChanged(const Ptr<Sprite>& sprite) {
    // Without a sprite the image keeps its previous one, unseen because the object is inactive.
    GetSceneObject()->SetActive(static_cast<bool>(sprite));
    if (!sprite) {
        return;
    }
    Element()->SetSprite(sprite);
    // Must follow SetSprite, because the native size is that of the current sprite.
    if (isExecuteSetNativeSize) {
        Element()->SetNativeSize();
    }
}

} // namespace Velk
