#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class BreedingInheritedPassiveSkillDetailViewModel;
struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// What a born monster's inherited abilities are shown for: the breeding result and its two parents.
class BreedingInheritedPassiveSkillDetailSceneParameter final : public Object {
public:
    Ptr<MountMonsterBornResultModel> BornResult;
    std::vector<Ptr<UserMountMonsterModel>> Parents;
};

/// The abilities that a born monster took from each parent, and those it did not, on two tabs; a tapped ability
/// shows its detail.
class BreedingInheritedPassiveSkillDetailScene : public UIScene<BreedingInheritedPassiveSkillDetailSceneParameter> {
public:
    using Parameter = BreedingInheritedPassiveSkillDetailSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/DialogBase_W1204_H640_AbilityInheritance";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    const Ptr<BreedingInheritedPassiveSkillDetailViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(BreedingInheritedPassiveSkillDetailScene);

    Ptr<BreedingInheritedPassiveSkillDetailViewModel> m_ViewModel;
};

} // namespace Velk
