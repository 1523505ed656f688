#pragma once

namespace Nivora {

/// Identifies a registration by the handler that it was made for, whatever that handler's arguments.
struct EventKey : ActionBase {
    EventKey() = default;
    EventKey(const ActionBase& handler) : ActionBase(handler) {}

    bool operator==(const EventKey& other) const { return Equals(other); }
};

/// Callbacks in the order added, each under a key by which it can be removed.
template <class Event>
class EventCollectionBase {
public:
    void Add(EventKey key, Event event) { m_Events.push_back({std::move(key), std::move(event)}); }
    /// Removes the first entry under the key.
    void Remove(const EventKey& key) {
        // Blanked in place, so that an invocation under way keeps its position.
        if (const auto found = std::ranges::find(m_Events, key, &Entry::key); found != m_Events.end())
            *found = {};
    }
    void Clear() { m_Events.clear(); }

protected:
    struct Entry {
        EventKey key;
        Event event;
    };

    std::vector<Entry> m_Events;
};

/// Unlike with an Action, what a callback adds or removes takes effect within the same invocation.
template <class... Args>
class EventCollection : public EventCollectionBase<Action<Args...>> {
public:
    void Invoke(const Args&... args) const {
        for (std::size_t index = 0; index < this->m_Events.size(); ++index)
            this->m_Events[index].event(args...);
    }
};

} // namespace Nivora
