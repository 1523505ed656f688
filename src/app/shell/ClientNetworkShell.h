#pragma once

#include "net/session/NetworkShell.h"

namespace Velk {

/// The network layer's shell in the client: each call goes on to the manager that it belongs to, if that exists.
class ClientNetworkShell final : public NetworkShell {
public:
    void ShowAlert(const NetworkAlert& alert) override;
    void LockInput() override;
    void UnlockInput() override;
    void AnnounceError(const Ptr<Object>& apiError) override;

    void BackToTitle() override;
    void RebootRemovingCache() override;
    void AccountResetWithConfirm() override;
    void OpenStorePageAndQuit() override;

    void SetServerTime(DateTime time) override;
    std::string AssetBundleLatestHash() const override;
    bool IsMultiplay() const override;
};

} // namespace Velk
