#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/settings/OptionData.h"

namespace Velk {

class OptionViewModel;
class PreDownloadList;

/// The settings screen: five tabs over one record, which it loads when it opens and writes back when it is left.
/// Volumes, brightness and the display settings act at once; a tab can be reset to its defaults, the game data
/// downloaded in one go, and the language changed, which returns to the title. The battle tab opens the key-config
/// pages of the keyboard and mouse and of the gamepad. The header's back arrow leaves it as Escape does, saving.
class OptionMainScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    VELK_MEMBER_ENUM(Event, ChangeLanguage = 0);
    static constexpr const char* LAYOUT = "New/Option/UIOption";
    static constexpr int LAYOUT_PRIORITY = 50;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    /// It opens from play's pause menu as well, where no home lies below.
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

private:
    VELK_REFLECT(OptionMainScene);

    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    bool Escape() override;
    bool OnClickBack();
    /// The key-config page, whose bindings and cursor speed the screen then saves with the rest.
    void OpenKeyConfig(bool isGamepad);
    bool ChangeLanguage(const Value& language);

    /// The record with the PC-input part that the screen opened with.
    OptionData WithPCInput(OptionData data) const;
    void OnInitialize(const OptionData& data, OptionData::Category category);
    void OnSubmit(const OptionData& data);
    void ApplyAndComplete(const OptionData& data);

    void OnClickCustomVirtualStick(const OptionData& data);
    void OnUpdateVirtualStick();
    void OnCompleteVirtualStick();

    static bool IsEnabledSubNotificationPolling();
    static void EnableSubNotificationPolling(bool isEnabled);
    void ShowSubNotificationConfirmDialog(const Ptr<OptionViewModel>& viewModel, const OptionData& data);

    void OnClickBatchDownload();
    void OnClickBatchDownloadExcludeVoice();
    /// Loads the list into its member the first time.
    void BatchDownload(Ptr<PreDownloadList> OptionMainScene::* list, const char* name);
    void ConfirmBatchDownload(const Ptr<PreDownloadList>& list);
    Routine DownloadRoutine(Ptr<PreDownloadList> list);

    Ptr<OptionViewModel> m_ViewModel;
    /// The record as the screen opened; a refused invitation setting goes back to it.
    OptionData m_OpenedData;
    OptionData::PCInput m_PCInputCache;
    Ptr<PreDownloadList> allAssetList;
    Ptr<PreDownloadList> excludeVoiceAssetList;
};

} // namespace Velk
