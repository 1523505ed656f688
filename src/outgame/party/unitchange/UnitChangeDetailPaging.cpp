/*
 * Turns a panel's set of passive skills into the parameter of the passive skill popup, with one
 * info per skill and the set's selected index.
 */
#include "outgame/party/unitchange/UnitChangeDetailPaging.h"

#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"

namespace Velk::UnitChangeDetailPaging {

Ptr<PassiveSkillDetailPopSceneParam> PassiveSkillPopParam(const Value& value) {
    if (!value.Is<Ptr<PassiveSkillInfoSet>>())
        return nullptr;
    const Ptr<PassiveSkillInfoSet> set = value.As<Ptr<PassiveSkillInfoSet>>();
    const auto param = Make<PassiveSkillDetailPopSceneParam>();
    // Infos keep the order of Skills, so SelectIndex still points at the same skill.
    for (const Ptr<PassiveSkillModel>& skill : set->Skills)
        param->Infos.push_back(Make<PassiveSkillInfo>(skill));
    param->Index = set->SelectIndex;
    return param;
}

} // namespace Velk::UnitChangeDetailPaging
