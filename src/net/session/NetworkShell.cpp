#include "net/session/NetworkShell.h"

#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/World.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/flow/InGameManager.h"
#include "net/session/ServerTime.h"
#include "outgame/tutorial/UITutorial.h"
#include "platform/native/NativeUtil.h"

namespace Velk {
namespace {

Ptr<NetworkShell> current;
const ProcessReset reset([] { current.Reset(); });

} // namespace

Ptr<NetworkShell> NetworkShell::Current() {
    if (!current) {
        current = Make<NetworkShell>();
    }
    return current;
}

void NetworkShell::Replace(Ptr<NetworkShell> shell) {
    current = std::move(shell);
}

void NetworkShell::ShowAlert(const NetworkAlert& alert) {
    Alert::Show(alert.title, alert.message, alert.buttonText, alert.onButton, alert.hasCancelButton, alert.onCancel,
                alert.backToTitleOnCancel);
}

void NetworkShell::LockInput() {
    if (UIManager::IsValid()) {
        UIManager::I()->Lock();
    }
}

void NetworkShell::UnlockInput() {
    if (UIManager::IsValid()) {
        UIManager::I()->Unlock();
    }
}

void NetworkShell::AnnounceError(const Ptr<Object>& apiError) {
    if (GameManager::IsValid() && GameManager::I()->InGameTutorial()) {
        GameManager::I()->InGameTutorial()->ForceFinish();
    }
    if (const auto scenes = SceneManagement::GameSceneManagerBase::I()) {
        scenes->Dispatch("NETWORK_ERROR", apiError);
    }
}

void NetworkShell::BackToTitle() {
    GameManager::BackToTitle();
}

void NetworkShell::RebootRemovingCache() {
    GameManager::Reboot(true);
}

void NetworkShell::AccountResetWithConfirm() {
    GameManager::AccountResetWithConfirm();
}

void NetworkShell::OpenStorePageAndQuit() {
    NativeUtil::LaunchMyselfMarket();
    World::RequestQuit();
}

void NetworkShell::SetServerTime(DateTime time) {
    if (GameManager::IsValid()) {
        GameManager::I()->GetServerTime()->Set(time);
    }
}

std::string NetworkShell::AssetBundleLatestHash() const {
    return ResourceManager::IsValid() ? ResourceManager::I()->AssetBundleLatestHash() : "";
}

bool NetworkShell::IsMultiplay() const {
    return InGameManager::IsValid() && InGameModeExtensions::IsMulti(InGameManager::I()->Mode());
}

} // namespace Velk
