#pragma once

#include "app/widgets/scrolling/UIScrollViewContent.h"
#include "engine/math/Curve.h"

namespace Velk {

/// Makes a picker of the list and the scroll rectangle on its object: one element is selected, centred and magnified,
/// and every gesture ends with a snap to one.
class UIDrumrollViewContent : public UIComponent,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IScrollHandler,
                              public IHasOnScrollEndInterporate {
public:
    /// Does nothing without a template, or when the rectangle scrolls both ways.
    template <std::derived_from<IDrumrollElement> T>
    void Setup(const Handle<T>& prefab, int totalCount, std::type_identity_t<Action<Handle<T>>> onInstantiate,
               std::type_identity_t<Action<int, Handle<T>>> onVisible, Action<int> onSelect, int focusIndex = 0) {
        if (!Prepare(prefab, onSelect, focusIndex)) {
            return;
        }
        const auto create = [onInstantiate, onSelect](const Handle<T>& element) {
            onInstantiate(element);
            element->SetOnClick(onSelect);
        };
        const auto show = [this, onVisible](int index, const Handle<T>& element) {
            ShowAtRest(index, *element);
            onVisible(index, element);
            element->SetIndex(index);
        };
        m_UIScrollView->Setup(prefab, totalCount, create, {this, show}, focusIndex);
        BeginZoom(focusIndex, 1, true);
    }
    /// Selects and centres an item without reporting it.
    void MoveTo(int index);
    void OnSelect(int index);
    /// Pads the list so that its first and last elements can reach the centre.
    void Refresh();

    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { OnEnd(); }
    void OnScroll(PointerEvent& event) override;
    void OnEnd() override;

    Action<int> OnValueChanged;

private:
    VELK_REFLECT(UIDrumrollViewContent);

    bool Prepare(const Handle<IScrollElement>& prefab, Action<int> onSelect, int focusIndex);
    bool HasItems() const { return m_UIScrollView && m_UIScrollView->TotalElementCount() > 0; }
    int Axis() const { return m_ScrollRect->Horizontal() ? 0 : 1; }
    float Pitch() const { return m_ItemLength + m_Spacing; }
    int Clamped(int index) const { return Math::Clamp(index, 0, m_UIScrollView->TotalElementCount() - 1); }
    int CurrentIndex() const;
    int PredictedIndex() const;
    /// 0 when the item is centred, 1 from half a pitch away.
    float DistanceFromCenter(int index) const;
    Vector3 ZoomScale(float distance) const;
    void ShowAtRest(int index, const IScrollElement& element) const;
    void SnapTo(int index);
    void ResetSizes();
    void BeginZoom(int index, float normalizedDuration, bool isSelecting);
    Routine Zoom(int index, float normalizedDuration, bool isSelecting);

    float m_Spacing = 20;
    float m_SelectedMagnification = 1.2f;
    /// How much of the magnification an element has, by its distance from the centre.
    Curve m_ZoomAnimation = Curve::Linear(0, 1, 1, 0);
    float m_ZoomAnimationMaxDuration = 0.5f;
    /// Snaps to where a flick would have stopped.
    bool m_Interia = false;

    Handle<ScrollRect> m_ScrollRect;
    Handle<UIScrollViewContent> m_UIScrollView;
    Action<int> m_OnSelect;
    float m_ItemLength = 0;
    int m_LastSelectedIndex = 0;
};

} // namespace Velk
