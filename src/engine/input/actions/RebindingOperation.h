#pragma once

#include "engine/input/actions/InputControl.h"

namespace Engine {

struct RebindingOptions {
    /// Only buttons under one of these paths count, such as "<Gamepad>".
    std::vector<std::string> includedPaths;
    std::vector<std::string> excludedPaths;
    std::string cancelPath;
    /// How long after the first press one that goes further may still win.
    float secondsToWaitForBetterMatch = 0;
};

/// Waits, from its creation, for the player to press a button. Buttons that are down already do not count, and the
/// presses that do are hidden from actions. It ends silently when it is disposed or dropped.
class RebindingOperation final : public Object, public IDisposable {
public:
    explicit RebindingOperation(const RebindingOptions& options);
    void Dispose() override { m_IsRunning = false; }
    bool IsRunning() const { return m_IsRunning; }

    /// With the chosen control's path.
    Action<std::string> onComplete;
    Action<> onCancel;

    /// For the frame loop.
    static void UpdateAll();

private:
    struct Candidate {
        /// Whether it went down in this frame.
        bool Poll();

        const InputControl* control = nullptr;
        bool isDown = false;
    };

    void Update();
    void Consider(const InputControl& control);

    std::vector<Candidate> m_Candidates;
    Candidate m_Cancel;
    float m_WaitSeconds;
    const InputControl* m_Best = nullptr;
    float m_BestScore = 0;
    double m_Deadline = 0;
    bool m_IsRunning = true;
};

} // namespace Engine
