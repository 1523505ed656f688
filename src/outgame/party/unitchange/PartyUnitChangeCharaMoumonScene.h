#pragma once

#include "outgame/party/unitchange/PartyUnitChangeSubmitParameters.h"
#include "outgame/party/unitchange/PartyUnitChangeTarget.h"
#include "outgame/party/unitchange/UnitChangeScene.h"
#include "outgame/party/unitchange/UnitChangeSortFilter.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;
class PartyUnitChangeCharaMoumonViewModel;
class PartyUnitChangeListCharaModel;
class PartyUnitChangeListMoumonModel;
struct QuestEntranceRegulationModel;

/// What the screen is opened with: the party being edited and the unit that changes.
class PartyUnitChangeCharaMoumonSceneParameter final : public Object {
public:
    Ptr<PartyEditModel> partyModel;
    Ptr<PartyEditUnitModel> targetUnit;
    PartyUnitChangeTarget initialTarget = PartyUnitChangeTarget::Character;
    Action<> OnComplete;
    /// None for no entry regulations.
    std::vector<Ptr<QuestEntranceRegulationModel>> RegulationModels;
};

/// Chooses the character or the mount monster of a unit being edited, from the player's own, beside the panels of
/// what the unit holds and of what is selected. The party edit screen applies and saves the choice.
class PartyUnitChangeCharaMoumonScene : public UnitChangeScene<PartyUnitChangeCharaMoumonSceneParameter>,
                                        public UnitChangeSortFilterHost {
public:
    using Parameter = PartyUnitChangeCharaMoumonSceneParameter;
    using SubmitParameterCharacter = PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter;
    using SubmitParameterMoumon = PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon;

    /// Ranks the characters that the quest requires first, then those in the party, then the rest; anything that is
    /// no character ranks with the first.
    class CharacterStatusComparer {
    public:
        static int32_t Require(const Object* item);
        int32_t operator()(const Object* x, const Object* y) const { return Require(x) - Require(y); }
    };

    std::string Title() const override;

    const Ptr<PartyUnitChangeCharaMoumonViewModel>& ViewModel() const { return m_ChangeCharaMoumonViewModel; }
    const Ptr<PartyUnitChangeListCharaModel>& CharacterListModel() const { return m_CharacterListModel; }
    const Ptr<PartyUnitChangeListMoumonModel>& MoumonListModel() const { return m_MoumonListModel; }

protected:
    Routine OnCreateSceneImpl() override;
    Ptr<PartyUnitChangeListViewModel> ShownList() const override;
    UnitChangeSortFilter::Tab InitialTab() const override;
    void FinishImpl() override;

private:
    VELK_REFLECT(PartyUnitChangeCharaMoumonScene);

    void SubmitCharacter(const Ptr<UserCharacterInfo>& info);
    void SubmitMoumon(const Ptr<MountMonsterInfo>& info);
    void OnChangeList();
    bool ShowSkillPop(const Value& value);
    bool ShowPassiveSkillPop(const Value& value);
    bool DetailPopCharacter(const Value& value);
    bool DetailPopMountMonster(const Value& value);
    bool LastSelectedCharacter(const Value& value);
    bool LastSelectedMonster(const Value& value);
    bool UpdateNickName(const Value& value);

    Ptr<PartyUnitChangeListCharaModel> m_CharacterListModel;
    Ptr<PartyUnitChangeListMoumonModel> m_MoumonListModel;
    Ptr<PartyUnitChangeCharaMoumonViewModel> m_ChangeCharaMoumonViewModel;
};

} // namespace Velk
