#pragma once

#include "app/binding/BindingNames.h"
#include "framework/binding/model/Collection.h"
#include "framework/binding/model/Property.h"

namespace Velk {

/// Disposes what a value holds, if that is disposable.
void DisposeHeld(const Value& value);
/// The same for a destructor: a failure is logged.
void DisposeHeldLogged(const Value& value) noexcept;

/// A property that disposes what it holds when that is replaced, and with its view model. T is a Ptr.
template <class T>
class DisposableProperty final : public IProperty<T>, public IDisposable {
public:
    using IProperty<T>::IProperty;
    DisposableProperty(ViewModel* owner, std::string_view name, const T& value) : IProperty<T>(owner, name) {
        this->SetValueWithoutEvent(value);
    }
    ~DisposableProperty() override {
        if (!disposedValue)
            DisposeHeldLogged(this->GetValue());
    }

    T Get() override { return this->Stored(); }
    T Get() const { return this->Stored(); }
    IDisposable* AsDisposable() override { return this; }

    /// Disposes the old value before anyone hears of the new one. Writing what it holds does nothing.
    void Set(const T& value) {
        const Value next = value;
        if (next == this->GetValue())
            return;
        DisposeHeld(this->GetValue());
        this->SetValue(next);
    }

    /// The value stays in place, and nobody is told.
    void Dispose() override {
        if (disposedValue)
            return;
        DisposeHeld(this->GetValue());
        disposedValue = true;
    }

private:
    bool disposedValue = false;
};

/// A collection that disposes the elements that it removes, but not one that SetItem replaces. It is disposed by
/// the UI that shows it, not by its view model.
template <class T>
class DisposableCollection final : public Collection<T>, public IDisposable {
public:
    using Collection<T>::Collection;

    void Clear() override {
        for (int i = 0; i < this->Count(); ++i)
            DisposeHeld(CollectionBase::GetAt(i));
        CollectionBase::Clear();
    }
    void RemoveAt(int index) override {
        DisposeHeld(CollectionBase::GetAt(index));
        CollectionBase::RemoveAt(index);
    }
    bool Remove(CollectionItem item) override {
        const bool removed = CollectionBase::Remove(item);
        if (removed)
            DisposeHeld(item);
        return removed;
    }

    /// As Clear then AddRange, with the same events, but disposing none of the elements that it lets go: for a
    /// caller that keeps some of them and disposes the others itself.
    void ReplaceAllKeeping(std::span<const CollectionItem> items) {
        CollectionBase::Clear();
        CollectionBase::AddRange(items);
    }

    void Dispose() override {
        if (disposedValue)
            return;
        Clear();
        disposedValue = true;
    }

private:
    bool disposedValue = false;
};

} // namespace Velk
