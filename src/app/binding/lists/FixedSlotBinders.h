#pragma once

#include "app/binding/BindingNames.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/collections/ContextCollectionBinder.h"

namespace Velk {

/// Shows the first elements of a collection in slots that the layout provides. A slot without one is inactive.
class InstancedContextCollectionBinder : public CollectionBinder<IContext> {
    VELK_REFLECT(InstancedContextCollectionBinder);
    void OnBind() override { RefreshFrom(0); }
    void OnAddItem(const Ptr<IContext>&) override { RefreshFrom(GetCollection()->Count() - 1); }
    void OnAddItems(std::span<const Ptr<IContext>> items) override {
        RefreshFrom(GetCollection()->Count() - static_cast<int>(items.size()));
    }
    void OnInsert(int index, const Ptr<IContext>&) override { RefreshFrom(index); }
    void OnSetItem(int index, const Ptr<IContext>& item) override { BindSlot(index, item); }
    void OnRemoveItemAt(int index, const Ptr<IContext>&) override { RefreshFrom(index); }
    void OnRemoveItem(const Ptr<IContext>& item) override;
    void OnClearItem() override { RefreshFrom(0); }

    void BindSlot(int index, const Ptr<IContext>& item);
    void RefreshFrom(int first);

    std::vector<Handle<ContextBinder>> m_ContextBinders;
};

/// After a clear notice it reuses exactly the copies that were in use, in their order.
class ContextCollectionFixedListBinder : public ContextCollectionBinder {
    void OnClear() override;
};

} // namespace Velk
