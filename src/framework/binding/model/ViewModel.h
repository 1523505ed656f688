#pragma once

#include "framework/binding/model/IContext.h"

#include <array>

namespace Nivora::DataBinding {

/// The context behind a layout, a screen or a row. Its members publish themselves as they are constructed, so the
/// body of a derived constructor finds them all in place. See docs/binding.md.
class ViewModel : public Object, public IContext {
public:
    /// The class's short name, unless it was given one.
    const std::string& ViewModelName() const { return m_Name ? *m_Name : GetTypeInfo().Name(); }
    void SetViewModelName(std::string name) { m_Name = std::move(name); }

    Ptr<PropertyBase> GetProperty(std::string_view path) override;
    Ptr<CollectionBase> GetCollection(std::string_view path) override;
    Ptr<EventProvider> GetEventProvider(std::string_view path) override;
    EventRegistration RegisterEvent(std::string_view path, const EventCallback& eventCallback,
                                    const EventProvider::CanExecuteDelegate& canExecute = nullptr) override;

    /// The published paths, in the order of publication.
    std::vector<std::string> GetProperties() const;
    std::vector<std::string> GetCollections() const;
    /// The events, published or registered from outside, in the order in which they came.
    std::vector<std::string> GetEvents() const;

protected:
    ViewModel() = default;
    explicit ViewModel(std::string name) : m_Name(std::move(name)) {}

    /// The member must last as long as the view model. A path that is taken throws ArgumentException.
    void RegisterProperty(std::string_view path, PropertyBase& property);
    void RegisterCollection(std::string_view path, CollectionBase& collection);

    /// Disposes the published properties that are disposable, in the order of publication.
    void DisposeProperties();

private:
    friend class CollectionBase;
    friend class PropertyBase;
    friend void PublishEvent(ViewModel* owner, std::string_view name, const EventCallback& callback);

    /// An event by its name. What the view model publishes waits in `Published` until someone asks for the event:
    /// its provider is made then, so that a row whose events nothing binds makes none.
    struct EventEntry {
        std::string_view Name;
        EventCallback Published;
        Ptr<EventProvider> Provider;
    };

    void PublishCallback(std::string_view path, const EventCallback& callback);
    EventEntry* FindEvent(std::string_view path);
    static const Ptr<EventProvider>& ProviderOf(EventEntry& entry);

    // A view model has few members, and lists make many view models: a vector beats a map. The members' paths are
    // kept once for the program (every instance of a class publishes the same few), so publishing allocates nothing
    // and a path that is taken shows by its address.
    template <class Member>
    using Directory = std::vector<std::pair<std::string_view, Member>>;
    /// A bit for each path published, properties and collections alike, by its address: a path whose bit is clear is
    /// surely not taken, so publishing a member seldom looks through the others.
    using PathMask = std::array<std::uint64_t, 4>;

    Directory<PropertyBase*> _properties;
    Directory<CollectionBase*> _collections;
    PathMask _publishedPaths{};
    std::vector<EventEntry> _events;
    std::optional<std::string> m_Name;
};

} // namespace Nivora::DataBinding
