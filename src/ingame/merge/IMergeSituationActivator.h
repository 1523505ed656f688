#pragma once

namespace Velk {

/// Sets up and releases the game around a merge performance: input locks and the player's invincibility.
class IMergeSituationActivator {
public:
    virtual ~IMergeSituationActivator() = default;
    virtual void SetupMergeSituation() = 0;
    virtual void ReleaseMergeSituation() = 0;
};

} // namespace Velk
