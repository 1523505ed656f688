#pragma once

#include "engine/core/TypeRegistry.h"

/// Inside a scene's VELK_REGISTER, makes a method the handler of an event, named by a text or an enumeration value:
///
///     VELK_REGISTER(TitleScene) {
///         VELK_SCENE_EVENT("ESCAPE", OnEscape);        // bool OnEscape();
///         VELK_SCENE_EVENT(Event::Start, OnStart);     // bool OnStart(const Value& param);
///     }
///
/// A handler takes nothing or one parameter, and returns true to keep the event from the scenes below. In each scene
/// only the first handler that fits runs, a class's own coming before its bases'. The empty name fits every event.
#define VELK_SCENE_EVENT(event, method)                                                                                \
    type.Method(#method, VELK_MEMBER(method)).With(::Nivora::SceneManagement::SceneEventHandlerAttribute(event))

namespace Nivora::SceneManagement {

/// Marks a registered method as the handler of a scene event.
class SceneEventHandlerAttribute {
public:
    /// Throws like Resolve.
    explicit SceneEventHandlerAttribute(Value source = {});

    /// An event's name: a text is its own, an enumeration value gives "Velk.InGameScene+Event.Member", and none gives
    /// the empty text. Anything else throws ArgumentException.
    static std::string Resolve(const Value& eventValue);
    /// Resolve, without building the text again for an enumerated event met before. The view lasts until the next
    /// process reset, or for a text event as long as `eventValue`.
    static std::string_view ResolveKept(const Value& eventValue);

    std::string Name() const { return Resolve(m_Source); }
    const Value& Source() const { return m_Source; }

private:
    // Resolved on use: while types are still registering, an enumeration's full name may not be known.
    Value m_Source;
};

/// Marks a field that holds the name of a scene event, for authoring tools.
struct SceneEventIdentifierAttribute {};

/// The event handlers of each type of scene, looked up once.
class Handlers {
public:
    struct Entry {
        const MethodInfo& Method;
        std::string Name;

        bool CanRespondTo(std::string_view name, const Value& param) const;
        /// Whether the handler took the event.
        bool Invoke(Object& scene, const Value& param) const;
    };

    const std::vector<Entry>& Get(const TypeInfo& type);

private:
    std::unordered_map<const TypeInfo*, std::vector<Entry>> m_Entries;
};

} // namespace Nivora::SceneManagement
