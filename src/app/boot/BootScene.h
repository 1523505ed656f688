#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class BillingManager;
class GameManager;
class ResourceManager;
struct BootTopResponse;

/// Says that the next boot skips the user's data and opens the title. It outlives the reboot.
struct BootTitle {
    static inline bool BootTitleFlag = false;
};

/// Makes the application managers on the scene manager's object, and says when they are ready.
class MinimumBoot : public Component {
public:
    bool Initialized() const { return m_Initialized; }
    const Handle<Velk::GameManager>& GameManager() const { return m_GameManager; }
    const Handle<Velk::NetworkManager>& NetworkManager() const { return m_NetworkManager; }
    const Handle<Velk::ResourceManager>& ResourceManager() const { return m_ResourceManager; }
    const Handle<Velk::BillingManager>& BillingManager() const { return m_BillingManager; }
    /// Those that end with the boot scene: not the billing manager.
    std::vector<Handle<Component>> GetManagedComponents() const;

private:
    VELK_REFLECT(MinimumBoot);
    void WhenStarted() override;
    void WhenDestroyed() override;
    Routine Boot();

    bool m_Initialized = false;
    Handle<Velk::GameManager> m_GameManager;
    Handle<Velk::NetworkManager> m_NetworkManager;
    Handle<Velk::ResourceManager> m_ResourceManager;
    Handle<Velk::BillingManager> m_BillingManager;
};

/// The first scene, which stays at the bottom of the stack: it brings the client from nothing to a state where
/// screens can run, then pushes the first real screen. It is the last to hear a reboot, the way to the empty scene
/// and a failed request.
class BootScene : public AppGameScene {
public:
    static constexpr const char* EventReboot = "BOOT_SCENE/REBOOT";
    /// Pixels, below which a drag is a tap, and the density at which the threshold scales from it.
    static constexpr int MIN_DRAG_THRESHOLD = 5;
    static constexpr float DRAG_THRESHOLD_DPI_FLOOR = 50;

    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    std::string GetRequiredEngineSceneName() const override;
    bool IsEnableEscape() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }
    static bool IsPc() { return false; }

    static int DragThresholdFor(float dpi);
    static void SetupDragThreshold();
    /// The registered user's data; `callback` runs at the end, or at once for a player without an account.
    Routine BootRequestCoroutine(Action<> callback);

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;

private:
    VELK_REFLECT(BootScene);

    bool Reboot();
    bool OnGotoEmpty(const Value& param);
    bool OnError(const Value& param);

    static void ChooseDefaultLanguage();
    Routine LoadTexts();
    Routine LoadSystemUI();
    Routine LoadMasterData(Ptr<BootTopResponse> answer);
    /// A master-data answer that cannot be read: the data-load failure dialog, and back to the title.
    void AlertUnreadableDataFolder();
    void AlertUnreadableMasterData(const Error& error);

    bool m_IsAlerted = false;
    bool m_IsMasterDataLoaded = false;
};

} // namespace Velk
