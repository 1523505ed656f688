#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "data/characters/UserCharacterModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class SkillFrameViewModel;

/// One step of a flick skill: the character level that unlocks it, the skill level it gives, and whether the
/// character has reached it.
class UpgradeFlickSkillDetailFrameViewModel final : public VelkViewModel {
public:
    void Setup(int32_t requireCharaLevel, int32_t stepLevel, bool isMax, bool isUpgraded, bool isNextStep);

    int32_t RequireCharaLevel() const { return m_RequireCharaLevel.Get(); }
    int32_t StepLevel() const { return m_StepLevel.Get(); }
    bool IsMaxStep() const { return m_IsMaxStep.Get(); }
    bool IsUpgraded() const { return m_IsUpgraded.Get(); }
    bool IsNextStep() const { return m_IsNextStep.Get(); }

private:
    Property<int32_t> m_RequireCharaLevel{this, "RequireCharaLevel"};
    Property<int32_t> m_StepLevel{this, "StepLevel"};
    Property<bool> m_IsMaxStep{this, "IsMaxStep"};
    Property<bool> m_IsUpgraded{this, "IsUpgraded"};
    Property<bool> m_IsNextStep{this, "IsNextStep"};
};

/// Every step of a character's flick skill, with the character level that unlocks each.
class CharacterFlickSkillUpgradeStepViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserCharacterModel>& character);

    const Collection<UpgradeFlickSkillDetailFrameViewModel>& Steps() const { return m_Steps; }
    Ptr<SkillFrameViewModel> FlickSkill() const;

    Action<> OnClickClose;
    VELK_EVENT(Close) { OnClickClose(); }

private:
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    /// A SkillFrameViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_FlickSkill{this, "FlickSkill"};
    Collection<UpgradeFlickSkillDetailFrameViewModel> m_Steps{this, "UpgradeFlickSkillFrame"};
};

/// The steps of a character's flick skill, opened from the character upgrade's flick-skill frame.
class UpgradeCharacterFilickSkillStepDialogScene final : public PopupScene<UserCharacterModel> {
public:
    static constexpr const char* PATH = "New/OutGameCommon/DialogBase_W920_H626_UpgradeLvFrick";
    static constexpr int LAYOUT_PRIORITY = 50;

    const Ptr<CharacterFlickSkillUpgradeStepViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(UpgradeCharacterFilickSkillStepDialogScene);

    Ptr<CharacterFlickSkillUpgradeStepViewModel> m_ViewModel;
};

} // namespace Velk
