#include "framework/binding/model/ViewModel.h"

#include <mutex>
#include <unordered_set>

namespace Nivora::DataBinding {
namespace {

struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

std::string_view InternedUnderLock(std::string_view path) {
    static std::mutex mutex;
    static std::unordered_set<std::string, PathHash, std::equal_to<>> paths;
    const std::lock_guard lock(mutex);
    auto found = paths.find(path);
    if (found == paths.end())
        found = paths.emplace(path).first;
    return *found;
}

/// The one copy of a published path, which lasts as long as the program. Paths are mostly literals, met again at
/// the same address with every instance of their class: each thread remembers the last copy found for an address,
/// and takes it when the text there is still the same.
std::string_view Interned(std::string_view path) {
    struct Recent {
        const char* address = nullptr;
        std::string_view interned;
    };
    static constexpr std::size_t RECENT_COUNT = 512;
    // Reached at a fixed offset from the thread, without a call into the loader, as the engine's own caches are.
    [[gnu::tls_model("initial-exec")]] thread_local std::array<Recent, RECENT_COUNT> recent;
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(path.data()) >> 3) % RECENT_COUNT];
    if (slot.address != path.data() || slot.interned != path)
        slot = {path.data(), InternedUnderLock(path)};
    return slot.interned;
}

template <class Name, class Member>
Member Find(const std::vector<std::pair<Name, Member>>& directory, std::string_view path) {
    for (const auto& [name, member] : directory) {
        if (name == path)
            return member;
    }
    return nullptr;
}

/// Most view models publish more members than a small vector would hold, and a list of rows makes many of them: a
/// directory starts at this many, and grows fourfold, so that even a large view model copies it only once.
constexpr std::size_t FIRST_DIRECTORY_CAPACITY = 16;
constexpr std::size_t DIRECTORY_GROWTH = 4;
/// Most view models publish an event or two, and a screen's a handful.
constexpr std::size_t FIRST_EVENT_CAPACITY = 4;

/// Marks an interned path's bit in the mask of published paths, and says whether it was marked already.
template <class Mask>
bool MarkPath(Mask& mask, std::string_view interned) {
    constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15; // Fibonacci hashing: the top bits mix all the others
    constexpr int BIT_SHIFT = 64 - 8;                    // 256 bits
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(interned.data()));
    const auto bit = static_cast<unsigned>((address * SPREAD) >> BIT_SHIFT);
    std::uint64_t& word = mask[bit / 64];
    const std::uint64_t flag = std::uint64_t{1} << (bit % 64);
    const bool marked = (word & flag) != 0;
    word |= flag;
    return marked;
}

template <class Member, class Mask>
void Publish(std::vector<std::pair<std::string_view, Member>>& directory, Mask& paths, std::string_view path,
             Member member) {
    const std::string_view name = Interned(path);
    if (MarkPath(paths, name)) {
        for (const auto& entry : directory) {
            if (entry.first.data() == name.data())
                throw ArgumentException("A view model publishes \"" + std::string(path) + "\" twice");
        }
    }
    if (directory.size() == directory.capacity())
        directory.reserve(directory.empty() ? FIRST_DIRECTORY_CAPACITY : directory.size() * DIRECTORY_GROWTH);
    directory.emplace_back(name, std::move(member));
}

template <class Name, class Member>
std::vector<std::string> PathsOf(const std::vector<std::pair<Name, Member>>& directory) {
    std::vector<std::string> paths;
    for (const auto& entry : directory)
        paths.emplace_back(entry.first);
    return paths;
}

} // namespace

Ptr<PropertyBase> ViewModel::GetProperty(std::string_view path) {
    PropertyBase* property = Find(_properties, path);
    if (property)
        property->Requested();
    return {this, property};
}

Ptr<CollectionBase> ViewModel::GetCollection(std::string_view path) {
    return {this, Find(_collections, path)};
}

Ptr<EventProvider> ViewModel::GetEventProvider(std::string_view path) {
    EventEntry* entry = FindEvent(path);
    return entry ? ProviderOf(*entry) : nullptr;
}

EventRegistration ViewModel::RegisterEvent(std::string_view path, const EventCallback& eventCallback,
                                           const EventProvider::CanExecuteDelegate& canExecute) {
    EventEntry* entry = FindEvent(path);
    if (!entry)
        entry = &_events.emplace_back(EventEntry{Interned(path), {}, nullptr});
    return {ProviderOf(*entry), eventCallback, canExecute};
}

void ViewModel::PublishCallback(std::string_view path, const EventCallback& callback) {
    const std::string_view name = Interned(path);
    for (EventEntry& entry : _events) {
        if (entry.Name.data() == name.data()) {
            ProviderOf(entry)->RegisterEvent(callback);
            return;
        }
    }
    if (_events.empty())
        _events.reserve(FIRST_EVENT_CAPACITY);
    _events.push_back({name, callback, nullptr});
}

ViewModel::EventEntry* ViewModel::FindEvent(std::string_view path) {
    for (EventEntry& entry : _events) {
        if (entry.Name == path)
            return &entry;
    }
    return nullptr;
}

const Ptr<EventProvider>& ViewModel::ProviderOf(EventEntry& entry) {
    if (!entry.Provider) {
        entry.Provider = Make<EventProvider>();
        if (!entry.Published.IsEmpty())
            entry.Provider->RegisterEvent(std::exchange(entry.Published, {}));
    }
    return entry.Provider;
}

std::vector<std::string> ViewModel::GetProperties() const {
    return PathsOf(_properties);
}

std::vector<std::string> ViewModel::GetCollections() const {
    return PathsOf(_collections);
}

std::vector<std::string> ViewModel::GetEvents() const {
    std::vector<std::string> paths;
    for (const EventEntry& entry : _events)
        paths.emplace_back(entry.Name);
    return paths;
}

void ViewModel::RegisterProperty(std::string_view path, PropertyBase& property) {
    Publish(_properties, _publishedPaths, path, &property);
}

void ViewModel::RegisterCollection(std::string_view path, CollectionBase& collection) {
    Publish(_collections, _publishedPaths, path, &collection);
}

void ViewModel::DisposeProperties() {
    for (const auto& [path, property] : _properties) {
        if (IDisposable* disposable = property->AsDisposable())
            disposable->Dispose();
    }
}

} // namespace Nivora::DataBinding
