/*
 * Controls the soft edges of rectangle masks at two levels. One controller holds a lock while it
 * changes the shader and side keywords of the default UI material; the other sets the softness of
 * a single mask from the scroll position.
 */
#include "app/widgets/layouts/SoftMaskControllers.h"

#include "app/systemui/UIManager.h"
#include "engine/render/Material.h"

namespace Velk {

VELK_REGISTER(UIRectMaskSoftnessController) {
    VELK_FIELDS(m_ApplyLeft, m_ApplyRight, m_ApplyTop, m_ApplyBottom);
}

void UIRectMaskSoftnessController::Setup() {
    // The lock is taken once, so calling Setup again only refreshes the shader and keywords.
    if (!m_CanvasShaderLockHandle) {
        m_CanvasShaderLockHandle = UIManager::I()->LockCanvasDefaultShader();
    }
    Material& material = *Material::DefaultUi();
    material.SetShader(Shader::Find(CUSTOM_UI_DEFAULT));
    material.SetKeyword("APPLY_LEFT", m_ApplyLeft);
    material.SetKeyword("APPLY_RIGHT", m_ApplyRight);
    material.SetKeyword("APPLY_TOP", m_ApplyTop);
    material.SetKeyword("APPLY_BOTTOM", m_ApplyBottom);
}

void UIRectMaskSoftnessController::WhenDisabled() {
    // The member is emptied first, so a second call does nothing and the next enabling takes a new
    // lock.
    if (const Ptr<LockHandle> lock = std::exchange(m_CanvasShaderLockHandle, nullptr)) {
        lock->Dispose();
    }
}

VELK_REGISTER(UIBottomSideScrollSoftnessMaskController) {
    VELK_FIELDS(m_Scroll, m_Rect, m_MaxHeightSoftness, m_MaxWidthSoftness);
}

void UIBottomSideScrollSoftnessMaskController::WhenCreated() {
    // The mask's own softness has to be read here, before scrolling overwrites it.
    m_MaxWidthSoftness = m_MaxWidthSoftness < 0 ? m_Rect->Softness().x : m_MaxWidthSoftness;
    m_MaxHeightSoftness = m_MaxHeightSoftness < 0 ? m_Rect->Softness().y : m_MaxHeightSoftness;
    m_Scroll->onValueChanged.Add(this, &UIBottomSideScrollSoftnessMaskController::OnValueChange);
}

void UIBottomSideScrollSoftnessMaskController::OnValueChange(Vector2 normalizedPosition) {
    // At 0.1 of a 400 high mask the room is 400 * 0.1 / 2 = 20, so a maximum of 30 is cut to 20;
    // at 0 the edge is hard.
    const Vector2 room = m_Rect->GetRectTransform()->Size() * normalizedPosition / 2;
    m_Rect->SetSoftness({std::min(m_MaxWidthSoftness, Math::FloorToInt(room.x)),
                         std::min(m_MaxHeightSoftness, Math::FloorToInt(room.y))});
}

} // namespace Velk
