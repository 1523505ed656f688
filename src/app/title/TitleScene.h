#pragma once

#include "app/root/RootScene.h"
#include "app/scenes/AppGameSceneManager.h"

namespace Engine {
class Text;
}

namespace Velk {

struct BootRegisteredInfoResponse;
struct StartupSceneTitleSceneParam;
class StartupSequenceData;

/// The version label of the title's layout.
class UITitle : public Component {
public:
    void Setup(const std::string& version);

private:
    VELK_REFLECT(UITitle);

    Handle<Text> m_Version;
};

/// The title screen, over the sample stage with its music. Tapping through it has a new player give the country
/// and the consents and registers the account; a returning player's data is fetched again instead.
class TitleScene : public RootScene {
public:
    static constexpr const char* EventCacheClear = "CACHE_CLEAR";
    static constexpr const char* EventAccountReset = "ACCOUNT_RESET";
    static constexpr const char* QuitGame = "QUIT_GAME";
    static constexpr const char* EventClickMenu = "CLICK_TITLE_MENU";
    static constexpr const char* EventForward = "FORWARD";
    static constexpr int32_t TITLE_MUSIC = 48;

    std::string GetRequiredEngineSceneName() const override { return Scenes::TitlePath; }
    bool IsUIPadInputEnable() const override { return true; }
    bool IsEnableEscape() const override { return true; }

    /// None for a returning player.
    const Ptr<StartupSceneTitleSceneParam>& StartupSceneParam() const { return m_StartupSceneParam; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(TitleScene);

    bool OnForward();
    bool OnCacheClear();
    bool OnAccountReset();
    bool ClickMenu();
    bool OnClickQuit();
    // The dialogs of the consent sequence, pushed with the event's parameter over whatever is on top.
    /// The country list, or the tracking explanation: the parameter tells which.
    bool ShowSelectCountryDialogScene(const Value& parameter);
    bool ShowGlobalAgeConfirmDialogScene(const Value& parameter);
    bool ShowPrivacyPolicyConfirm(const Value& parameter);
    bool ShowTermsConfirm(const Value& parameter);
    bool ShowTerms(const Value& parameter);
    bool ShowAnalysisConfirmDialog(const Value& parameter);
    bool ShowForbiddenPlayingDialog();

    /// When the saved account could not be read, offers the transfer code before a new registration.
    void TellOfUnreadableAccount();
    Routine RecheckRefusedMinor();
    /// Registers the new player with the answers of the consent form.
    Routine InitializeAccount(Ptr<StartupSequenceData> data);
    /// Fetches a returning player's data again.
    Routine BootRequest(Action<> continuation);
    /// Takes in a returning player's data; gives the boot message.
    static std::string TakeRegisteredInfo(const BootRegisteredInfoResponse& response);
    void GoToStartup();

    Ptr<StartupSceneTitleSceneParam> m_StartupSceneParam;
    /// One tap-through at a time: a second one could register a second account.
    bool m_IsForwarding = false;
};

} // namespace Velk
