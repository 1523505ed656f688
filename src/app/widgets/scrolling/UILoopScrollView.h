#pragma once

#include "app/binding/BindingSources.h"
#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "app/widgets/toggles/UIToggleGroup.h"

namespace Velk {

/// An endless horizontal carousel with one object for each visible slot. The ring is a whole number of views long; its
/// slots past the last item are empty. Other components feed it the gestures.
class UILoopScrollView : public Component, public IIntContextSetter, public IHasAsyncEvent {
public:
    /// SystemGrabbing is the settling after a swipe or a cancel.
    enum class GrabState {
        Grabbing = 0,
        SystemGrabbing = 1,
        Release = 2
    };
    using Element = Handle<IScrollElement>;

    template <std::derived_from<IScrollElement> T>
    void Setup(const Handle<T>& prefab, int count, std::type_identity_t<Action<Handle<T>>> onInstantiate,
               std::type_identity_t<Action<int, Handle<T>>> onVisible, int focusIndex = 0) {
        m_OnInstantiate = [onInstantiate](const Element& element) { onInstantiate(element.As<T>()); };
        m_OnVisible = [onVisible](int index, const Element& element) { onVisible(index, element.As<T>()); };
        Build(prefab, count, focusIndex);
    }
    /// Keeps the position, as far as the ring still reaches.
    void ChangeElementCount(const Element& prefab, int count);
    void Clear();

    /// By the shorter way round. A move in progress blocks all gestures and further moves.
    void MoveTo(int index, float time);
    void MoveToRelative(int count, float time);
    void Set(int index) override { MoveTo(index, 0); }

    /// `diff` is the way that the pointer has come since the drag began.
    void Grab(Vector2 diff);
    /// A positive direction turns back.
    void GrabSwipe(int direction);
    void GrabCancel();
    void GotoNextPage() { TurnPage(1); }
    void GotoPreviousPage() { TurnPage(-1); }

    int TotalElementCount() const { return m_TotalElementCount; }
    float TotalWidth() const { return m_ItemSize * static_cast<float>(m_VirtualElementCount); }
    GrabState CurrentGrabState() const { return m_CurrentGrabState; }
    void SetCurrentGrabState(GrabState state);

    void RegisterEvent(const Handle<IHasAsyncCommand>& command) override;
    void UnRegisterEvent(const Handle<IHasAsyncCommand>& command) override;

    /// With the count as its one argument, after a set-up and a change of count.
    Action<std::vector<Value>> OnCompleteSetup;
    StoredEvent<> m_OnUiActive;
    EngineIntEvent m_OnIndexChanged;
    StoredEvent<> m_OnChangeElement;

private:
    VELK_REFLECT(UILoopScrollView);

    void AfterFrameStep() override;
    void Build(const Element& prefab, int count, int focusIndex);
    void Fill(const Element& prefab, int count);
    void TurnPage(int direction);
    void Settle();
    bool IsMoving() const;
    int SlotsBefore() const { return Math::CeilToInt(m_Offset / m_ItemSize); }
    float Wrapped(float position) const;
    void SetPosition(float position, bool isForward);
    void Relink(int positionIndex, bool isForward);
    void ShowNode(int place);
    void PlaceNodes(int positionIndex);

    Handle<RectTransform> m_ViewPort;
    float m_Spacing = 0;
    /// From the viewport's left edge to the middle of the current element.
    float m_Offset = 0;
    /// The smoothing time of the settling.
    float m_Erasticity = 0.2f;

    /// The visible slots, left to right.
    std::deque<Element> m_Items;
    Action<Element> m_OnInstantiate;
    Action<int, Element> m_OnVisible;
    int m_TotalElementCount = 0;
    int m_VirtualElementCount = 0;
    float m_ItemSize = 0;
    float m_Position = 0;
    /// The ring slot that the nodes are linked for, and the current item.
    int m_PrevPositionIndex = 0;
    int m_PrevIndex = 0;
    GrabState m_CurrentGrabState = GrabState::Release;
    /// Where the drag began; then where the view settles.
    float m_GrabOriginPos = 0;
    float m_CurrentGrabPos = 0;
    float m_Velocity = 0;
};

} // namespace Velk
