#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
} // namespace Engine

namespace Velk {

class FreeWalkQuestItemViewModel;
class QuestFrameViewModel;
class QuestPopupViewModel;
class SimpleAnimationController;

/// Dims the screen over quests that have just opened, then a tap unlocks them and, once the background has faded back,
/// reports the end to the hosting screen. A rank-up quest's frame and detail panel are lifted above the dimming for
/// the unlock; free-walk quests are named in turn on a belt and their items lifted. Whatever is lifted goes back under
/// its own parent, where it stood, before the end is reported.
class UIUnlockRankupQuestDirection : public Component {
public:
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* ITEM_UNLOCK = "unlock";
    static constexpr const char* FADE_IN_BG = "fadeIn";
    static constexpr const char* FADE_OUT_BG = "fedeOut";

    /// The rank-up form: the belt shows, and the tap lifts the quest's frame and panel and unlocks both; nothing is
    /// touched before the tap.
    void Play(const Ptr<QuestFrameViewModel>& item, const Ptr<QuestPopupViewModel>& popup);
    /// The free-walk form: a belt for each opened quest in turn, the last one staying shown until the tap.
    void Play(const std::vector<Ptr<FreeWalkQuestItemViewModel>>& items);
    void OnScreenTap();
    /// Whether the tap target is shown, that is whether the direction waits for the tap.
    bool IsActiveTapScreen() const;

private:
    VELK_REFLECT(UIUnlockRankupQuestDirection);

    Routine ShowThenListen();
    Routine BeltSequence(std::vector<std::string> names);
    Routine TapSequence();
    void ShowTapTarget(bool show) const;
    void ListenToTap();
    void LiftRankupQuest(const Ptr<QuestFrameViewModel>& item, const Ptr<QuestPopupViewModel>& popup);
    void LiftFreeWalkQuests(const std::vector<Ptr<FreeWalkQuestItemViewModel>>& items);
    /// Keeps the item's parent and place, and its room in a list when it is to be lifted.
    void Remember(const Handle<Transform>& item, bool isLifted);
    void PutBack();

    Handle<RectTransform> m_TemporaryItemParent;
    Handle<RectTransform> m_TemporaryPopupParent;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Button> m_Button;
    Handle<SceneObject> m_TextObject;
    float m_HideAnimationDuration = 2;
    Handle<SimpleAnimationController> m_BgAnimationController;
    Handle<Text> m_FreeWalkQuestUnlockText;
    /// The lifted items, the parents they came from and their places among their siblings, index by index.
    std::vector<Handle<Transform>> m_ItemParent;
    std::vector<Handle<Transform>> m_Item;
    std::vector<int> m_ItemSiblingIndex;
    /// What keeps each lifted item's room in its list until it is back.
    std::vector<Handle<SceneObject>> m_ItemSpacer;
    Action<> m_QuestFrameDirection;
    Handle<Transform> m_PopupParent;
    Handle<Transform> m_Popup;
    int m_PopupSiblingIndex = 0;
};

} // namespace Velk
