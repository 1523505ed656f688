#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/quests/QuestEnums.h"
#include "engine/math/Vector2.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class FreeWalkQuestSelectViewModel;
class QuestObtainGeneralItemInfo;
class UIInstance;
struct FreeWalkQuestBoostTimeModel;
struct FreeWalkQuestGroupModel;
struct FreeWalkQuestModel;
struct PopEnemyListModel;

/// What the quest list of a place is opened with.
class FreeWalkQuestSelectParameter final : public Object {
public:
    /// One quest reached directly: there is no way back to the choice of place.
    bool isSingleQuest = false;
    Ptr<Velk::FreeWalkQuestGroupModel> FreeWalkQuestGroupModel;
    /// In the server's order; none has the screen ask for them.
    std::optional<std::vector<Ptr<FreeWalkQuestModel>>> FreeWalkQuests;
    /// The durations that boosts are offered for.
    std::vector<Ptr<FreeWalkQuestBoostTimeModel>> TimeModels;
    /// Handed to the enter screen: once a quest is entered.
    Action<> OnEnterQuest;
    /// Once the screen is up.
    Action<> OnCompleteSceneCreate;
};

/// The free-walk quests of one place of the world map: what each offers and costs, opening a waiting one for points,
/// its boosts, and the departure.
class FreeWalkQuestSelectScene : public UIScene<FreeWalkQuestSelectParameter>,
                                 public IRequireSharedSceneUI,
                                 public IHasOutGameHeader {
public:
    using Parameter = FreeWalkQuestSelectParameter;

    static constexpr const char* LAYOUT = "New/Map/UIAdventureTop_New";
    static constexpr const char* QUEST_UNLOCK_ANIMATION = "unlock";
    static constexpr const char* BOOST_TUTORIAL_DIALOG = "freewalk_boost";
    /// Where the place stands on the map beside the list, and without the button back to the places.
    static constexpr Vector2 ICON_OFFSET{-160, 188};
    static constexpr Vector2 ICON_OFFSET_AREA_SELECT_INACTIVE{-160, 152};

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    bool EnableMultiTouch() const override { return true; }

    /// The boost screen's choice: the kinds, the duration and what they cost without the departure.
    void OnSetBoost(std::vector<FreeWalkQuestBoostType> kinds, int32_t timeId, int32_t cost);
    /// Back to the choice of place.
    bool Back();
    /// Plays the opening of the quests in the list, then `onComplete`.
    Routine PlayUnlockDirection(std::vector<Ptr<FreeWalkQuestModel>> quests, Action<> onComplete);

    const Ptr<FreeWalkQuestSelectViewModel>& ViewModel() const { return m_ViewModel; }
    const std::vector<FreeWalkQuestBoostType>& SelectedBoosts() const { return m_SelectedBoosts; }
    std::optional<int32_t> SelectedTimeId() const { return m_SelectedTimeId; }
    int32_t BoostCost() const { return m_BoostCost; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void ResumeImpl() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(FreeWalkQuestSelectScene);

    void OnClickSelectionMenuItem(const Ptr<FreeWalkQuestModel>& quest);
    void OnClickDeparture(const Ptr<FreeWalkQuestModel>& quest);
    void OnClickRelease(const Ptr<FreeWalkQuestModel>& quest);
    void OnClickFreeWalkBoost(const Ptr<FreeWalkQuestModel>& quest);
    void OnClickDetail(std::vector<Ptr<PopEnemyListModel>> enemies, std::vector<Ptr<QuestObtainGeneralItemInfo>> items);
    void OnReleased(const Ptr<FreeWalkQuestModel>& quest);
    void RefreshBoostSummary();
    void PrepareDungeonUnlock();
    void PlayDungeonUnlock();
    void ShowTriggerDialog(const FreeWalkQuestModel& quest) const;
    void OnEnter();
    bool OnQuestEnterNotificationError(const Value& error);
    /// Whether the screen may push a dialog of its own now.
    bool CanPush() const;

    Ptr<FreeWalkQuestSelectViewModel> m_ViewModel;
    Ptr<UIInstance> m_Layout;
    std::vector<FreeWalkQuestBoostType> m_SelectedBoosts;
    std::optional<int32_t> m_SelectedTimeId;
    int32_t m_BoostCost = 0;
    /// The quest whose boosts these are.
    Ptr<FreeWalkQuestModel> m_BoostQuest;
    /// Dungeons just opened, waiting for their performance.
    std::optional<std::vector<Ptr<FreeWalkQuestModel>>> m_JustOpened;
    /// The last entry was refused with a message: its enter callback departs for nothing.
    bool m_DepartureCancel = false;
    Ptr<UIInstance> m_Header;
};

} // namespace Velk
