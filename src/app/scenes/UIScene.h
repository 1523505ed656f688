#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class PassiveSkillInfo;
class PlayerSkillInfo;
class Model;
struct MountMonsterModel;
struct PassiveSkillModel;
struct PlayableCharacterModel;
struct UserMountMonsterModel;

template <class TParam = void>
class UIScene;

/// The base of the menu screens and popups. It does not fade, takes one finger at a time, and completes on Escape,
/// on "UI_WINDOW_CLOSE" and, as a popup, on a tap beside its UI.
template <>
class UIScene<void> : public AppGameScene, public IHasUIBGConfig, public IHasUIInputBlockingLayer {
public:
    static constexpr const char* UI_WINDOW_CLOSE = "UI_WINDOW_CLOSE";
    static constexpr const char* UI_TAP_INPUT_BLOCK_PANEL = "UI_TAP_INPUT_BLOCK_PANEL";

    bool EnableMultiTouch() const override { return false; }
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    bool IsUIPadInputEnable() const override { return true; }
    /// Whether a tap beside a popup acts as Escape.
    virtual bool IsTapInputBlockPanel() const { return true; }
    UIBGConfig GetUIBGConfig() const override { return IsPopup() ? UIBGConfig::PATTERN : UIBGConfig::NONE; }
    bool ActiveInputBlock() const override { return true; }

protected:
    void OnStartDestroyScene() override;
    bool Escape() override;
    bool WindowClose();

    /// None unless the screen implements IHasOutGameHeader.
    Ptr<UIInstance> SetupOutGameHeader(int priority = 100);

    /// For a passive skill or a slot for one; any other record is ignored.
    void OnClickPassiveSkill(const Ptr<Model>& model);
    void ShowPassiveSkillDetail(const Ptr<PassiveSkillModel>& skill);
    void ShowPassiveSkillDetail(std::vector<Ptr<PassiveSkillInfo>> infos, int index);
    void ShowPassiveSkillDetail(const std::vector<Ptr<PassiveSkillModel>>& models, int index);
    /// `index` counts the empty slots too.
    void ShowPassiveSkillDetail(const Ptr<UserMountMonsterModel>& userMountMonster, int index, bool isInactive);
    /// A tap on the monster's active slot at `index`: the help on empty slots for an empty one, else the detail over
    /// its filled slots at that one; nothing for a place that it lacks.
    void OnClickMountMonsterSlot(const Ptr<UserMountMonsterModel>& userMountMonster, int index);
    void OnClickFlickSkill(const Ptr<PlayerSkillInfo>& info);
    /// The skill's detail, with a preview of the character riding the monster when both are given.
    void OpenFlickSkillDetail(const Ptr<PlayerSkillInfo>& info, const Ptr<PlayableCharacterModel>& previewCharacter,
                              const Ptr<MountMonsterModel>& previewMonster);

private:
    VELK_REFLECT(UIScene<void>);

    bool OnTapInputBlockPanel();
    bool OpenSortFilterDialog();
    bool ToggleSortCollection();
};

/// A menu screen or popup that is pushed with a TParam, which it reads through Param().
template <class TParam>
class UIScene : public WithSceneParam<UIScene<>, TParam> {};

} // namespace Velk
