#pragma once

#include "app/binding/BindingNames.h"
#include "app/binding/commands/ListenerCommands.h"
#include "app/binding/elements/ElementBinder.h"
#include "app/widgets/scrolling/BindingItems.h"
#include "app/widgets/scrolling/UIDrumrollViewContent.h"
#include "app/widgets/scrolling/UILoopScrollView.h"
#include "framework/binding/collections/ContextCollectionBinder.h"

namespace Velk {

/// Shows a collection of view models in the list widget on its object. Any change that it cannot follow more cheaply
/// sets the widget up again, from the first element.
class ListBinderBase : public CollectionBinderBase {
protected:
    virtual void Setup() = 0;
    virtual void OnAppended() { Setup(); }

    int Count() const { return GetCollection()->Count(); }
    void ShowItem(int index, const Handle<UIScrollViewContentBindingItem>& item) const;
    /// So that the widget measures its final size.
    void RebuildParentLayout() const;

    void OnBind() override { Setup(); }
    void OnAddItem(const CollectionItem&) final { OnAppended(); }
    void OnAddItems(std::span<const CollectionItem>) final { OnAppended(); }
    void OnInsert(int, const CollectionItem&) final { Setup(); }
    void OnSetItem(int, const CollectionItem&) final { Setup(); }
    void OnRemoveItemAt(int, const CollectionItem&) final { Setup(); }
    void OnRemoveItem(const CollectionItem&) final { Setup(); }
    void OnClearItem() override { Setup(); }
    const TypeInfo& GetElementType() const final;

    Handle<UIScrollViewContentBindingItem> m_ItemPrefab;

private:
    VELK_REFLECT(ListBinderBase);
};

/// Appending keeps the scroll position. Each set-up of the list's elements completes with the number of items.
class UIScrollViewContentBinder : public ListBinderBase, public IHasCompleteIntCommand {
public:
    Action<int>& OnComplete() override { return m_OnSetupComplete; }

protected:
    void Setup() override;
    void OnAppended() final;

private:
    Action<int> m_OnSetupComplete;
};

/// Draws the items that come in towards the end above the others, and those towards the start below them.
class UIScrollViewContentIndexRestraintBinder : public UIScrollViewContentBinder {
    void Setup() override;

    int m_PreviousIndex = 0;
};

class UILoopScrollViewBinder : public ListBinderBase {
    void Setup() override;
    void OnAppended() override;
    void OnClearItem() override { GetComponent<UILoopScrollView>()->Clear(); }
};

class UIDrumrollContentBinder : public ListBinderBase {
    void Setup() override;
};

/// Only writes: the layout wires a loop view's index event to it.
class UILoopScrollViewIndexSetter : public BidirectionalBinder<int> {
public:
    void OnIndexChanged(int index) { ApplyValue(index); }

private:
    void OnValueChanged(const int&) override {}
};

class UIDrumrollContentIndexBinder : public TwoWayElementBinder<int, UIDrumrollViewContent> {
    void OnAwake() override;
    void OnValueChanged(const int& index) override { Element()->MoveTo(index); }
};

class UIScrollViewContentMoveBinder : public Binder<int> {
    VELK_REFLECT(UIScrollViewContentMoveBinder);
    void OnValueChanged(const int& index) override { m_Mover->MoveTo(index); }

    Handle<UIScrollViewContentMover> m_Mover;
};

/// In every frame in which the list's last item is in range, so its event must ignore repeats.
class ScrollViewContentPageBottomCommand : public ListenerCommand {
    VELK_REFLECT(ScrollViewContentPageBottomCommand);
    Subscription Listen() override;

    Handle<UIScrollViewContent> m_ScrollViewContent;
};

} // namespace Velk
