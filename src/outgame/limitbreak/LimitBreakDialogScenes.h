#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/upgrade/UIUpgradeDirection.h"
#include "outgame/upgrade/UpgradeDetailInfo.h"

namespace Velk {

class SimpleAnimationController;
class UIInstance;
class ThumbnailViewModel;
class UpgradeOptionMonsterStatusViewModel;
class UpgradeStatusViewModel;
struct UserAccessoryModel;
struct UserWeaponModel;
struct GeneralItemModel;

/// What an operation consumes, the money owned and required, and the money left afterwards.
class ConsumeMoneyItemDialogViewModel final : public VelkViewModel {
public:
    void Setup(const std::vector<Ptr<GeneralItemModel>>& items, int32_t possessionMoney, int32_t requireMoney);
    int32_t AfterPossessionMoney() const { return m_AfterPossessionMoney.Get(); }

    Action<> OnClickOk;
    Action<> OnClickCancel;
    VELK_EVENT(ClickOk) { OnClickOk(); }
    VELK_EVENT(ClickCancel) { OnClickCancel(); }

private:
    DisposableCollection<ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Property<int32_t> m_PossessionMoney{this, "PossessionMoney"};
    Property<int32_t> m_RequireMoney{this, "RequireMoney"};
    Property<int32_t> m_AfterPossessionMoney{this, "AfterPossessionMoney"};
};

/// The question before an operation that consumes things and money; it closes after either answer, running the
/// caller's action first.
class ConsumeMoneyItemDialogScene : public PopupScene<> {
public:
    class SceneParam final : public Object {
    public:
        std::vector<Ptr<GeneralItemModel>> ConsumedItems;
        int32_t RequireMoney = 0;
        int32_t PossessionMoney = 0;
        Action<> OnOk;
        Action<> OnCancel;
    };
    static constexpr int LAYOUT_PRIORITY = 50;

    virtual const char* ResourcePath() const { return "New/Upgrade/DialogBase_W920_H626_Upgrade"; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(ConsumeMoneyItemDialogScene);
};

/// The same question before a limit break.
class LimitBreakConsumeMoneyItemDialogScene final : public ConsumeMoneyItemDialogScene {
public:
    const char* ResourcePath() const override { return "New/Upgrade/DialogBase_W920_H626_Upgrade_LimitBreak"; }

private:
    VELK_REFLECT(LimitBreakConsumeMoneyItemDialogScene);
};

/// A limit break's result: the thing upgraded, its step before and after, and either the ability that the step changed
/// (a weapon or an accessory) or a companion's skill changes.
class UpgradedStatusDialogViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserWeaponModel>& weapon, const UpgradePassiveSkillItem& skill, int32_t limitBreakedStep);
    void Setup(const Ptr<UserAccessoryModel>& accessory, const UpgradePassiveSkillItem& skill,
               int32_t limitBreakedStep);
    void Setup(const Ptr<UserOptionMonsterModel>& monster, const OptionMonsterSkillItems* lines,
               int32_t limitBreakedStep);

    int32_t StepBefore() const { return m_BeforeLimitBreakStep.Get(); }
    int32_t StepAfter() const { return m_CurrentLimitBreakStep.Get(); }
    bool StatusActive() const { return m_StatusActive.Get(); }
    bool OpmonStatusActive() const { return m_OpmonStatusActive.Get(); }
    Ptr<UpgradeStatusViewModel> Status() const;

    Action<> OnClickOk;
    VELK_EVENT(ClickOk) { OnClickOk(); }

private:
    void SetupSteps(std::string name, Ptr<ThumbnailViewModel> thumbnail, int32_t step, int32_t limitBreakedStep);
    void SetupAbility(const UpgradePassiveSkillItem& skill);

    Property<std::string> m_Name{this, "Name"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<int32_t> m_BeforeLimitBreakStep{this, "BeforeLimitBreakStep"};
    Property<int32_t> m_CurrentLimitBreakStep{this, "CurrentLimitBreakStep"};
    Property<bool> m_StatusActive{this, "StatusActive"};
    /// An UpgradeStatusViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_Status{this, "Status"};
    Property<bool> m_OpmonStatusActive{this, "OpmonStatusActive"};
    DisposableProperty<Ptr<UpgradeOptionMonsterStatusViewModel>> m_OpmonStatus{this, "OpmonStatus"};
};

/// The result of a limit break, over the screen that refreshes behind it once it is made.
class LimitBreakUpgradedeStatusDialogScene final : public PopupScene<> {
public:
    /// What the dialog shows, in which layout: each kind makes the view model, gives it to the layout and fills it.
    class SceneParam : public Object {
    public:
        static constexpr const char* RESOURCE_PATH = "New/Upgrade/DialogBase_W920_H626_LimitBreak_Status";

        virtual std::string ResourcePath() const { return RESOURCE_PATH; }
        virtual Ptr<UpgradedStatusDialogViewModel> Setup(UIInstance& layout) const = 0;

        Action<> OnCreateScene;
    };
    /// A companion's result.
    class OptionMonsterParam final : public SceneParam {
    public:
        static constexpr const char* OPTION_MONSTER_RESOURCE_PATH =
            "New/Upgrade/DialogBase_W920_H626_OptionMonster_LimitBreak_Status";

        std::string ResourcePath() const override { return OPTION_MONSTER_RESOURCE_PATH; }
        Ptr<UpgradedStatusDialogViewModel> Setup(UIInstance& layout) const override;

        Ptr<UserOptionMonsterModel> UserOptionMonster;
        /// The changes of the step reached.
        std::optional<OptionMonsterSkillItems> Detail;
    };
    /// A weapon's result: the ability that the step reached brought or raised.
    class WeaponParam final : public SceneParam {
    public:
        Ptr<UpgradedStatusDialogViewModel> Setup(UIInstance& layout) const override;

        Ptr<UserWeaponModel> m_UserWeapon;
        Ptr<UpgradePassiveSkillItem> m_SkillItem;
    };
    /// An accessory's result, as a weapon's.
    class AccessoryParam final : public SceneParam {
    public:
        Ptr<UpgradedStatusDialogViewModel> Setup(UIInstance& layout) const override;

        Ptr<UserAccessoryModel> m_UserAccessory;
        Ptr<UpgradePassiveSkillItem> m_SkillItem;
    };
    static constexpr int LAYOUT_PRIORITY = 50;

    const Ptr<UpgradedStatusDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;

private:
    VELK_REFLECT(LimitBreakUpgradedeStatusDialogScene);

    Ptr<UpgradedStatusDialogViewModel> m_ViewModel;
};

/// The limit-break direction over the screen that asked for it: the caller's layouts fade, the direction plays over the
/// target, and the screen then turns into the result dialog, or closes without one. Escape waits for it.
class UpgradeLimitBreakScene final : public PopupScene<> {
public:
    class Parameter final : public Object {
    public:
        Action<> OnCompleteScene;
        Ptr<LimitBreakUpgradedeStatusDialogScene::SceneParam> ChangeSceneParam;
        std::vector<Handle<SimpleAnimationController>> FadeAnimationCtl;
        Handle<RectTransform> TargetRect;
        Velk::UpgradeType UpgradeType = Velk::UpgradeType::OptionMonster;
    };
    static constexpr const char* LAYOUT = "New/Upgrade/UILimitBreak";
    static constexpr int LAYOUT_PRIORITY = 4;

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    bool Escape() override { return true; }
    // The direction plays over the screen that asked for it, which stays in view, and takes no cursor.
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool IsUIPadInputEnable() const override { return false; }

private:
    VELK_REFLECT(UpgradeLimitBreakScene);

    Ptr<Parameter> Parameters() const;
    void OnDirectionEnd();
};

/// A help window: one message and a button that closes it.
class UpgradeHelpWindowViewModel final : public VelkViewModel {
public:
    void Setup(std::string message) { m_Message.Set(std::move(message)); }
    std::string Message() const { return m_Message.Get(); }

    Action<> OnClickClose;
    VELK_EVENT(Close) { OnClickClose(); }

private:
    Property<std::string> m_Message{this, "Message"};
};

class LimitBreakHelpDialogScene final : public PopupScene<> {
public:
    static constexpr const char* LAYOUT = "New/Upgrade/DialogBase_W920_H494_LimitBreak_help";

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(LimitBreakHelpDialogScene);
};

} // namespace Velk
