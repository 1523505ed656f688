#include "framework/binding/model/ViewModel.h"

namespace Nivora::DataBinding {
namespace {

template <class Member>
Member Find(const std::vector<std::pair<std::string, Member>>& directory, std::string_view path) {
    for (const auto& [name, member] : directory) {
        if (name == path)
            return member;
    }
    return nullptr;
}

template <class Member>
void Publish(std::vector<std::pair<std::string, Member>>& directory, std::string_view path, Member member) {
    if (Find(directory, path))
        throw ArgumentException("A view model publishes \"" + std::string(path) + "\" twice");
    directory.emplace_back(path, std::move(member));
}

template <class Member>
std::vector<std::string> PathsOf(const std::vector<std::pair<std::string, Member>>& directory) {
    std::vector<std::string> paths;
    for (const auto& entry : directory)
        paths.push_back(entry.first);
    return paths;
}

} // namespace

Ptr<PropertyBase> ViewModel::GetProperty(std::string_view path) {
    return {this, Find(_properties, path)};
}

Ptr<CollectionBase> ViewModel::GetCollection(std::string_view path) {
    return {this, Find(_collections, path)};
}

Ptr<EventProvider> ViewModel::GetEventProvider(std::string_view path) {
    return Find(_eventProviders, path);
}

EventRegistration ViewModel::RegisterEvent(std::string_view path, const EventCallback& eventCallback,
                                           const EventProvider::CanExecuteDelegate& canExecute) {
    Ptr<EventProvider> provider = Find(_eventProviders, path);
    if (!provider)
        provider = _eventProviders.emplace_back(path, Make<EventProvider>()).second;
    return {provider, eventCallback, canExecute};
}

std::vector<std::string> ViewModel::GetProperties() const {
    return PathsOf(_properties);
}

std::vector<std::string> ViewModel::GetCollections() const {
    return PathsOf(_collections);
}

void ViewModel::RegisterProperty(std::string_view path, PropertyBase& property) {
    Publish(_properties, path, &property);
}

void ViewModel::RegisterCollection(std::string_view path, CollectionBase& collection) {
    Publish(_collections, path, &collection);
}

void ViewModel::DisposeProperties() {
    for (const auto& [path, property] : _properties) {
        if (auto* disposable = dynamic_cast<IDisposable*>(property))
            disposable->Dispose();
    }
}

} // namespace Nivora::DataBinding
