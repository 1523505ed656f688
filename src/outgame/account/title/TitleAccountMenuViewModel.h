/*
 * Stands between the title account menu's layout and whoever drives it. State flows out through
 * bound properties, and each click event coming back is passed to the public action of the same
 * meaning, which the owner fills in. No login is carried out here, so what a click does depends
 * wholly on the assigned action.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/text/TextReplacers.h"

namespace Velk {

class TitleAccountMenuViewModel : public VelkViewModel {
public:
    void SetShowAccountLinking(bool isShown) { m_ShowAccountLinking.Set(isShown); }
    /// Shows the social and the desktop store's logins only where the platform can do them.
    void SetLoginsOffered(bool social, bool store) {
        m_ActiveFaceBook.Set(social);
        m_ActiveSteam.Set(store);
    }

    VELK_EVENT(ClickSiwa) { OnClickSiwa(); }
    VELK_EVENT(ClickSteam) { OnClickSteam(); }
    VELK_EVENT(ClickFacebook) { OnClickFacebook(); }
    VELK_EVENT(ClickCode) { OnClickCode(); }
    VELK_EVENT(ClickCacheClear) { OnClickCacheClear(); }
    VELK_EVENT(ClickBack) { OnClickBack(); }
    VELK_EVENT(ClickQuitGame) { OnClickQuitGame(); }
    VELK_EVENT(ClickAccountLinkCancel) { OnClickCancelAccountLink(); }

    Action<> OnClickSiwa;
    Action<> OnClickSteam;
    Action<> OnClickFacebook;
    Action<> OnClickCode;
    Action<> OnClickCacheClear;
    Action<> OnClickBack;
    Action<> OnClickQuitGame;
    Action<> OnClickCancelAccountLink;

private:
    Property<bool> m_ActiveSiwa{this, "ActiveSiwa"};
    // Starts true, as does the one below, so both logins show until SetLoginsOffered decides
    // otherwise.
    Property<bool> m_ActiveFaceBook{this, "ActiveFaceBook", true};
    Property<bool> m_ActiveSteam{this, "ActiveSteam", true};
    Property<bool> m_ActiveQuitGame{this, "ActiveQuitGame", PlatformUtility::IsStandaloneWin};
    Property<bool> m_ShowAccountLinking{this, "ShowAccountLinking"};
};

} // namespace Velk
