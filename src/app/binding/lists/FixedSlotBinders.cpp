/*
 * Shows collection items in a fixed row of slots by rebinding every slot from the first changed
 * index onwards, and adapts how a pooled collection binder handles a clear.
 */
#include "app/binding/lists/FixedSlotBinders.h"

namespace Velk {

VELK_REGISTER(InstancedContextCollectionBinder) {
    VELK_FIELDS(m_ContextBinders);
}

void InstancedContextCollectionBinder::OnRemoveItem(const Ptr<IContext>& item) {
    // If no slot shows the item, the search yields the slot count and the refresh does nothing.
    const auto slot = std::ranges::find_if(
        m_ContextBinders, [&](const Handle<ContextBinder>& binder) { return binder->BoundContext() == item; });
    RefreshFrom(static_cast<int>(slot - m_ContextBinders.begin()));
}

void InstancedContextCollectionBinder::BindSlot(int index, const Ptr<IContext>& item) {
    // Items beyond the last slot are not shown.
    if (index >= std::ssize(m_ContextBinders)) {
        return;
    }
    m_ContextBinders[index]->GetSceneObject()->SetActive(static_cast<bool>(item));
    if (item) {
        m_ContextBinders[index]->SetContext(item);
    }
}

void InstancedContextCollectionBinder::RefreshFrom(int first) {
    for (int index = first; index < std::ssize(m_ContextBinders); ++index) {
        // With five slots and three items, slots 3 and 4 get null and turn inactive.
        BindSlot(index, index < GetCollection()->Count() ? GetCollection()->GetAt(index).As<IContext>() : nullptr);
    }
}

VELK_REGISTER(ContextCollectionFixedListBinder) {}

void ContextCollectionFixedListBinder::OnClear() {
    _pool.clear();
    ContextCollectionBinder::OnClear();
}

} // namespace Velk
