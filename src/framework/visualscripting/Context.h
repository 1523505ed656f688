#pragma once

#include "engine/core/random/SubtractiveRandom.h"
#include "framework/visualscripting/Blackboard.h"

namespace Nivora::VisualScripting {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void Handle(const std::string& name) = 0;
};

/// Named events, delivered at once and in the order of subscription. A handler that subscribes during an emit is
/// reached by it.
class Events final : public Object {
public:
    void Subscribe(const std::string& name, Weak<IEventHandler> handler);
    /// Takes back one subscription.
    void Unsubscribe(const std::string& name, const Weak<IEventHandler>& handler);
    void Emit(const std::string& name);

    static Logging::LogContext& Log();

private:
    std::unordered_map<std::string, std::vector<Weak<IEventHandler>>> m_Handlers;
};

/// A generator that several trees can share.
struct SharedRandom final : Object, SubtractiveRandom {
    using SubtractiveRandom::SubtractiveRandom;
};

/// What a running tree works on.
struct Context final : Object {
    /// Whatever is not given is made new.
    explicit Context(Ptr<VisualScripting::Blackboard> blackboard = nullptr, Ptr<SharedRandom> random = nullptr,
                     Ptr<VisualScripting::Events> events = nullptr);
    ~Context() override;

    /// That of the tree that is being evaluated, or none.
    static const Weak<Context>& Current();
    /// There is no stack: the previous context is forgotten. A tree pushes its context at every tick.
    static void Push(const Ptr<Context>& ctx) { s_Pushed = ctx.Get(); }
    static void Push(Context* ctx) { s_Pushed = ctx; }
    static void Pop();
    /// Replaces the members of the current context.
    static void Set(Ptr<VisualScripting::Blackboard> blackboard, Ptr<SharedRandom> random,
                    Ptr<VisualScripting::Events> events);

    Ptr<VisualScripting::Blackboard> Blackboard;
    Ptr<SharedRandom> Random;
    Ptr<VisualScripting::Events> Events;

private:
    /// The context last pushed, made a weak reference only when it is asked for (Current), and forgotten when it goes.
    static inline Context* s_Pushed = nullptr;
};

} // namespace Nivora::VisualScripting
