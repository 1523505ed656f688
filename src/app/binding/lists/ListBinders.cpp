/*
 * Fills list widgets from a bound collection. A binder's Setup hands its widget the row prefab,
 * the item count and a callback, through which the widget has a row filled by index. Appended
 * items only change the count where the binder supports it; otherwise the widget is set up again.
 * In the other direction, the drumroll's index and the reaching of a list's end are passed on to
 * the view model.
 */
#include "app/binding/lists/ListBinders.h"

#include "engine/ui/layout/Layout.h"

namespace Velk {

VELK_REGISTER(UIScrollViewContentBinder) {}
VELK_REGISTER(UIScrollViewContentIndexRestraintBinder) {}
VELK_REGISTER(UILoopScrollViewBinder) {}
VELK_REGISTER(UIDrumrollContentBinder) {}
VELK_REGISTER(UIDrumrollContentIndexBinder) {}

VELK_REGISTER(UILoopScrollViewIndexSetter) {
    VELK_METHODS(OnIndexChanged);
}

VELK_REGISTER(UIScrollViewContentMoveBinder) {
    VELK_FIELDS(m_Mover);
}

VELK_REGISTER(ListBinderBase) {
    VELK_FIELDS(m_ItemPrefab);
}

const TypeInfo& ListBinderBase::GetElementType() const {
    const Handle<ContextBinder> binder = m_ItemPrefab ? m_ItemPrefab->GetComponent<ContextBinder>() : nullptr;
    // A missing prefab, a prefab without a context binder and a binder without an expected type
    // all fall back to the general IContext.
    return binder && binder->ExpectedContextType() ? *binder->ExpectedContextType() : TypeOf<IContext>();
}

void ListBinderBase::ShowItem(int index, const Handle<UIScrollViewContentBindingItem>& item) const {
    // The widget keeps this callback, so it may ask for a row while no collection is bound; the
    // row is then left as it is.
    if (GetCollection()) {
        item->Setup(GetCollection()->GetAt(index).As<IContext>());
    }
}

void ListBinderBase::RebuildParentLayout() const {
    const Handle<SceneObject> parent = GetSceneObject()->Parent();
    // Only a parent that controls layout can change this object's size, so others need no rebuild.
    if (parent && parent->GetComponent<ILayoutController>()) {
        Layout::RebuildNow(*RectTransform::Of(*parent));
    }
}

void UIScrollViewContentBinder::Setup() {
    RebuildParentLayout();
    GetComponent<UIScrollViewContent>()->Setup(m_ItemPrefab, Count(), {}, {this, &UIScrollViewContentBinder::ShowItem});
    // Also reported for an empty collection, with 0.
    m_OnSetupComplete.Invoke(Count());
}

void UIScrollViewContentBinder::OnAppended() {
    const Handle<UIScrollViewContent> list = GetComponent<UIScrollViewContent>();
    // Growing from 0 to 3 items runs the full Setup and reports completion; growing from 3 to 5
    // only changes the count and reports nothing.
    list->TotalElementCount() == 0 ? Setup() : list->ChangeElementCount(Count());
}

void UIScrollViewContentIndexRestraintBinder::Setup() {
    const auto show = [this](int index, const Handle<UIScrollViewContentBindingItem>& item) {
        ShowItem(index, item);
        // After row 4, row 5 becomes the last sibling and is drawn on top, while row 3 becomes the
        // first and is drawn beneath. An equal index counts as towards the start.
        const bool isTowardsEnd = index > std::exchange(m_PreviousIndex, index);
        isTowardsEnd ? item->GetTransform()->SetAsLastSibling() : item->GetTransform()->SetAsFirstSibling();
    };
    // Reset before the widget's Setup, since rows shown from there on are compared with it.
    m_PreviousIndex = 0;
    GetComponent<UIScrollViewContent>()->Setup(m_ItemPrefab, Count(), {}, {this, show});
    OnComplete().Invoke(Count());
}

void UILoopScrollViewBinder::Setup() {
    RebuildParentLayout();
    GetComponent<UILoopScrollView>()->Setup(m_ItemPrefab, Count(), {}, {this, &UILoopScrollViewBinder::ShowItem});
}

void UILoopScrollViewBinder::OnAppended() {
    const Handle<UILoopScrollView> view = GetComponent<UILoopScrollView>();
    view->TotalElementCount() == 0 ? Setup() : view->ChangeElementCount(m_ItemPrefab, Count());
}

void UIDrumrollContentBinder::Setup() {
    RebuildParentLayout();
    // A row that is tapped comes to the middle and is reported, as at the end of a turn. The content calls this
    // at the end of a turn too, when the row is in the middle already and the report repeats an equal value.
    const auto choose = [this](int index) {
        const Handle<UIDrumrollViewContent> content = GetComponent<UIDrumrollViewContent>();
        content->MoveTo(index);
        content->OnValueChanged(index);
    };
    GetComponent<UIDrumrollViewContent>()->Setup(m_ItemPrefab.Cast<UIDrumrollViewContentBindingItem>(), Count(), {},
                                                 {this, &UIDrumrollContentBinder::ShowItem}, {this, choose});
}

void UIDrumrollContentIndexBinder::OnAwake() {
    // Carries the chosen row back to the source; the other direction goes through MoveTo.
    Element()->OnValueChanged.Add(this, &UIDrumrollContentIndexBinder::ApplyValue);
}

VELK_REGISTER(ScrollViewContentPageBottomCommand) {
    VELK_FIELDS(m_ScrollViewContent);
}

Subscription ScrollViewContentPageBottomCommand::Listen() {
    // An empty list is at its bottom, also in the frames before the layout has its view model.
    const auto fire = [this] {
        // Without a view model there is nothing to execute the command on, so the notice is
        // dropped.
        if (BoundContext()) {
            Execute();
        }
    };
    // Without a list the subscription is empty and the command is not fired.
    return Find(m_ScrollViewContent) ? m_ScrollViewContent->OnPageBottom.Subscribe(this, fire) : Subscription();
}

} // namespace Velk
