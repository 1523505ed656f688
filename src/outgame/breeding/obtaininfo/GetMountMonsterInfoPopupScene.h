#pragma once

#include "app/scenes/UIScene.h"
#include "ingame/quests/QuestRewardRecords.h"

namespace Velk {

class BreedingSceneParameter;
class GetMountMonsterInfoPopupViewModel;
struct ModifiedQuestModel;
struct TriggerParamMountMonsterObtainModel;
struct UserMountMonsterModel;

/// What the obtain-info popup tells of: the monster a quest's unlock asks for, and the quest to come back to.
class GetMountMonsterInfoPopupParameter final : public Object {
public:
    Ptr<TriggerParamMountMonsterObtainModel> TriggerParam;
    std::optional<Velk::QuestOpenParam> QuestOpenParam;
};

/// How to get a mount monster that a quest's unlock asks for: by breeding it from its parents, or by the quests in
/// which it drops. Its breeding button fades out and hands an owned pair to the screen below, which goes to breeding.
class GetMountMonsterInfoPopupScene : public UIScene<GetMountMonsterInfoPopupParameter> {
public:
    using Parameter = GetMountMonsterInfoPopupParameter;
    static constexpr const char* ResourcePath = "New/Quest/DialogBase_W920_H626_QuestReleaseConditions";
    VELK_MEMBER_ENUM(SceneEvent, GoToBreeding = 0);
    /// In seconds.
    static constexpr float FADE_OUT_TIME = 0.3f;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    /// The pair that the breeding button breeds, male first: of the first two neighbouring species whose monsters
    /// make a pair, the male of the first with the female of the second, or else the male of the second with the
    /// female of the first. None when no such pair is owned.
    static std::optional<std::pair<Ptr<UserMountMonsterModel>, Ptr<UserMountMonsterModel>>> ChooseBreedingPair(
        const TriggerParamMountMonsterObtainModel& trigger, std::span<const Ptr<UserMountMonsterModel>> owned);
    /// The player's living monsters of the species to breed from, in the registry's order.
    static std::vector<Ptr<UserMountMonsterModel>> OwnedParents(const TriggerParamMountMonsterObtainModel& trigger);

    const Ptr<GetMountMonsterInfoPopupViewModel>& ViewModel() const { return m_ViewModel; }

private:
    VELK_REFLECT(GetMountMonsterInfoPopupScene);
    void StartImpl() override;

    void OnClickBreeding();
    void OnClickQuest(const Ptr<ModifiedQuestModel>& quest);
    void GoToBreeding(const Ptr<BreedingSceneParameter>& breeding);

    Ptr<TriggerParamMountMonsterObtainModel> m_Trigger;
    std::vector<Ptr<UserMountMonsterModel>> m_OwnedParents;
    Ptr<GetMountMonsterInfoPopupViewModel> m_ViewModel;
};

} // namespace Velk
