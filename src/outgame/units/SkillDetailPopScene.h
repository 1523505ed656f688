#pragma once

#include "app/scenes/UIScene.h"
#include "engine/core/time/TimeSpan.h"
#include "outgame/units/PlayerSkillInfo.h"

namespace Velk {

class SkillDetailPopViewModel;
struct MountMonsterModel;
struct PlayableCharacterModel;

struct SkillDetailPopSceneParam final : Object {
    VELK_MEMBER_ENUM(TitleType, FlickSkill = 0, LongTapSkill = 1, TeachSkill = 2);

    TitleType Title = TitleType::FlickSkill;
    Ptr<PlayerSkillInfo> Info;
    /// Carried, not shown.
    std::optional<TimeSpan> TeachingTime;
    Ptr<PlayableCharacterModel> PreviewCharacter;
    Ptr<MountMonsterModel> PreviewMonster;

    /// A preview needs a character and a mount monster.
    bool CanPreview() const { return PreviewCharacter && PreviewMonster; }
};

/// One player skill of a unit: its name, command, description, SP, level and rank, and with a preview unit the skill
/// played on it.
class SkillDetailPopScene : public UIScene<SkillDetailPopSceneParam> {
public:
    using SceneParam = SkillDetailPopSceneParam;
    using TitleType = SceneParam::TitleType;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    static std::string TitleText(TitleType title);
    const Ptr<SkillDetailPopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(SkillDetailPopScene);

    Ptr<SkillDetailPopViewModel> m_ViewModel;
};

} // namespace Velk
