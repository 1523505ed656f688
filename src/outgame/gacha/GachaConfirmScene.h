#pragma once

#include "app/scenes/UIScene.h"
#include "engine/math/Color.h"
#include "net/endpoints/items/GachaApis.h"
#include "outgame/gacha/ConsumeOrbConfirmScene.h"
#include "outgame/gacha/Gacha.h"

namespace Velk {

/// What the draw confirmation is opened with: the handle to draw and what runs once the player confirms.
class GachaConfirmSceneParam final : public Object {
public:
    Ptr<Velk::GachaHandle> GachaHandle;
    Action<> OnOK;

    GachaCostType CostType() const { return GachaHandle->Model()->CostType; }
    int32_t Cost() const { return GachaHandle->Model()->Cost; }
    int32_t LotCount() const { return GachaHandle->Model()->LotCount; }
    /// A ticket cost spends tickets of those held, any other cost its amount in orbs.
    ConsumeOrbTicket ToConsumeOrbTicket() const;

private:
    VELK_REFLECT(GachaConfirmSceneParam);
};

/// The cost of a draw, and how many items it gives.
class GachaConfirmViewModel final : public ConsumeOrbTicketConfirmViewModel {
public:
    void Setup(const GachaConfirmSceneParam& param);

    int32_t Count() const { return m_Count.Get(); }

private:
    VELK_REFLECT(GachaConfirmViewModel);

    Property<int32_t> m_Count{this, "Count"};
};

/// Asks whether to draw. An orb draw that the orbs held do not cover offers the orb shop instead; a draw in paid
/// orbs or tickets is left for the server to refuse. It completes with nothing, however it closes.
class GachaConfirmScene : public UIScene<GachaConfirmSceneParam> {
public:
    using SceneParam = GachaConfirmSceneParam;
    static constexpr const char* LAYOUT = "New/Gacha/DialogBase_W920_H494_GachaConfirm";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<GachaConfirmViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;

private:
    VELK_REFLECT(GachaConfirmScene);

    void OnOK();

    Ptr<GachaConfirmViewModel> m_ViewModel;
};

class GachaResultScene2Parameter;

/// The parts of a draw that the screens which send one share.
namespace GachaLot {

/// How long the screen takes to fade to white before the results, and back.
constexpr float FADE_TIME = 0.5f;
constexpr Color FADE_COLOR{1, 1, 1, 1};

/// The draw request of the handle as its balance stands now, with the handle's token; no stamps.
Ptr<GachaLotApi> CreateApi(const GachaHandle& handle);
/// Offers to send the draw again after it failed or came back empty: Yes retries, with the same token.
void OfferRetry(const Action<>& retry);
/// What the confirmation of a draw of the handle opens with: OK calls back to send it.
Ptr<GachaConfirmSceneParam> ConfirmParam(const Ptr<GachaHandle>& handle, const Action<>& onOK);
/// The results of a draw as the server answered it, once the draw is remembered and the handle's token renewed. None
/// when the draw failed or came back empty: the player is then offered to send it again.
Ptr<GachaResultScene2Parameter> TakeResult(const Ptr<GachaHandle>& handle, const Ptr<IGachaLotResponse>& response,
                                           const Action<>& retry);
/// The full screen fades out to white, and calls back.
void FadeToWhite(const Action<>& onComplete);
/// The full screen fades in from whatever covers it, and calls back.
void FadeIn(const Action<>& onComplete);
/// Keeps the last draw that the server answered, for a presentation of it to be asked for later.
void Remember(const GachaHandle& handle, const Ptr<IGachaLotResponse>& response);
/// The last draw answered, as a presentation is opened with it; none before the first.
Ptr<Object> LastDraw();

} // namespace GachaLot

} // namespace Velk
