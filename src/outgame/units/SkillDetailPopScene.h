#pragma once

#include "app/scenes/UIScene.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {

struct SkillDetailPopSceneParam final : Object {
    VELK_MEMBER_ENUM(TitleType, FlickSkill = 0, LongTapSkill = 1, TeachSkill = 2);

    TitleType Title = TitleType::FlickSkill;
    Ptr<PlayerSkillInfo> Info;
    Ptr<UserCharacterModel> PreviewCharacter;
    Ptr<UserMountMonsterModel> PreviewMonster;
};

class SkillDetailPopScene : public UIScene<SkillDetailPopSceneParam> {
public:
    using SceneParam = SkillDetailPopSceneParam;
    using TitleType = SceneParam::TitleType;

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
