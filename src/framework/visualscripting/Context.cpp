/*
 * Delivers named events to weakly held handlers and tracks the context of the tree being
 * evaluated. Push stores just a raw pointer; Current turns it into a weak reference on request,
 * and Pop clears both. Set swaps the members of whichever context is current, so a Push must come
 * first.
 */
#include "framework/visualscripting/Context.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/random/Random.h"
#include "framework/logging/Log.h"

namespace Nivora::VisualScripting {
namespace {

/// Current's answer, made from the context last pushed when it differs.
Weak<Context> current;
const ProcessReset reset(&Context::Pop);

Ptr<SharedRandom> NewRandom() {
    return Make<SharedRandom>(Engine::Random::Range(0, std::numeric_limits<int>::max()));
}

} // namespace

void Events::Subscribe(const std::string& name, Weak<IEventHandler> handler) {
    m_Handlers[name].push_back(std::move(handler));
}

void Events::Unsubscribe(const std::string& name, const Weak<IEventHandler>& handler) {
    if (const auto list = m_Handlers.find(name); list != m_Handlers.end()) {
        if (const auto found = std::ranges::find(list->second, handler); found != list->second.end()) {
            list->second.erase(found);
        }
    }
}

void Events::Emit(const std::string& name) {
    const auto found = m_Handlers.find(name);
    if (found == m_Handlers.end()) {
        return;
    }
    const auto& [key, handlers] = *found; // lists are never removed, so these stay valid
    // Handle may subscribe to this same name and reallocate the list, which would invalidate
    // iterators; an index checked against the current size carries on.
    for (std::size_t index = 0; index < handlers.size(); ++index) {
        // The pinned pointer keeps the handler alive until Handle returns; an expired one is
        // skipped.
        if (const Ptr<IEventHandler> handler = handlers[index].Pin()) {
            handler->Handle(key);
        }
    }
}

Logging::LogContext& Events::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("events");
    return context;
}

Context::Context(Ptr<VisualScripting::Blackboard> blackboard, Ptr<SharedRandom> random,
                 Ptr<VisualScripting::Events> events)
    : Blackboard(blackboard ? blackboard : Make<VisualScripting::Blackboard>()), Random(random ? random : NewRandom()),
      Events(events ? events : Make<VisualScripting::Events>()) {}

Context::~Context() {
    // Destroying a context other than the last pushed leaves Current's answer alone.
    if (s_Pushed == this) {
        s_Pushed = nullptr;
    }
}

const Weak<Context>& Context::Current() {
    // Repeated calls within one tick skip the assignment.
    if (current.Get() != s_Pushed) {
        current = s_Pushed;
    }
    return current;
}

void Context::Pop() {
    s_Pushed = nullptr;
    current = nullptr;
}

void Context::Set(Ptr<VisualScripting::Blackboard> blackboard, Ptr<SharedRandom> random,
                  Ptr<VisualScripting::Events> events) {
    const Weak<Context>& context = Current();
    // A null argument is stored as null here, whereas the constructor makes a new object for it.
    context->Blackboard = std::move(blackboard);
    context->Random = std::move(random);
    context->Events = std::move(events);
}

} // namespace Nivora::VisualScripting
