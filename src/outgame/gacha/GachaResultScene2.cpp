/*
 * Shows the results of a draw and lets the player draw again from the same screen. StartImpl fills
 * the view model and picks the layout; once the fade from white ends, PlayAnimation publishes the
 * items, and the binder starts the animations when it is given a list that is not empty. A redraw
 * goes through the confirmation, the request and TakeResult, then changes to a new instance of
 * this scene. m_CloseLock marks that the scene is leaving: once it is set, closing again, opening
 * a confirmation and starting the animation are ignored.
 */
#include "outgame/gacha/GachaResultScene2.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/characters/UserCharacterModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/shops/GachaResultModel.h"
#include "engine/core/Clock.h"
#include "net/endpoints/items/GachaApis.h"
#include "outgame/gacha/GachaConfirmScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

#include <charconv>

namespace Velk {
namespace {

/// What a drawn character's thumbnail says under it.
constexpr const char* ADDITIONAL_TEXT = "-";

/// A drawn item of another kind than a character, which the answer names by its master's id: none when the id is no
/// number.
Ptr<GeneralItemModel> OtherDrawnItem(const UserGeneralItemModel& drawn) {
    if (drawn.Type == GeneralItemType::PlayableCharacter)
        return nullptr;
    const std::string_view text = drawn.Id;
    int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a positive number: "12a" stops early at the letter and is refused, as
    // are an empty id and "0".
    if (error != std::errc() || end != text.data() + text.size() || id <= 0)
        return nullptr;
    const auto item = Make<GeneralItemModel>();
    item->Type = drawn.Type;
    item->Id = id;
    // A count of 0 or less shows as 1.
    item->Count = std::max(drawn.Count, 1);
    return item;
}

} // namespace

VELK_REGISTER(GachaResultScene2Parameter) {}
VELK_REGISTER(GachaResultViewModel) {}
VELK_REGISTER(GachaResultAnimation) {
    VELK_FIELDS(m_AnimationName, m_Interval, m_Animations);
}
VELK_REGISTER(GachaResultAnimationBinder) {}
VELK_REGISTER(GachaResultScene2) {
    VELK_SCENE_EVENT(UIScene<>::UI_WINDOW_CLOSE, OnWindowClose);
}

void GachaResultViewModel::Setup(const Ptr<GachaHandle>& handle, const IGachaLotResponse& result) {
    // Cleared first, so a repeated Setup replaces the thumbnails instead of adding to them. With
    // no result the list stays empty, but the retry flag and the cost are still set.
    m_Items.Clear();
    const Ptr<GachaResultModel> drawn = result.GetGachaResult();
    if (drawn)
        for (const Ptr<GachaResultItemModel>& item : drawn->GachaResultItems) {
            const Ptr<UserGeneralItemModel> content = item ? item->UserGeneralItem : nullptr;
            const auto thumbnail = Make<ThumbnailViewModel>();
            // The character is tried first. A drawn character that cannot be found also gets
            // nothing from OtherDrawnItem, so it ends in the warning and is left out.
            if (const Ptr<UserCharacterModel> character = content ? content->GetUserCharacter() : nullptr) {
                thumbnail->Setup(character, ADDITIONAL_TEXT, !item->IsAlreadyOwned);
            } else if (const Ptr<GeneralItemModel> other = content ? OtherDrawnItem(*content) : nullptr) {
                // Materials and the like come by their master's id, and show as that item with its count.
                thumbnail->Setup(other);
            } else {
                VELK_LOG_WARNING(VelkLog::UI(), "A drawn item that is no character of the player's is not shown");
                continue;
            }
            m_Items.Add(thumbnail);
        }
    m_CanRetry.Set(result.GetCanRetry());
    m_Cost.Get()->Setup(handle);
}

void GachaResultViewModel::PlayAnimation(const IGachaLotResponse& result) {
    const Ptr<GachaResultModel> drawn = result.GetGachaResult();
    m_Models.Set(drawn ? Items(drawn->GachaResultItems.begin(), drawn->GachaResultItems.end()) : Items());
}

void GachaResultAnimation::Play(const GachaResultViewModel::Items& /*items*/) {
    m_Playing = StartRoutine(Appear());
}

// Starts the animations one after another, an interval apart. An empty slot still takes its
// interval, which keeps the later ones on their beat, and one more interval follows the last.
Routine GachaResultAnimation::Appear() {
    for (const Handle<SimpleAnimationController>& animation : m_Animations) {
        if (animation)
            animation->Play(m_AnimationName);
        co_await WaitInterval();
    }
    co_await WaitInterval();
}

// Waits whole frames, so it can overrun: an interval of 0.1 at 0.04 a frame takes three frames,
// 0.12. The excess is not taken off the next wait. An interval of 0 or less does not wait at all,
// so the animations start together.
Routine GachaResultAnimation::WaitInterval() {
    if (m_Interval <= 0)
        co_return;
    float left = m_Interval;
    while (left > 0) {
        co_await NextFrame();
        left -= Clock::DeltaTime();
    }
}

void GachaResultAnimationBinder::OnValueChanged(const GachaResultViewModel::Items& items) {
    if (items.empty())
        return;
    if (const Handle<GachaResultAnimation> animation = GetComponent<GachaResultAnimation>())
        animation->Play(items);
}

void GachaResultScene2::StartImpl() {
    const Ptr<Parameter> param = Param();
    m_ViewModel = Manage(Make<GachaResultViewModel>());
    m_ViewModel->Setup(param->GachaHandle, *param->Result);
    m_ViewModel->OnRetry.Add(this, [this] { ConfirmLotGacha(Param()->GachaHandle); });
    const auto& items = param->Result->GetGachaResultItems();
    // The choice goes by the number of items in the answer, not by the handle's lot count; any
    // number but one, even none, takes the ten layout.
    UI()->Load(items.size() == 1 ? LAYOUT_ONE : LAYOUT_TEN, false, DEFAULT_UI_PRIORITY)->SetViewModel(m_ViewModel);
}

void GachaResultScene2::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    GachaLot::FadeIn({this, [this] {
                          // The player may have begun to close during the fade, and then the
                          // animation must not start.
                          if (!m_CloseLock)
                              m_ViewModel->PlayAnimation(*Param()->Result);
                      }});
}

// An inactive scene, for example, leaves the key unhandled. An active one reports it as handled
// even when it is already closing.
bool GachaResultScene2::Escape() {
    if (!IsActive())
        return false;
    Close();
    return true;
}

bool GachaResultScene2::OnWindowClose() {
    Close();
    return true;
}

void GachaResultScene2::Close() {
    if (m_CloseLock)
        return;
    // Set before the fade, since the fade may call back at once, and so that a second call returns
    // above instead of completing twice.
    m_CloseLock = Manage(HandleInputLock());
    GachaLot::FadeToWhite({this, [this] { Complete(); }});
}

namespace GachaLot {

Ptr<GachaResultScene2Parameter> TakeResult(const Ptr<GachaHandle>& handle, const Ptr<IGachaLotResponse>& response,
                                           const Action<>& retry) {
    // The token is left as it was here, so the retry sends the same one; only an answered draw
    // reaches RefreshToken below.
    if (!response) {
        OfferRetry(retry);
        return nullptr;
    }
    Remember(*handle, response);
    handle->RefreshToken();
    const auto result = Make<GachaResultScene2Parameter>();
    result->GachaHandle = handle;
    result->Result = response;
    return result;
}

} // namespace GachaLot

void GachaResultScene2::ConfirmLotGacha(const Ptr<GachaHandle>& handle) {
    if (!handle || m_CloseLock)
        return;
    // The callback belongs to this scene, so the request runs here and not in the confirmation,
    // which completes right after OK.
    Push<GachaConfirmScene>(
        Value(GachaLot::ConfirmParam(handle, {this, [this, handle] { StartRoutine(LotGacha(handle)); }})));
}

// The handle is taken by value so that the routine keeps it alive while it waits for the answer.
Routine GachaResultScene2::LotGacha(Ptr<GachaHandle> handle) {
    // A tutorial's draw is not repeated here.
    if (GameManager::IsValid() && GameManager::I()->IsTutorialMapEvent())
        co_return;
    const auto answer = Request(GachaLot::CreateApi(*handle));
    co_await answer;
    // A failed request is passed on as null, so it gets the same retry offer as an empty answer.
    // Yes starts this routine afresh.
    const Ptr<Parameter> next = GachaLot::TakeResult(handle, !answer->Failed() ? answer->GetValue() : nullptr,
                                                     {this, [this, handle] { StartRoutine(LotGacha(handle)); }});
    if (!next)
        co_return;
    // Locked only once there is a result to show; after a failure the scene stays usable. The
    // change waits for full white, from which the new scene fades in.
    m_CloseLock = Manage(HandleInputLock());
    GachaLot::FadeToWhite({this, [this, next] { Change<GachaResultScene2>(Value(next)); }});
}

} // namespace Velk
