/*
 * Declares the trainer selection scene, which is at once a training step, a provider of sort
 * settings and the target that those settings are applied to. The sort calls depend on each other:
 * SetDirector supplies the director, ApplySortFilter needs it to build the handler, and Toggle
 * needs that handler.
 */
#pragma once

#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/units/training/SkillTrainingSceneBase.h"

namespace Velk {

class SkillTrainingCharacterSelectViewModel;
struct PassiveSkillTrainingModel;
struct UserCharacterModel;

/// The choice of the character who teaches the chosen slot, over the blurred stage: the fitting ones first, the
/// chosen one's skills and cool time, which orbs can shorten. Forward goes on to the confirmation; a training
/// started there closes this screen too.
class SkillTrainingCharacterSelectScene : public SkillTrainingSceneBase,
                                          public IHasCommonSortFilterConfig<SortFilterConfig::Character>,
                                          public IHasSortFilterApplyCollection {
public:
    static constexpr const char* LAYOUT = "New/Farm/Teaching/UITeachingChangeCharactor2";
    // Key under which this screen's sort settings are identified, returned by KeyName.
    static constexpr const char* SORT_KEY_NAME = "SkillTrainingCharacterSelect";

    std::string Title() const override;

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "Id"}; }
    // Has to be one of the keys in OptionSortKeys.
    std::string DefaultSort() const override { return "Obtaining"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return SORT_KEY_NAME; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<SkillTrainingCharacterSelectViewModel>& ViewModel() const { return m_ViewModel; }
    // True from the sending of a cool time reduction until its answer.
    bool IsReducing() const { return m_IsReducing; }

protected:
    SkillTrainingProgress::State State() const override { return SkillTrainingProgress::State::CharacterSelection; }
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(SkillTrainingCharacterSelectScene);

    void OnClickAbility(const Ptr<PassiveSkillTrainingModel>& tapped);
    void OnForward();
    void OnReduceCooltime();
    Routine ReduceCoolTime(Ptr<UserCharacterModel> character);
    void OnFirstSelect(const Ptr<UserCharacterModel>& character);

    bool ClickBack();
    bool OnSkillTrainingStart();
    bool OnDetailCharacter(const Value& param);
    bool OnLastSelectedCharacter(const Value& param);

    // Null until OnCreateSceneImpl has made it.
    Ptr<SkillTrainingCharacterSelectViewModel> m_ViewModel;
    // Made by the first ApplySortFilter that finds both a training and a director, then kept for
    // the life of the scene.
    Ptr<SortFilterApplyHandler<UserCharacterModel>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
    // Read by Escape and OnReduceCooltime, written only by ReduceCoolTime.
    bool m_IsReducing = false;
};

} // namespace Velk
