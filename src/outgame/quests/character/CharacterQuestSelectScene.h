#pragma once

#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/quests/list/QuestListScene.h"

namespace Nivora {
class LockHandle;
} // namespace Nivora

namespace Velk {

struct CharacterQuestListResponse;

/// What the quests of one character quest group are opened with: the list already fetched, or none to ask for it.
class CharacterQuestSelectSceneParam final : public Object {
public:
    int32_t QuestGroupId = 0;
    Ptr<CharacterQuestListResponse> Resp;
    /// Told of the list when the screen had to ask for it.
    Action<Ptr<CharacterQuestListResponse>> OnListResponseReceived;
    bool IsPackageQuest = false;
    /// Told when the player goes back.
    Action<> OnBack;
    std::optional<QuestOpenParam> SelectedQuestParam;

    /// Made empty on the first read.
    QuestOpenParam& SelectedQuest();
};

/// The quests of one character's or package's group: the sorted list and, for the selected quest, the panel with
/// its departure, its details and the hints of what opens it.
class CharacterQuestSelectScene : public WithSceneParam<QuestListScene, CharacterQuestSelectSceneParam> {
public:
    using Parameter = CharacterQuestSelectSceneParam;
    static constexpr const char* LIST_LAYOUT = "New/Quest/Mvvm/UIQuestSelectCharacterQuest";
    static constexpr const char* DETAIL_LAYOUT = "New/Quest/Mvvm/UIQuestMenuLeftPopup_New";
    static constexpr const char* TUTORIAL_DIALOG = "character_quest";

    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    /// Asks for the group's list again and shows it with its first quest selected.
    void RequestUpdate(Action<> onComplete) override;

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    void FinishImpl() override;
    bool Escape() override;
    void OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) override;
    void InvokeOnBack() const override;

private:
    VELK_REFLECT(CharacterQuestSelectScene);

    void Setup(int32_t selectQuestId);
    void OnClickDepartureQuest(const Ptr<QuestModel>& quest);
    void OnClickCompleteReward();
    bool OnShopPurchase();
    bool m_RequestUpdateList = false;
    bool m_IsListRequestFailed = false;
};

} // namespace Velk
