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

/// What the network layer asks of the application around it. These methods pass each call on to the manager that it
/// belongs to, if that exists; tests override them to stand in for the player and the screens.
class NetworkShell : public Object {
public:
    static Ptr<NetworkShell> Current();
    /// Lasts until the process is reset.
    static void Replace(Ptr<NetworkShell> shell);

    virtual void ShowAlert(const NetworkAlert& alert);
    virtual void LockInput();
    virtual void UnlockInput();
    /// Ends a running in-game tutorial, then tells the scenes.
    virtual void AnnounceError(const Ptr<Object>& apiError);

    virtual void BackToTitle();
    virtual void RebootRemovingCache();
    virtual void AccountResetWithConfirm();
    virtual void OpenStorePageAndQuit();

    virtual void SetServerTime(DateTime time);
    /// Empty until it is known.
    virtual std::string AssetBundleLatestHash() const;
    virtual bool IsMultiplay() const;
};

} // namespace Velk
