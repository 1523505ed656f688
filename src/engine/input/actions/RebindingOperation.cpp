/*
 * Finds the button a player presses by comparing raw readings from one update to the next. The
 * constructor gathers the candidates and notes which are already down. Each update looks at the
 * cancel control first, then hands fresh presses to Consider, and completes once there is a best
 * press and its deadline has passed. UpdateAll reaches the operations through weak references, so
 * the shared list keeps none of them alive.
 */
#include "engine/input/actions/RebindingOperation.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace Engine {
namespace {

std::vector<Weak<RebindingOperation>> operations;
const ProcessReset reset([] { operations.clear(); });

bool MatchesAny(const InputControl& control, const std::vector<std::string>& patterns) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return control.Matches(pattern); });
}

} // namespace

RebindingOperation::RebindingOperation(const RebindingOptions& options)
    : m_Cancel{InputControl::Find(options.cancelPath)}, m_WaitSeconds(options.secondsToWaitForBetterMatch) {
    m_Cancel.Poll();
    for (const InputControl& control : InputControl::All()) {
        if (control.IsButton() && MatchesAny(control, options.includedPaths) &&
            !MatchesAny(control, options.excludedPaths))
            m_Candidates.emplace_back(Candidate{&control}).Poll();
    }
    operations.emplace_back(this);
}

bool RebindingOperation::Candidate::Poll() {
    // Stores the new state and yields the old, so that a held button counts once. A null control,
    // as from a cancel path that names none, is never down.
    const bool wasDown = std::exchange(isDown, control && control->ReadRaw().Magnitude() >= BUTTON_PRESS_POINT);
    return isDown && !wasDown;
}

void RebindingOperation::UpdateAll() {
    std::erase_if(operations, [](const Weak<RebindingOperation>& each) { return !each || !each->IsRunning(); });
    // Loops over a copy, because a callback may create an operation and so grow the list.
    for (const Weak<RebindingOperation>& each : std::vector(operations)) {
        if (const Ptr<RebindingOperation> operation = each.Pin(); operation && operation->IsRunning())
            RunLogged(operation.Get(), [&] { operation->Update(); });
    }
}

void RebindingOperation::Update() {
    if (m_Cancel.Poll()) {
        m_Cancel.control->Consume();
        m_IsRunning = false;
        return onCancel();
    }
    for (Candidate& candidate : m_Candidates) {
        if (candidate.Poll())
            Consider(*candidate.control);
    }
    if (m_Best && Clock::UnscaledTime() >= m_Deadline) {
        m_IsRunning = false;
        onComplete(m_Best->path);
    }
}

void RebindingOperation::Consider(const InputControl& control) {
    control.Consume();
    // Later presses do not move the deadline: with a wait of 1, a press of 0.6 loses to one of 0.9
    // half a second later.
    if (!m_Best)
        m_Deadline = Clock::UnscaledTime() + m_WaitSeconds;
    // Of equal presses the first wins, and so a roll of the wheel is vertical unless it is purely sideways.
    if (const float score = control.ReadRaw().Magnitude(); score > m_BestScore) {
        m_Best = &control;
        m_BestScore = score;
    }
}

} // namespace Engine
