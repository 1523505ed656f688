#pragma once

#include "app/scenes/UIScene.h"
#include "ingame/quests/QuestRewardRecords.h"

namespace Velk {

struct TriggerParamMountMonsterObtainModel;

/// What the obtain-info popup tells of: the monster a quest's unlock asks for, and the quest to come back to.
class GetMountMonsterInfoPopupParameter final : public Object {
public:
    Ptr<TriggerParamMountMonsterObtainModel> TriggerParam;
    std::optional<Velk::QuestOpenParam> QuestOpenParam;
};

/// How to get a mount monster that a quest's unlock asks for: by breeding it from its parents, or by the quests in
/// which it drops.
class GetMountMonsterInfoPopupScene : public UIScene<GetMountMonsterInfoPopupParameter> {
public:
    using Parameter = GetMountMonsterInfoPopupParameter;
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(GetMountMonsterInfoPopupScene);
    void StartImpl() override {
        VELK_PENDING("GetMountMonsterInfoPopupScene");
        CloseAtOnce();
    }
};

} // namespace Velk
