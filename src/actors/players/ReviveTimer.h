#pragma once

#include "ingame/flow/InGameManager.h"

namespace Velk {

/// The time left to revive the party after an annihilation in a dungeon. It ends once, when the time left falls
/// below zero.
class ReviveTimer final : public Object, public IInGameTick {
public:
    explicit ReviveTimer(int timeLimitSec)
        : m_TimeLimitSec(static_cast<float>(timeLimitSec)), m_TimeLeft(static_cast<float>(timeLimitSec)) {}

    void Pause() { m_Pause = true; }
    void Resume() { m_Pause = false; }
    bool IsPaused() const { return m_Pause; }
    float TimeLeft() const { return m_TimeLeft; }
    float TimeLimitSec() const { return m_TimeLimitSec; }
    void Update(float deltaTime) override;

    Action<> onEnd;

private:
    float m_TimeLimitSec;
    float m_TimeLeft;
    bool m_Pause = false;
};

} // namespace Velk
