#pragma once

#include "engine/ui/events/StoredEvent.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/collections/CollectionBinder.h"

namespace Nivora::DataBinding {

/// Passes every value, the first one too, on to the listeners that the layout lists under `valueChangeEvent`.
template <class T>
class UIEventSendBinder : public Binder<T> {
public:
    StoredEvent<T>& ValueChangeEvent() { return _valueChangeEvent; }

    StoredEvent<T> _valueChangeEvent;

private:
    void OnValueChanged(const T& value) override { _valueChangeEvent(value); }
};

class UIEventSendBoolBinder final : public UIEventSendBinder<bool> {};
class UIEventSendFloatBinder final : public UIEventSendBinder<float> {};
class UIEventSendIntBinder final : public UIEventSendBinder<int> {};
class UIEventSendStringBinder final : public UIEventSendBinder<std::string> {};

/// A collection as an event's argument. It is a part of its view model, so a bare Ptr in a Value would stand for that.
template <class T>
struct BoundCollection {
    /// None when it is not exactly a Collection<T>.
    Ptr<Collection<T>> collection;
};

/// Passes each change of a collection on to a stored event of its own.
template <class T>
class UIEventSendCollectionBinder : public CollectionBinder<T> {
public:
    using Item = Ptr<T>;

    StoredEvent<BoundCollection<T>>& BindEvent() { return _bindEvent; }
    StoredEvent<>& ClearEvent() { return _clearEvent; }
    StoredEvent<Item>& AddItemEvent() { return _addItemEvent; }
    StoredEvent<std::vector<Item>>& AddItemsEvent() { return _addItemsEvent; }
    StoredEvent<Item>& RemoveItemEvent() { return _removeItemEvent; }
    StoredEvent<int, Item>& RemoveItemAtEvent() { return _removeItemAtEvent; }
    StoredEvent<int, Item>& InsertEvent() { return _insertEvent; }
    StoredEvent<int, Item>& SetItemEvent() { return _setItemEvent; }
    StoredEvent<>& ClearItemEvent() { return _clearItemEvent; }

protected:
    void OnBind() override { _bindEvent({this->GetCollection().template As<Collection<T>>()}); }
    void OnClear() override { _clearEvent(); }
    void OnAddItem(const Item& item) override { _addItemEvent(item); }
    void OnAddItems(std::span<const Item> items) override { _addItemsEvent({items.begin(), items.end()}); }
    void OnRemoveItem(const Item& item) override { _removeItemEvent(item); }
    void OnRemoveItemAt(int index, const Item& item) override { _removeItemAtEvent(index, item); }
    void OnInsert(int index, const Item& item) override { _insertEvent(index, item); }
    void OnSetItem(int index, const Item& item) override { _setItemEvent(index, item); }
    void OnClearItem() override { _clearItemEvent(); }

    StoredEvent<BoundCollection<T>> _bindEvent;
    StoredEvent<> _clearEvent;
    StoredEvent<Item> _addItemEvent;
    StoredEvent<std::vector<Item>> _addItemsEvent;
    StoredEvent<Item> _removeItemEvent;
    StoredEvent<int, Item> _removeItemAtEvent;
    StoredEvent<int, Item> _insertEvent;
    StoredEvent<int, Item> _setItemEvent;
    StoredEvent<> _clearItemEvent;
};

class UIEventSendContextCollectionBinder final : public UIEventSendCollectionBinder<IContext> {
    VELK_REFLECT(UIEventSendContextCollectionBinder);
};

/// A component that listens to all the events of a UIEventSendContextCollectionBinder.
class IUIEventSendContextCollectionBinderTarget {
public:
    virtual ~IUIEventSendContextCollectionBinderTarget() = default;

    virtual void OnBind(const BoundCollection<IContext>& bound) = 0;
    virtual void OnClear() = 0;
    virtual void OnAddItem(const Ptr<IContext>& item) = 0;
    virtual void OnAddItems(const std::vector<Ptr<IContext>>& items) = 0;
    virtual void OnRemoveItem(const Ptr<IContext>& item) = 0;
    virtual void OnRemoveItemAt(int index, const Ptr<IContext>& item) = 0;
    virtual void OnInsert(int index, const Ptr<IContext>& item) = 0;
    virtual void OnSetItem(int index, const Ptr<IContext>& item) = 0;
    virtual void OnClearItem() = 0;
};

} // namespace Nivora::DataBinding
