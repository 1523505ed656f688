#pragma once

#include "actors/targeting/ITargetable.h"
#include "engine/core/CachedCast.h"

namespace Velk::AI {

/// How the blackboard holds a target ("Target"): a reference to the object behind it, a character or a way point,
/// which tests false once that is gone.
using TargetRef = Weak<Object>;

/// None for none, for a gone object and for an object that cannot be targeted. The nodes ask it on every tick of
/// the same few classes, so the cast is remembered per class.
[[gnu::always_inline]] inline ITargetable* AsTargetable(const TargetRef& target) {
    return Engine::CachedCast<ITargetable>(target.Get());
}

[[gnu::always_inline]] inline TargetRef ToTargetRef(const ITargetable* target) {
    return TargetRef(const_cast<Object*>(Engine::CachedCast<const Object>(target)));
}

/// A handle on a target, as a Targeting takes it. It reaches the object behind the target by the remembered cast:
/// a handle made from the interface alone asks the runtime's cross cast, which costs more than the rest of a tick.
[[gnu::always_inline]] inline Handle<ITargetable> ToTargetHandle(ITargetable* target) {
    if (!target) {
        return {};
    }
    if (Object* const object = const_cast<Object*>(Engine::CachedCast<const Object>(target))) {
        return Ptr<ITargetable>(object, target);
    }
    return target;
}

/// The AI's target list, which its tree's nodes fill and narrow in place ("AI_TargetList").
class AITargetList final : public Object {
public:
    std::vector<Handle<Character>> Items;
};

} // namespace Velk::AI
