#pragma once

#include "engine/core/Action.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// An alert as the network layer asks for one.
struct NetworkAlert {
    std::string title;
    std::string message;
    /// Empty for the default label.
    std::string buttonText;
    /// Without one, the button acts as cancel.
    Action<> onButton;
    bool hasCancelButton = false;
    Action<> onCancel;
    bool backToTitleOnCancel = false;
};

/// What the network layer asks of the application around it, which names the shell that it answers through when its
/// library loads (SetDefault); tests replace it to stand in for the player and the screens.
class NetworkShell : public Object {
public:
    /// The shell that Replace gave since the process was reset, or else a new one of the default; throws if there is
    /// neither.
    static Ptr<NetworkShell> Current();
    /// Lasts until the process is reset.
    static void Replace(Ptr<NetworkShell> shell);
    /// Makes the shell of every process from now on, across resets.
    static void SetDefault(Ptr<NetworkShell> (*make)());

    virtual void ShowAlert(const NetworkAlert& alert) = 0;
    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;
    /// Ends a running in-game tutorial, then tells the scenes.
    virtual void AnnounceError(const Ptr<Object>& apiError) = 0;

    virtual void BackToTitle() = 0;
    virtual void RebootRemovingCache() = 0;
    virtual void AccountResetWithConfirm() = 0;
    virtual void OpenStorePageAndQuit() = 0;

    virtual void SetServerTime(DateTime time) = 0;
    /// Empty until it is known.
    virtual std::string AssetBundleLatestHash() const = 0;
    virtual bool IsMultiplay() const = 0;
};

} // namespace Velk
