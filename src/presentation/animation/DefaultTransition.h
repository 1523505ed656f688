#pragma once

#include "presentation/animation/MotionKey.h"

namespace Velk {

/// Tells a sequence player what follows a motion by itself.
class ITransition {
public:
    virtual ~ITransition() = default;

    /// None for no follow-up.
    virtual MotionKey NextMotionKey(MotionKey key) const = 0;
    /// The step of the follow-up's sequence at which to go on.
    virtual int NextSequenceIndex(MotionKey key) const = 0;
};

/// The rule that every character starts with: a fall lands, who is down gets up, who has died stays down.
class DefaultTransition final : public Object, public ITransition {
public:
    static Ptr<DefaultTransition> Instance();

    MotionKey NextMotionKey(MotionKey key) const override;
    int NextSequenceIndex(MotionKey key) const override { return key == MotionKey::Dodge ? 1 : 0; }
};

} // namespace Velk
