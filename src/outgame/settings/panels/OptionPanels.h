#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "outgame/settings/OptionData.h"

namespace Engine {
class RectTransform;
class Slider;
} // namespace Engine

namespace Velk {

class UISelectableButton;
class UITabGroupController;

/// The base of the settings window's panels, one for each category.
class UIOptionBase : public Component {
public:
    VELK_MEMBER_ENUM(Types, Sound = 0, Graphic = 1, Battle = 2, Notification = 3, System = 4);

    virtual Types Type() const = 0;
    virtual void Setup(const OptionData& data) = 0;
    /// For the panel's reset button.
    void OnReturnToInitialState() { onReturnToInitialState.Invoke(); }

    Action<> onReturnToInitialState;

private:
    VELK_REFLECT(UIOptionBase);
};

class UIOptionSound : public UIOptionBase {
public:
    Types Type() const override { return Types::Sound; }
    void Setup(const OptionData& /*data*/) override {}

private:
    VELK_REFLECT(UIOptionSound);
};

class UIOptionNotification : public UIOptionBase {
public:
    Types Type() const override { return Types::Notification; }
    void Setup(const OptionData& /*data*/) override {}

private:
    VELK_REFLECT(UIOptionNotification);
};

class UIOptionSystem : public UIOptionBase {
public:
    Types Type() const override { return Types::System; }
    void Setup(const OptionData& /*data*/) override {}

private:
    VELK_REFLECT(UIOptionSystem);
};

/// The drawing quality's buttons and the brightness slider.
class UIOptionGraphic : public UIOptionBase {
public:
    struct DrawingQualityUI {
        VelkQuality quality{};
        Handle<UISelectableButton> button;
    };

    Types Type() const override { return Types::Graphic; }
    /// Each button chooses its quality; then the record's quality and brightness show.
    void Setup(const OptionData& data) override;
    /// That quality's button alone shows selected.
    void SelectDrawingQuality(VelkQuality quality);
    void SetBrightness(float value);
    /// For the slider: a sound, then the new value.
    void OnSlideBrightness();

    Action<VelkQuality> onSelectGraphicDrawingQuality;
    Action<float> onSelectGraphicBrightness;

private:
    VELK_REFLECT(UIOptionGraphic);

    std::vector<DrawingQualityUI> m_DrawingQualityUIs;
    Handle<Slider> m_Brightness;
};

/// The virtual stick's and the free camera's choices.
class UIOptionBattle : public UIOptionBase {
public:
    struct VirtualStickCtrlUI {
        bool Enabled = false;
        Handle<UISelectableButton> button;
    };
    struct FreeCtrlCameraUI {
        bool Enabled = false;
        Handle<UISelectableButton> button;
    };

    Types Type() const override { return Types::Battle; }
    /// Each button reports its choice; then the stick shows "not enabled".
    void Setup(const OptionData& data) override;
    /// The buttons of that choice alone show selected.
    void SelectVirtualStickCtrl(bool enabled);

    Action<bool> onSelectBattleVirtualStickCtrl;
    Action<bool> onSelectBattleFreeCtrlCamera;

private:
    VELK_REFLECT(UIOptionBattle);

    std::vector<VirtualStickCtrlUI> m_VirtualStickCtrlUIs;
    std::vector<FreeCtrlCameraUI> m_FreeCtrlCameraUIs;
};

/// A settings window of panels behind tabs, one panel for each category.
class UIOption : public UIWindowBase {
public:
    void Setup(const OptionData& data);
    /// Shows that category's panel alone and selects its tab; nothing when it shows already, unless forced.
    void SelectTab(UIOptionBase::Types type, bool force);
    void ChangeTab(UIOptionBase::Types type, bool force) { SelectTab(type, force); }
    void OnClickTabSound() { ChangeTab(UIOptionBase::Types::Sound, false); }
    void OnClickTabGraphic() { ChangeTab(UIOptionBase::Types::Graphic, false); }
    void OnClickTabBattle() { ChangeTab(UIOptionBase::Types::Battle, false); }
    void OnClickTabNotification() { ChangeTab(UIOptionBase::Types::Notification, false); }
    void OnClickTabSystem() { ChangeTab(UIOptionBase::Types::System, false); }
    void OnClickClose() {}
    /// The panel at that category's place; none past the end.
    Handle<UIOptionBase> GetUIOption(UIOptionBase::Types type) const;
    UIOptionBase::Types OptionType() const { return m_OptionType; }
    const Handle<RectTransform>& GetRectTransform();

    /// When the window starts.
    Action<> onStartUI;

private:
    VELK_REFLECT(UIOption);
    void WhenStarted() override { onStartUI.Invoke(); }

    Handle<UITabGroupController> m_TabGroup;
    std::vector<Handle<UIOptionBase>> m_UIOptions;
    UIOptionBase::Types m_OptionType = UIOptionBase::Types::Sound;
    Handle<RectTransform> m_CachedRectTransform;
};

/// Ties a settings window's panels to a settings record: loads it, shows it, and applies and stores what is chosen.
class OptionController final : public Object {
public:
    OptionController() : m_OptionData(OptionData::LoadOptionData()) {}

    void SetUI(const Handle<UIOption>& ui);
    /// Undoes what SetUI subscribed.
    void ReleaseUI();
    /// The battle tab during the prologue, else the graphics tab.
    void SetDefaultCurrentTab();
    void Save() const { OptionData::SaveOptionData(m_OptionData); }
    void InitializeBattleSetting();
    /// Shows the choice; the record keeps its own.
    void OnSelectBattleVirtualStickCtrl(bool enabled);
    void InitializeGraphicSetting();
    void OnSelectGraphicDrawingQuality(VelkQuality quality);
    void OnSelectGraphicBrightness(float value);

    const OptionData& Data() const { return m_OptionData; }

private:
    template <class T>
    Handle<T> Panel(UIOptionBase::Types type) const;

    OptionData m_OptionData;
    Handle<UIOption> m_UI;
    Handle<UIOptionSound> m_UISound;
    Handle<UIOptionGraphic> m_UIGraphic;
    Handle<UIOptionBattle> m_UIBattle;
    Handle<UIOptionNotification> m_UINotification;
    Handle<UIOptionSystem> m_UISystem;
};

} // namespace Velk
