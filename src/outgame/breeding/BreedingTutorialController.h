#pragma once

#include "net/store/SaveData.h"

namespace Velk {

/// Shows breeding's one-time tutorial dialogs one after another: each item opens its dialog unless the player has
/// seen it, and the next runs when the caller executes again.
class BreedingTutorialController final : public Object {
public:
    static constexpr const char* BREEDING_INHERITSKILL_SELECT = "breeding_inherit_select";
    static constexpr const char* BREEDING_LOCK_PASSIVESKILL = "breeding_lock_passiveskill";

    struct TutorialQueueItem {
        /// Marks the dialog as seen in the local store.
        SaveData::Key Key{};
        std::string DialogName;
        Action<> OnComplete;
    };

    void Enqueue(TutorialQueueItem item);
    /// Runs the next item, or ends the tutorial when none is left.
    void Execute();
    /// Drops what is queued and ends the tutorial.
    void AbortTutorial();

    bool IsTutorial() const { return m_IsTutorial; }

private:
    static void Run(const TutorialQueueItem& item);

    bool m_IsTutorial = false;
    std::optional<std::deque<TutorialQueueItem>> m_Queue;
};

} // namespace Velk
