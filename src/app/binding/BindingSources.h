/*
 * Abstract interfaces that let binding code work with a widget without knowing its class. Setters
 * push a value in, and some commands expose an Action to which listeners add themselves. The event
 * interfaces work the other way round: the listener implements OnEvent and is registered with the
 * source by handle.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Velk {

// What a widget implements so that the general binders can drive it, and the general commands can listen to it.

class IIntContextSetter {
public:
    virtual ~IIntContextSetter() = default;
    virtual void Set(int value) = 0;
};

class IVector2ContextSetter {
public:
    virtual ~IVector2ContextSetter() = default;
    virtual void Set(Vector2 value) = 0;
};

class IHasCompleteCommand {
public:
    virtual ~IHasCompleteCommand() = default;
    // Returned by reference, since a handler added to a copy would not be called.
    virtual Action<>& OnComplete() = 0;
};

class IHasCompleteIntCommand {
public:
    virtual ~IHasCompleteIntCommand() = default;
    // Differs from the method of IHasCompleteCommand only in its return type, so one class cannot
    // override both.
    virtual Action<int>& OnComplete() = 0;
};

class IHasCancelCommand {
public:
    virtual ~IHasCancelCommand() = default;
    virtual Action<>& OnCancel() = 0;
};

class IHasAsyncCommand {
public:
    virtual ~IHasAsyncCommand() = default;
    virtual void OnEvent(const std::vector<Value>& arguments) = 0;
};

class IHasAsyncEvent {
public:
    virtual ~IHasAsyncEvent() = default;
    virtual void RegisterEvent(const Handle<IHasAsyncCommand>& command) = 0;
    virtual void UnRegisterEvent(const Handle<IHasAsyncCommand>& command) = 0;
};

class IHasUpdateFloatValueCommand {
public:
    virtual ~IHasUpdateFloatValueCommand() = default;
    virtual void OnEvent(float value) = 0;
};

class IHasUpdateFloatValueEvent {
public:
    virtual ~IHasUpdateFloatValueEvent() = default;
    virtual void RegisterEvent(const Handle<IHasUpdateFloatValueCommand>& command) = 0;
    virtual void UnRegisterEvent(const Handle<IHasUpdateFloatValueCommand>& command) = 0;
};

} // namespace Velk
