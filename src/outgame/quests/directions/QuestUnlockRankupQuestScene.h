#pragma once

#include "outgame/quests/directions/UnlockDirectionScene.h"

namespace Velk {

class FreeWalkQuestItemViewModel;
class FreeWalkRandomReleaseVoiceController;
class QuestFrameViewModel;
class QuestPopupViewModel;

/// What the opening of quests in a list is given: a rank-up quest's frame with its detail panel, or the items of
/// free-walk quests.
class QuestUnlockRankupQuestParameter final : public Object {
public:
    /// Once the popup is gone.
    Action<> OnComplete;
    /// The frame of the rank-up quest opened, and the detail panel shown with it.
    Ptr<QuestFrameViewModel> ItemViewModel;
    Ptr<QuestPopupViewModel> PopupViewModel;
    /// The items of the free-walk quests opened.
    std::vector<Ptr<FreeWalkQuestItemViewModel>> FreeWalkItemViewModel;
};

/// Plays the opening of quests over their frames in a list; a tap puts it away, and for free-walk quests the guide
/// then says a line. Escape does not dismiss it.
class QuestUnlockRankupQuestScene : public WithSceneParam<UnlockDirectionScene, QuestUnlockRankupQuestParameter> {
public:
    using Parameter = QuestUnlockRankupQuestParameter;
    static constexpr const char* FREE_WALK_LAYOUT = "New/Map/UIAdventureUnLock";
    static constexpr const char* RANKUP_LAYOUT = "New/Quest/UIUnlockRankupQuest";

    VELK_MEMBER_ENUM(Event, Complete = 0);

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    bool Escape() override { return false; }

private:
    VELK_REFLECT(QuestUnlockRankupQuestScene);

    bool OnComplete();

    Ptr<FreeWalkRandomReleaseVoiceController> m_VoiceController;
};

} // namespace Velk
