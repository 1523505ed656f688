/*
 * Moves content sideways one panel at a time, with m_ContentStartPosition.x as the place where the
 * current panel rests. A drag offsets the content from that place; releasing it either shifts the
 * place by one panel or lets a tween bring the content back. Drag, wheel and tween all write x
 * through SetContentX, which enforces the clamped mode. WhenStarted has to record the start
 * position before the first turn, because turns shift it relative to its last value.
 */
#include "app/widgets/paging/UIContentFixedScroll.h"

#include "assets/ui/ColorSets.h"
#include "engine/tween/Tweens.h"

namespace Velk {

namespace {

constexpr float PAGING_FRACTION = 0.25f;
constexpr float STRETCHINESS = 0.55f;
constexpr float NEGLIGIBLE = 1e-3f;

} // namespace

VELK_REGISTER(UIContentFixedScroll) {
    VELK_FIELDS(m_Content, m_Viewport, m_MovementType, m_ArrivalTime, m_PanelMargine, m_ImagePageNatinon, m_BtnNext,
                m_BtnPrev);
    VELK_METHODS(OnNextPanel, OnPrevPanel);
}

void UIContentFixedScroll::WhenStarted() {
    m_ContentStartPosition = m_Content->AnchoredPosition();
    ShowCurrentPanel();
}

void UIContentFixedScroll::TurnPanel(int direction) {
    if (m_CurrentIndex + direction < 0 || m_CurrentIndex + direction >= m_Content->ChildCount()) {
        return;
    }
    m_CurrentIndex += direction;
    // With a width of 400 and a margin of 80, a turn to the next panel moves the resting place 480
    // to the left.
    m_ContentStartPosition.x -= static_cast<float>(direction) * (GetRectTransform()->Size().x + m_PanelMargine);
    SlideToRest();
    ShowCurrentPanel();
}

void UIContentFixedScroll::ShowCurrentPanel() {
    for (int index = 0; const Handle<Image>& mark : m_ImagePageNatinon) {
        mark->SetColor(index++ == m_CurrentIndex ? Color(ColorPalettes::BLUE) : Color::White());
    }
    if (m_BtnPrev) {
        m_BtnPrev->GetSceneObject()->SetActive(m_CurrentIndex > 0);
    }
    if (m_BtnNext) {
        m_BtnNext->GetSceneObject()->SetActive(m_CurrentIndex + 1 < m_Content->ChildCount());
    }
}

void UIContentFixedScroll::SlideToRest() {
    // A slide still running would go on writing x against the new one.
    Tweens::Kill(this);
    Tweens::FromTo(this, ContentX(), m_ContentStartPosition.x, m_ArrivalTime, [this](float x) {
        SetContentX(x);
    })->SetEase(TweenEase::Linear);
}

void UIContentFixedScroll::SetContentX(float x) {
    if (m_MovementType == MOVEMENT_TYPE::CLAMPED) {
        x += OffsetIntoView(x);
    }
    m_Content->SetAnchoredPosition({x, m_Content->AnchoredPosition().y});
}

float UIContentFixedScroll::OffsetIntoView(float x) const {
    const Rect view = ViewRect()->GetRect();
    const Rect content = m_Content->BoundsIn(*ViewRect());
    // Content narrower than the view is treated as widened to it about the pivot, so both clamp
    // limits coincide and one place is left.
    const float lack = std::max(view.width - content.width, 0.0f);
    const float left = content.XMin() - lack * m_Content->Pivot().x + x - ContentX();
    // For a view from 0 to 400 and content 1000 wide, the left edge may lie from -600 to 0: at 50
    // the result is -50, at -700 it is 100.
    return Math::Clamp(left, view.XMax() - content.width - lack, view.XMin()) - left;
}

void UIContentFixedScroll::OnBeginDrag(PointerEvent& event) {
    if (event.button == PointerButton::Left) {
        m_PointerStartLocalCursor = ViewRect()->ScreenToLocal(event.position, event.PressCamera()).value_or(Vector2());
    }
}

void UIContentFixedScroll::OnDrag(PointerEvent& event) {
    const std::optional<Vector2> pointer = ViewRect()->ScreenToLocal(event.position, event.PressCamera());
    if (event.button != PointerButton::Left || !pointer) {
        return;
    }
    const float wanted = m_ContentStartPosition.x + pointer->x - m_PointerStartLocalCursor.x;
    const float offset = OffsetIntoView(wanted);
    const float width = ViewRect()->Size().x;
    // Resistance grows with the pull and stays below the view's width: 100 past the edge of a view
    // 400 wide shows as about 48.
    const float stretch = (1 - 1 / (std::abs(offset) * STRETCHINESS / width + 1)) * width;
    SetContentX(wanted + offset - stretch * Math::Sign(offset));
}

void UIContentFixedScroll::OnEndDrag(PointerEvent& event) {
    if (event.button != PointerButton::Left) {
        return;
    }
    // Positive when the content has moved left, which is towards the next panel.
    const float dragged = m_ContentStartPosition.x - ContentX();
    if (std::abs(OffsetIntoView(ContentX())) < NEGLIGIBLE &&
        std::abs(dragged) > GetRectTransform()->Size().x * PAGING_FRACTION) {
        TurnPanel(dragged > 0 ? 1 : -1);
    } else {
        SlideToRest();
    }
}

void UIContentFixedScroll::OnScroll(PointerEvent& event) {
    const Vector2 delta = event.scrollDelta;
    SetContentX(ContentX() + (std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x));
}

} // namespace Velk
