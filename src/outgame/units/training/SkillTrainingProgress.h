#pragma once

#include "app/binding/SimpleModel.h"
#include "data/RecordsFwd.h"
#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(SkillTrainingProgressState, MountMonsterSelection = 0, SkillSlotSelection = 1, CharacterSelection = 2,
          Confirmation = 3, Complete = 4, Recommendation = 5, CompleteRecommend = 6, PlayRecommendDirection = 7);

/// Where the player stands in one training, which every training screen and the stage follow. Every write tells
/// every observer, also of the same state.
class SkillTrainingProgress final : public SimpleModel<SkillTrainingProgressState> {
public:
    using State = SkillTrainingProgressState;

    State Value() const { return GetValue(); }
    void SetValue(State state) { Update(state); }
};

/// One slot of the selected monster with the character recommended for it, if any.
class SkillTrainingPair final : public Object {
public:
    SkillTrainingPair(Ptr<PassiveSkillStatusModel> slot, Ptr<UserCharacterModel> userCharacter)
        : m_UserCharacter(std::move(userCharacter)), Slot(std::move(slot)) {}

    const Ptr<UserCharacterModel>& UserCharacter() const { return m_UserCharacter; }
    void UpdateSkill(Ptr<PassiveSkillStatusModel> skill) { Slot = std::move(skill); }

private:
    Ptr<UserCharacterModel> m_UserCharacter;

public:
    Ptr<PassiveSkillStatusModel> Slot;
};

/// The texts of the training screens, read from the text store when asked.
struct SkillTrainingText {
    static std::string Training();
    static std::string Trained();
    static std::string NoTrainableAbility();
    static std::string NoEmptySlot();
    static std::string TopTitle();
    static std::string MonsterSelectTitle();
    static std::string CharacterSelectTitle();
    static std::string ConfirmationTitle();
    static std::string BulkTrainingTitle();
    static std::string NoCharacterExistsTitle();
    static std::string NoCharacterExistsMessage();
};

} // namespace Velk
