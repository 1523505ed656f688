#pragma once

#include "framework/binding/mock/MockHint.h"

namespace Nivora::DataBinding {

class CollectionBase;
class ViewModel;

using CollectionItem = Ptr<Object>;

/// Hears of each change of a collection, after it was made. It must not add or remove handlers of that collection
/// while it does.
class ICollectionHandler {
public:
    virtual ~ICollectionHandler() = default;

    /// From a fired subscription: take the whole content.
    virtual void OnBind(const Ptr<CollectionBase>& collection) = 0;
    /// No collection sends this; emptying one sends OnClearItem.
    virtual void OnClear(CollectionBase& collection) = 0;
    virtual void OnAddItem(CollectionBase& collection, const CollectionItem& item) = 0;
    virtual void OnAddItems(CollectionBase& collection, std::span<const CollectionItem> items) = 0;
    virtual void OnInsert(CollectionBase& collection, int index, const CollectionItem& item) = 0;
    virtual void OnSetItem(CollectionBase& collection, int index, const CollectionItem& item) = 0;
    virtual void OnRemoveItemAt(CollectionBase& collection, int index, const CollectionItem& item) = 0;
    virtual void OnRemoveItem(CollectionBase& collection, const CollectionItem& item) = 0;
    virtual void OnClearItem(CollectionBase& collection) = 0;
};

/// An observable list of objects. It is a member of its view model, and publishes itself as it is constructed.
/// A bad index throws OutOfRangeException and an item of another class InvalidCastException, before any change.
class CollectionBase {
public:
    /// Unpublished.
    CollectionBase() = default;
    CollectionBase(ViewModel* owner, std::string_view name, MockHint::LengthAttribute mockLength = {});
    CollectionBase(const CollectionBase&) = delete;
    CollectionBase& operator=(const CollectionBase&) = delete;
    virtual ~CollectionBase() = default;

    virtual const TypeInfo& ElementType() const = 0;
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    int MockLength() const { return m_MockLength.Length; }

    int Count() const { return static_cast<int>(_list.size()); }
    bool IsEmpty() const { return _list.empty(); }
    bool IsReadOnly() const { return false; }
    CollectionItem GetAt(int index) const;
    /// Valid until the next change.
    std::span<const CollectionItem> Items() const { return _list; }
    /// -1 when absent.
    int IndexOf(const CollectionItem& item) const;
    bool Contains(const CollectionItem& item) const { return IndexOf(item) >= 0; }

    void Add(const CollectionItem& item);
    /// One notification for them all, even if there are none.
    void AddRange(std::span<const CollectionItem> items);
    void Insert(int index, const CollectionItem& item);
    void SetItem(int index, const CollectionItem& item);
    virtual void RemoveAt(int index);
    /// The first occurrence; false if there is none.
    virtual bool Remove(CollectionItem item);
    virtual void Clear();

    void AddHandler(const Weak<ICollectionHandler>& handler);
    void RemoveHandler(const Weak<ICollectionHandler>& handler);

protected:
    std::uint32_t Version() const { return m_Version; }
    void RequireVersion(std::uint32_t version) const;

private:
    void RequireElement(const CollectionItem& item) const;
    template <class Notification, class... Args>
    void Announce(Notification notification, const Args&... args);

    Object* m_Owner = nullptr; // contains this collection
    std::string _path;
    std::vector<CollectionItem> _list;
    std::vector<Weak<ICollectionHandler>> m_Handlers;
    std::uint32_t m_Version = 0;
    std::uint32_t m_HandlersVersion = 0;
    MockHint::LengthAttribute m_MockLength;
};

/// An observable list of Ptr<T>, where T is an Object or an interface.
///
///     Collection<RowViewModel> m_Rows{this, "Rows"};
template <class T>
class Collection : public CollectionBase {
public:
    /// Throws InvalidOperationException when it is advanced after the collection has changed.
    class Iterator {
    public:
        using value_type = Ptr<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Collection& collection, int index)
            : m_Collection(&collection), m_Index(index), m_Version(collection.Version()) {}

        Ptr<T> operator*() const { return m_Collection->GetAt(m_Index); }
        Iterator& operator++() {
            m_Collection->RequireVersion(m_Version);
            ++m_Index;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        bool operator==(const Iterator& other) const { return m_Index == other.m_Index; }

    private:
        const Collection* m_Collection = nullptr;
        int m_Index = 0;
        std::uint32_t m_Version = 0;
    };

    using CollectionBase::CollectionBase;

    const TypeInfo& ElementType() const override { return TypeOf<T>(); }

    Ptr<T> GetAt(int index) const { return CollectionBase::GetAt(index).template As<T>(); }
    Ptr<T> operator[](int index) const { return GetAt(index); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }
    int IndexOf(const Ptr<T>& item) const { return CollectionBase::IndexOf(item.GetObject()); }
    bool Contains(const Ptr<T>& item) const { return IndexOf(item) >= 0; }

    std::vector<Ptr<T>> ToArray() const {
        std::vector<Ptr<T>> items(Items().size());
        CopyTo(items, 0);
        return items;
    }
    void CopyTo(std::span<Ptr<T>> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < Items().size())
            throw OutOfRangeException("The collection does not fit into the array");
        for (const Ptr<T>& item : *this)
            array[arrayIndex++] = item;
    }

    void Add(const Ptr<T>& item) { CollectionBase::Add(item.GetObject()); }
    void Insert(int index, const Ptr<T>& item) { CollectionBase::Insert(index, item.GetObject()); }
    void SetItem(int index, const Ptr<T>& item) { CollectionBase::SetItem(index, item.GetObject()); }
    template <class Range>
    void AddRange(Range&& range) {
        std::vector<CollectionItem> items;
        for (const Ptr<T> item : range)
            items.push_back(item.GetObject());
        CollectionBase::AddRange(items);
    }
};

/// One handler on a collection, until Dispose. It keeps the collection, and so its view model, alive.
class CollectionSubscription {
public:
    CollectionSubscription() = default;
    CollectionSubscription(Ptr<CollectionBase> collection, Weak<ICollectionHandler> handler);

    explicit operator bool() const { return _collection != nullptr; }
    bool operator==(const CollectionSubscription&) const = default;

    /// Sends OnBind to this handler alone.
    void Fire() const;
    void Dispose();

private:
    Ptr<CollectionBase> _collection;
    Weak<ICollectionHandler> _handler;
};

} // namespace Nivora::DataBinding
