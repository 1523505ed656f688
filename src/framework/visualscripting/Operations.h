#pragma once

#include "framework/visualscripting/BlackboardAccessor.h"
#include "framework/visualscripting/ElementsCache.h"
#include "framework/visualscripting/Slots.h"

// The settings and the work that universal operations and tree nodes have in common. A parameter class derives from
// the settings, and its element holds the worker.

namespace Nivora::VisualScripting {

struct TimerSettings {
    float m_Duration = 0;
    /// The most that is added to the duration at random.
    float m_Error = 0;
    bool m_Realtime = false;
};

class Timer {
public:
    /// Draws once from the current context's generator, even with no error.
    void Start(const ParameterUser& user);
    /// True once the clock is strictly past the end.
    bool IsOver(const ParameterUser& user) { return GetTime(user) > m_FinishAt; }
    void Reset() { m_FinishAt = 0; }

private:
    float GetTime(const ParameterUser& user);

    ParameterBinding<float> m_Duration = "Duration";
    ParameterBinding<float> m_Error = "Error";
    ParameterBinding<bool> m_Realtime = "Realtime";
    float m_FinishAt = 0;
};

struct EventSettings {
    std::string m_Event;
};

struct FlagSettings {
    bool m_Condition = false;
};

struct KeySettings {
    std::string m_Key;
};

template <class T>
struct WriteSettings {
    std::string m_Target;
    T m_Value = T();
};

template <class T>
class BlackboardWriter {
public:
    void Write(const ParameterUser& user, const WriteSettings<T>& settings) {
        m_Accessor.Attach(settings.m_Target);
        m_Accessor.Set(user, m_Value.Resolve(user));
    }

private:
    BlackboardAccessor<T> m_Accessor;
    ParameterBinding<T> m_Value = "Value";
};

template <class T>
struct ComparisonSettings {
    T m_Value1 = T();
    T m_Value2 = T();
};

/// Exact: floats have no tolerance.
template <class T, class Compare>
class Comparison {
public:
    void Prepare(const ParameterUser& user, const ComparisonSettings<T>& settings) {
        m_Value1.Prepare(user, settings.m_Value1);
        m_Value2.Prepare(user, settings.m_Value2);
    }

    bool Holds(const ParameterUser& user) {
        const T first = m_Value1.Resolve(user);
        return Compare()(first, m_Value2.Resolve(user));
    }

private:
    ParameterBinding<T> m_Value1 = "Value1";
    ParameterBinding<T> m_Value2 = "Value2";
};

// How both families are named in the menus.
ElementAttribute WriteMenuEntry(std::string_view suffix, std::string_view valueName);
ElementAttribute ComparisonMenuEntry(std::string_view typeName, std::string_view symbol);
ElementAttribute FlagMenuEntry();
ElementAttribute ExistsMenuEntry();

} // namespace Nivora::VisualScripting
