/*
 * Implements the list behind every Collection and tells its handlers about changes. A mutator
 * checks its arguments, changes the list and then calls Announce, so handlers see the new state.
 * Two counters guard this: one lets iterators notice a changed list, the other lets Announce
 * notice changed handlers. CollectionSubscription pairs adding a handler with removing it.
 */
#include "framework/binding/model/Collection.h"

#include "framework/binding/model/ViewModel.h"

namespace Nivora::DataBinding {
namespace {

// Insert passes Count() + 1 as the limit: with 3 items, index 3 appends and 4 throws.
std::size_t CheckedIndex(int index, int limit) {
    if (index < 0 || index >= limit)
        throw OutOfRangeException("Index " + std::to_string(index) + " is outside the collection");
    return static_cast<std::size_t>(index);
}

} // namespace

CollectionBase::CollectionBase(ViewModel* owner, std::string_view name, MockHint::LengthAttribute mockLength)
    : m_Owner(owner), m_MockLength(mockLength) {
    // The derived class isn't constructed yet, so registering must not call ElementType. The owner
    // must not be null.
    owner->RegisterCollection(name, *this);
}

template <class Notification, class... Args>
void CollectionBase::Announce(Notification notification, const Args&... args) {
    // Raised before the handlers run, so an iterator from before the change throws if a handler
    // advances it.
    ++m_Version;
    const Ptr<Object> owner = m_Owner; // a handler may let go of the view model
    const std::uint32_t handlersVersion = m_HandlersVersion;
    for (std::size_t i = 0; i < m_Handlers.size(); ++i) {
        // An expired handler is passed over but stays in the list, since erasing it here would
        // shift the index.
        if (const Ptr<ICollectionHandler> handler = m_Handlers[i].Pin())
            ((*handler).*notification)(*this, args...);
        if (m_HandlersVersion != handlersVersion)
            throw InvalidOperationException("A collection's handlers changed while they were being notified");
    }
}

CollectionItem CollectionBase::GetAt(int index) const {
    return _list[CheckedIndex(index, Count())];
}

int CollectionBase::IndexOf(const CollectionItem& item) const {
    RequireElement(item);
    const auto found = std::ranges::find(_list, item);
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

void CollectionBase::Add(const CollectionItem& item) {
    RequireElement(item);
    _list.push_back(item);
    // Passes a copy, because a handler that changes the list could leave a reference into it
    // dangling.
    Announce(&ICollectionHandler::OnAddItem, CollectionItem(_list.back()));
}

void CollectionBase::AddRange(std::span<const CollectionItem> items) {
    const std::vector<CollectionItem> added(items.begin(), items.end()); // they may be this collection's own
    // All are checked before the first goes in, so one bad item leaves the list as it was.
    for (const CollectionItem& item : added)
        RequireElement(item);
    _list.insert(_list.end(), added.begin(), added.end());
    Announce(&ICollectionHandler::OnAddItems, added);
}

void CollectionBase::Insert(int index, const CollectionItem& item) {
    RequireElement(item);
    _list.insert(_list.begin() + CheckedIndex(index, Count() + 1), item);
    Announce(&ICollectionHandler::OnInsert, index, GetAt(index));
}

void CollectionBase::SetItem(int index, const CollectionItem& item) {
    RequireElement(item);
    _list[CheckedIndex(index, Count())] = item;
    Announce(&ICollectionHandler::OnSetItem, index, GetAt(index));
}

void CollectionBase::RemoveAt(int index) {
    // Holds the item until the handlers have heard of its removal.
    const CollectionItem removed = GetAt(index);
    _list.erase(_list.begin() + index);
    Announce(&ICollectionHandler::OnRemoveItemAt, index, removed);
}

// Taken by value, since a reference to the list's own element would not survive the erase.
bool CollectionBase::Remove(CollectionItem item) {
    const int index = IndexOf(item);
    if (index < 0)
        return false;
    _list.erase(_list.begin() + index);
    Announce(&ICollectionHandler::OnRemoveItem, item);
    return true;
}

void CollectionBase::Clear() {
    // The list is already empty when handlers run, while the old items live on until they return.
    const std::vector<CollectionItem> removed = std::exchange(_list, {});
    Announce(&ICollectionHandler::OnClearItem);
}

// A handler added twice is told twice, and RemoveHandler takes out one of the two.
void CollectionBase::AddHandler(const Weak<ICollectionHandler>& handler) {
    m_Handlers.push_back(handler);
    ++m_HandlersVersion;
}

void CollectionBase::RemoveHandler(const Weak<ICollectionHandler>& handler) {
    if (const auto found = std::ranges::find(m_Handlers, handler); found != m_Handlers.end()) {
        m_Handlers.erase(found);
        ++m_HandlersVersion;
    }
}

void CollectionBase::RequireVersion(std::uint32_t version) const {
    if (version != m_Version)
        throw InvalidOperationException("A collection changed while it was being walked");
}

void CollectionBase::RequireElement(const CollectionItem& item) const {
    // Null is accepted whatever the element type.
    if (item && !ElementType().IsInstance(item.Get()))
        throw InvalidCastException("A " + item->GetTypeInfo().FullName() + " is not a " + ElementType().FullName());
}

CollectionSubscription::CollectionSubscription(Ptr<CollectionBase> collection, Weak<ICollectionHandler> handler)
    : _collection(std::move(collection)), _handler(std::move(handler)) {
    _collection->AddHandler(_handler);
}

void CollectionSubscription::Fire() const {
    // The copied pointer keeps the collection alive even if the handler disposes this
    // subscription.
    _handler->OnBind(Ptr<CollectionBase>(_collection));
}

void CollectionSubscription::Dispose() {
    if (_collection)
        _collection->RemoveHandler(_handler);
    *this = {};
}

} // namespace Nivora::DataBinding
