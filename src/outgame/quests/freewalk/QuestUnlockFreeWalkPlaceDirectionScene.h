#pragma once

#include "outgame/quests/directions/UnlockDirectionScene.h"

namespace Velk {

/// What the performance of a place just opened is given.
class QuestUnlockFreeWalkPlaceDirectionParameter final : public Object {
public:
    /// The place's name.
    std::string Name;
    /// Once the screen is gone.
    Action<> OnComplete;
};

/// Announces a place of the world map that has just opened, and completes once it has been tapped away.
class QuestUnlockFreeWalkPlaceDirectionScene
    : public WithSceneParam<UnlockDirectionScene, QuestUnlockFreeWalkPlaceDirectionParameter> {
public:
    using Parameter = QuestUnlockFreeWalkPlaceDirectionParameter;
    static constexpr const char* LAYOUT = "New/Quest/UIOpenRank";

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(QuestUnlockFreeWalkPlaceDirectionScene);
};

} // namespace Velk
