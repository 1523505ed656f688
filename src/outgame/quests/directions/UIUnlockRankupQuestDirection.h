#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velk {

class FreeWalkQuestItemViewModel;
class SimpleAnimationController;

/// Dims the screen over quests that have just opened: a belt per opened quest's name, then a tap unlocks their items
/// and, once the background has faded back, reports the end to the hosting screen.
class UIUnlockRankupQuestDirection : public Component {
public:
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* ITEM_UNLOCK = "unlock";
    static constexpr const char* FADE_IN_BG = "fadeIn";
    static constexpr const char* FADE_OUT_BG = "fedeOut";

    /// The free-walk form: a belt for each opened quest in turn, the last one staying shown until the tap.
    void Play(const std::vector<Ptr<FreeWalkQuestItemViewModel>>& items);
    void OnScreenTap();
    /// Whether the tap target is shown, that is whether the direction waits for the tap.
    bool IsActiveTapScreen() const;

private:
    VELK_REFLECT(UIUnlockRankupQuestDirection);

    Routine BeltSequence(std::vector<std::string> names);
    Routine TapSequence();
    void ShowTapTarget(bool show) const;
    void ListenToTap();

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Button> m_Button;
    Handle<SceneObject> m_TextObject;
    float m_HideAnimationDuration = 2;
    Handle<SimpleAnimationController> m_BgAnimationController;
    Handle<Text> m_FreeWalkQuestUnlockText;
    Action<> m_QuestFrameDirection;
};

} // namespace Velk
