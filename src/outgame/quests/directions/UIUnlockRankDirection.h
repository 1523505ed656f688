#pragma once

#include "data/quests/QuestEnums.h"
#include "outgame/quests/directions/UIUnlockTextDirection.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Velk {

/// The layout's performance of a rank or a difficulty opened, and of a place of the world map opened.
class UIUnlockRankDirection : public UIUnlockTextDirection {
public:
    /// "Rank N unlocked", or Hard's unlock for that rank; `onComplete` once it has been tapped away.
    void Play(int32_t rank, QuestDifficulty difficulty, Action<> onComplete);
    /// Plays the opening of the named place; `onComplete` once it has been tapped away.
    void PlayNewFleeWalkPlace(const std::string& name, Action<> onComplete);

    /// The belt's text for that rank and difficulty.
    static std::string RankText(int32_t rank, QuestDifficulty difficulty);
    /// The belt's text for that place.
    static std::string PlaceText(const std::string& name);

protected:
    Handle<SceneObject> TapAnimationObject() const override { return m_ButtonAnimationObject; }

private:
    VELK_REFLECT(UIUnlockRankDirection);

    Handle<Text> m_RankText;
    Handle<SceneObject> m_ButtonAnimationObject;
};

} // namespace Velk
