#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "ingame/quests/QuestRewardRecords.h"

namespace Velk {

/// What the quest top is opened with by the home.
class QuestTopSceneParameter final : public Object {
public:
    /// Told as the screen goes back to the home: true when the player went back or home.
    Action<bool> OnBack;
    /// A quest to open at once.
    std::optional<QuestOpenParam> SelectedQuestParam;
};

/// The way into the quests from the home's quest counter, once the scout is open.
class QuestTopScene : public PlaceholderSceneOf<QuestTopSceneParameter> {
public:
    using Parameter = QuestTopSceneParameter;

protected:
    /// Tells the home that the player went back, then completes.
    void Back() override;

private:
    VELK_REFLECT(QuestTopScene);
};

} // namespace Velk
