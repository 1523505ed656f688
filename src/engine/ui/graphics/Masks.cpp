/*
 * Each mask enters itself in its rectangle's shared canvas parts while it is enabled and takes
 * itself out when disabled, reporting a draw change both times. Setters report one only when the
 * stored value really changes. The pointer test at the end reads the same parts, walking from an
 * object up through its parents.
 */
#include "engine/ui/graphics/Masks.h"

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

VELK_REGISTER(Mask) {
    VELK_FIELDS(m_ShowGraphic);
}

VELK_REGISTER(RectMask) {
    VELK_FIELDS(m_Padding, m_Softness);
}

void Mask::SetShowGraphic(bool show) {
    if (Change(m_ShowGraphic, show)) {
        NoticeDrawChange();
    }
}

void Mask::FieldsWritten() {
    UIComponent::FieldsWritten();
    NoticeDrawChange();
}

void Mask::WhenEnabled() {
    GetRectTransform()->Parts().mask = this;
    NoticeDrawChange();
}

void Mask::WhenDisabled() {
    GetRectTransform()->Parts().mask = nullptr;
    NoticeDrawChange();
}

void RectMask::SetPadding(const RectOffset& padding) {
    if (Change(m_Padding, padding)) {
        NoticeDrawChange();
    }
}

void RectMask::SetSoftness(Vector2Int softness) {
    // Negative widths are raised to zero before the comparison, so (-3, 4) set over a stored (0,
    // 4) changes nothing and reports nothing.
    if (Change(m_Softness, {std::max(softness.x, 0), std::max(softness.y, 0)})) {
        NoticeDrawChange();
    }
}

void RectMask::FieldsWritten() {
    UIComponent::FieldsWritten();
    NoticeDrawChange();
}

void RectMask::WhenEnabled() {
    GetRectTransform()->Parts().rectMask = this;
    NoticeDrawChange();
}

void RectMask::WhenDisabled() {
    GetRectTransform()->Parts().rectMask = nullptr;
    NoticeDrawChange();
}

bool MasksShowScreenPoint(const SceneObject& object, Vector2 screenPoint, const Handle<Camera>& camera) {
    for (const SceneObject* current = &object; current; current = current->Parent().Get()) {
        RectTransform* rect = RectTransform::TryOf(*current);
        if (!rect) {
            continue;
        }
        const RectTransform::CanvasParts& parts = rect->Parts();
        // An object's own mask clips its descendants and not itself, so the starting object is
        // left out.
        const bool clips = current != &object && (parts.mask || parts.rectMask);
        // A plain mask is tested by its whole rectangle, whatever its graphic's transparency.
        const RectOffset padding = parts.rectMask ? parts.rectMask->Padding() : RectOffset{};
        if (clips && !rect->ContainsScreenPoint(screenPoint, camera, padding)) {
            return false;
        }
        // Checked after the clip test, so masks on the canvas's own object still count for its
        // descendants, but those above do not.
        if (parts.canvas && parts.canvas->OverridesSorting()) {
            break;
        }
    }
    return true;
}

} // namespace Engine
