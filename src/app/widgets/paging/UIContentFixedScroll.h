#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

/// A horizontal pager over the children of its content. A drag of more than a quarter of its width turns the page.
class UIContentFixedScroll : public UIComponent,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler,
                             public IScrollHandler {
public:
    VELK_MEMBER_ENUM(MOVEMENT_TYPE, ELASTIC = 0, CLAMPED = 1);

    void OnNextPanel() { TurnPanel(1); }
    void OnPrevPanel() { TurnPanel(-1); }

    const Handle<RectTransform>& Content() const { return m_Content; }
    void SetContent(const Handle<RectTransform>& content) { m_Content = content; }
    const Handle<RectTransform>& Viewport() const { return m_Viewport; }
    void SetViewport(const Handle<RectTransform>& viewport) { m_Viewport = viewport; }
    Handle<RectTransform> ViewRect() const { return m_Viewport ? m_Viewport : GetRectTransform(); }
    MOVEMENT_TYPE GetMovementType() const { return m_MovementType; }
    void SetMovementType(MOVEMENT_TYPE type) { m_MovementType = type; }
    float ArrivalTime() const { return m_ArrivalTime; }
    void SetArrivalTime(float seconds) { m_ArrivalTime = seconds; }
    float PanelMargin() const { return m_PanelMargine; }
    void SetPanelMargin(float margin) { m_PanelMargine = margin; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// Moves the content freely; the current panel stays.
    void OnScroll(PointerEvent& event) override;

protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(UIContentFixedScroll);

    void TurnPanel(int direction);
    void ShowCurrentPanel();
    void SlideToRest();
    /// What would bring the content back to cover the view, were it at that x.
    float OffsetIntoView(float x) const;
    float ContentX() const { return m_Content->AnchoredPosition().x; }
    void SetContentX(float x);

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    MOVEMENT_TYPE m_MovementType = MOVEMENT_TYPE::ELASTIC;
    float m_ArrivalTime = 0.2f;
    float m_PanelMargine = 80;
    std::vector<Handle<Image>> m_ImagePageNatinon;
    Handle<Button> m_BtnNext;
    Handle<Button> m_BtnPrev;

    int m_CurrentIndex = 0;
    Vector2 m_PointerStartLocalCursor;
    /// Where the content rests for the current panel.
    Vector2 m_ContentStartPosition;
};

} // namespace Velk
