/*
 * Passes what the network layer asks for on to the client's managers and to GameManager's static
 * calls. A factory for this shell is registered during static initialization, so the network code
 * can work with the base class alone. The calls that go straight to a manager instance test for it
 * first, as they may come while that manager does not exist; the others leave such tests to the
 * functions they call.
 */
#include "app/shell/ClientNetworkShell.h"

#include "app/shell/GameManager.h"
#include "app/systemui/Alert.h"
#include "app/systemui/UIManager.h"
#include "assets/resources/ResourceManager.h"
#include "engine/scene/World.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/flow/InGameManager.h"
#include "net/session/ServerTime.h"
#include "outgame/tutorial/UITutorial.h"
#include "platform/native/NativeUtil.h"

namespace Velk {
namespace {

// The comma expression turns a call made for its side effect into an initializer; the constant's
// own value says nothing.
const bool byDefault =
    (NetworkShell::SetDefault([]() -> Ptr<NetworkShell> { return Make<ClientNetworkShell>(); }), true);

} // namespace

void ClientNetworkShell::ShowAlert(const NetworkAlert& alert) {
    Alert::Show(alert.title, alert.message, alert.buttonText, alert.onButton, alert.hasCancelButton, alert.onCancel,
                alert.backToTitleOnCancel);
}

void ClientNetworkShell::LockInput() {
    if (UIManager::IsValid()) {
        UIManager::I()->Lock();
    }
}

void ClientNetworkShell::UnlockInput() {
    if (UIManager::IsValid()) {
        UIManager::I()->Unlock();
    }
}

// A running tutorial is forced to its end before the scenes hear of the error, so the handlers of
// NETWORK_ERROR run after ForceFinish.
void ClientNetworkShell::AnnounceError(const Ptr<Object>& apiError) {
    if (GameManager::IsValid() && GameManager::I()->InGameTutorial()) {
        GameManager::I()->InGameTutorial()->ForceFinish();
    }
    if (const auto scenes = SceneManagement::GameSceneManagerBase::I()) {
        scenes->Dispatch("NETWORK_ERROR", apiError);
    }
}

void ClientNetworkShell::BackToTitle() {
    GameManager::BackToTitle();
}

void ClientNetworkShell::RebootRemovingCache() {
    GameManager::Reboot(true);
}

void ClientNetworkShell::AccountResetWithConfirm() {
    GameManager::AccountResetWithConfirm();
}

void ClientNetworkShell::OpenStorePageAndQuit() {
    NativeUtil::LaunchMyselfMarket();
    World::RequestQuit();
}

void ClientNetworkShell::SetServerTime(DateTime time) {
    if (GameManager::IsValid()) {
        GameManager::I()->GetServerTime()->Set(time);
    }
}

std::string ClientNetworkShell::AssetBundleLatestHash() const {
    return ResourceManager::IsValid() ? ResourceManager::I()->AssetBundleLatestHash() : "";
}

// Without an in-game manager the test stops at its first half and the answer is false.
bool ClientNetworkShell::IsMultiplay() const {
    return InGameManager::IsValid() && InGameModeExtensions::IsMulti(InGameManager::I()->Mode());
}

} // namespace Velk
