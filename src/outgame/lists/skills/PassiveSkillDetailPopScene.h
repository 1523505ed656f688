#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class PassiveSkillInfo : public Object {
public:
    explicit PassiveSkillInfo(Ptr<PassiveSkillModel> skill) : Skill(std::move(skill)) {}

    Ptr<PassiveSkillModel> Skill;
};

struct PassiveSkillDetailPopSceneParam final : Object {
    Ptr<PassiveSkillInfo> Info;
    std::vector<Ptr<PassiveSkillInfo>> Infos;
    int Index = 0;
};

class PassiveSkillDetailPopScene : public UIScene<PassiveSkillDetailPopSceneParam> {
public:
    using SceneParam = PassiveSkillDetailPopSceneParam;

private:
    void OnCompleteCreateScene() override;
};

} // namespace Velk
