#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class ClientLogReporter;
class ServerTime;
class TutorialController;
class UITutorial;

class GameManager : public Singleton<GameManager> {
public:
    static void Reboot(bool isRemoveCache = false);
    static void BackToTitle();
    static void AccountResetWithConfirm();

    bool IsAuthenticated() const;
    bool IsTutorialExecute() const;
    Handle<ClientLogReporter> GetClientLogReporter() const;
    Ptr<ServerTime> GetServerTime() const;
    Ptr<TutorialController> TutorialCtrl() const;
    /// None unless one is running.
    Handle<UITutorial> InGameTutorial() const;
};

} // namespace Velk
