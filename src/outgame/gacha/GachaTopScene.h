#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/gacha/GachaTopViewModels.h"

namespace Velk {

class GachaMainSceneLotParam;
struct IGachaInfoResponse;
struct IGachaLotResponse;
struct GachaShowcaseItemModel;

/// The gacha top: the gachas on offer, the shown one's showcase and its single and ten-draw buttons, over the home
/// town, whose characters and main camera it switches off while it is open. A draw is confirmed first and its result
/// shown on a screen of its own; coming back from that fetches the list again.
class GachaTopScene : public UIScene<> {
public:
    static constexpr const char* LAYOUT = "New/Gacha/UIGachaTop";
    static constexpr int32_t LAYOUT_PRIORITY = 50;

    /// It stays in view under its popups and results, but not under a draw's presentation.
    bool HideUIOnPause() const override { return m_IsUnderPresentation; }

    const Ptr<GachaTopViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<GachaSet>& CurrentSet() const { return m_GachaSet->GetValue(); }

    /// Asks whether to draw with the handle, then draws.
    void ConfirmLotGacha(const Ptr<GachaHandle>& handle);

    /// Switches the home town's characters and main camera on or off; the top keeps them off while it shows.
    static void SetHomeVisible(bool visible);

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(GachaTopScene);

    /// A failed request leaves the set shown as it was, and m_Fetched false.
    Routine FetchGacha();
    void UpdateGachaSet(const IGachaInfoResponse& response);
    void OpenTicketList();
    void OpenCharacterDetail(const Ptr<GachaShowcaseItemModel>& item);
    Routine LotGacha(Ptr<GachaHandle> handle);
    /// During a tutorial map event the list and the draw are the tutorial's, sent without fields.
    static bool IsTutorialDraw();
    /// Sends the handle's draw, or the tutorial's, into m_LotResponse; none when it failed.
    Routine SendLot(Ptr<GachaHandle> handle);
    Routine LotNormalGacha(Ptr<GachaHandle> handle);
    Routine LotTutorialGacha();
    /// The presentation's result stage hands back: the list is fetched again as the top comes back.
    bool OnReload();
    /// Lets the event go on to the screen that opens the presentation.
    bool OnPresentation();
    bool OnHome();
    /// The presentation asks for the same draw again, and is given its answer.
    bool OnLotFromPresentation(const Value& value);
    Routine LotForPresentation(Ptr<GachaHandle> handle, Ptr<GachaMainSceneLotParam> lot);

    Ptr<GachaTopViewModel::GachaSetProvider> m_GachaSet = Make<GachaTopViewModel::GachaSetProvider>();
    Ptr<GachaTopViewModel> m_ViewModel;
    bool m_Fetched = false;
    Ptr<IGachaLotResponse> m_LotResponse;
    bool m_IsReloadRequested = false;
    bool m_IsUnderPresentation = false;
};

/// What the ticket list is opened with.
class GachaTicketListSceneParam final : public Object {
public:
    Action<> OnClose;

private:
    VELK_REFLECT(GachaTicketListSceneParam);
};

/// The gacha tickets that the player holds and that have not expired, ability-change tickets aside.
class GachaTicketListScene : public UIScene<GachaTicketListSceneParam> {
public:
    using SceneParam = GachaTicketListSceneParam;
    static constexpr const char* LAYOUT = "New/Gacha/DialogBase_W1204_H640_GachaTicket";
    /// The ability change's own ticket, which its own screens list.
    static constexpr int32_t ABILITY_GACHA_TICKET = 1001;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

protected:
    void StartImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(GachaTicketListScene);
};

} // namespace Velk
