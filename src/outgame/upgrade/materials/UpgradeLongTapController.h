#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Repeats an action once a frame while a button is held, one repetition under each name, on the routines of the
/// component that it is given. There is no delay before the first repetition and no acceleration.
class UpgradeLongTapController final : public Object {
public:
    struct CoroutineEntry {
        std::string Key;
        RoutineHandle Value;
    };

    explicit UpgradeLongTapController(Handle<Component> runner) : m_Runner(std::move(runner)) {}

    /// Runs `executeEvent` at once and then every frame, for as long as `checkContinueLongTap` holds. A name already
    /// held starts nothing, even once its repetition has ended by itself, until `EndLongTapEvent`.
    void StartLongTapEvent(const std::string& name, Action<> executeEvent, std::function<bool()> checkContinueLongTap);
    void EndLongTapEvent(const std::string& name);
    bool IsRunningCoroutine(const std::string& name) const;
    /// Stops every repetition, the last started first.
    void Dispose();

private:
    Routine Repeat(Action<> executeEvent, std::function<bool()> checkContinueLongTap);

    Handle<Component> m_Runner;
    std::vector<CoroutineEntry> m_Entries;
};

} // namespace Velk
