#pragma once

#include "data/party/PartyEnums.h"
#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"
#include "outgame/party/unitchange/UnitChangeScene.h"
#include "outgame/party/unitchange/UnitChangeSortFilter.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;
class PartyUnitChangeListOpmonModel;
class PartyUnitChangeMinionsViewModel;

/// What the screen is opened with: the party being edited and the unit that changes.
class PartyUnitChangeMinionsSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> partyModel;
    Ptr<PartyEditUnitModel> targetUnit;
    OptionMonsterStandType initialStandType = OptionMonsterStandType::Left;
    Action<> OnComplete;
};

/// Chooses the option monsters of a unit being edited, one stand at a time, beside the panels of the stand's monster
/// and of the one selected. The party edit screen applies and saves the choice.
class PartyUnitChangeMinionsScene : public UnitChangeScene<PartyUnitChangeMinionsSceneParameter>,
                                    public UnitChangeSortFilterHost,
                                    public IHasCommonSortFilterConfig<SortFilterConfig::OptionMonster> {
public:
    using Parameter = PartyUnitChangeMinionsSceneParameter;
    using SubmitParameter = PartyUnitChangeMinionsSceneSubmitParameter;

    std::string Title() const override;

    const Ptr<PartyUnitChangeMinionsViewModel>& ViewModel() const { return m_ChangeViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    Ptr<PartyUnitChangeListViewModel> ShownList() const override;
    UnitChangeSortFilter::Tab InitialTab() const override;

private:
    VELK_REFLECT(PartyUnitChangeMinionsScene);

    void Submit(const Ptr<OptionMonsterInfo>& info, OptionMonsterStandType standType);
    void OnChangeList();
    bool DetailPopOptionMonster(const Value& value);
    bool LastSelectedMonster(const Value& value);

    Ptr<PartyUnitChangeListOpmonModel> m_OpmonListModel;
    Ptr<PartyUnitChangeMinionsViewModel> m_ChangeViewModel;
};

} // namespace Velk
