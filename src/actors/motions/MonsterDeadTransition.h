#pragma once

#include "presentation/animation/DefaultTransition.h"

namespace Velk {

/// The follow-up rule of a dying monster's motions: falls and downs lead into the death loop, which then holds.
class MonsterDeadTransition final : public Object, public ITransition {
public:
    static Ptr<MonsterDeadTransition> Instance();

    MotionKey NextMotionKey(MotionKey key) const override;
    int NextSequenceIndex(MotionKey /*key*/) const override { return 0; }
};

} // namespace Velk
