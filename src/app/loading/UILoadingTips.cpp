/*
 * Runs the loading tips as a small state machine that leaves Init on a show, waits for pictures,
 * turns pages while Running and returns by way of Close. Show starts two routines side by side:
 * one loads the default tips, turns the canvas on and plays the transition, the other asks the
 * server for more tips. Hide gathers its callbacks for a single closing routine, which waits for
 * the show to finish. The tip list and the page counter outlive Clear, so the next show carries on
 * in the same rotation.
 */
#include "app/loading/UILoadingTips.h"

#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "app/utility/math/MathUtility.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/MenuRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "net/endpoints/BootApis.h"
#include "net/session/NetworkManager.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {
namespace {

/// However soon it is hidden, a show that was asked for stays this long.
constexpr double SHOW_REQUEST_KEEP_SECONDS = 1.0;
// About 3.4e38 seconds, a time the clock does not reach, so the test in UpdateStep stays false
// until ShowNextContent sets a real one.
constexpr double NO_CHANGE = std::numeric_limits<float>::max();

void SetMainCameraEnabled(bool enabled) {
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(enabled);
}

std::vector<Ptr<TipModel>> DefaultTipRecords() {
    const auto& tips = Database::I().DefaultTips();
    std::vector<Ptr<TipModel>> records(tips.begin(), tips.end());
    // PrepareTips reads each record without a null check, so the null ones must go first.
    std::erase(records, nullptr);
    return records;
}

} // namespace

VELK_REGISTER(UILoadingTips) {
    VELK_FIELDS(m_Canvas, m_Title, m_Message, m_Image, m_TransitionAnimationCtrl, m_ShowDuration);
}

// Follows the canvas and not the state: while the default pictures still load, the state has
// already left Init but this is false.
bool UILoadingTips::IsShowing() const {
    return m_Canvas && m_Canvas->IsEnabled();
}

void UILoadingTips::Show(Action<> completeTransition) {
    if (m_State != State::Init) {
        completeTransition();
        return;
    }
    m_State = State::WaitDefaultTipsImageRequest;
    m_HideableTime = Clock::UnscaledTime() + SHOW_REQUEST_KEEP_SECONDS;
    // No handle is kept for this routine, so Clear does not stop it: an answer that comes after
    // the tips are gone still updates the list for the next show.
    StartRoutine(RequestServerTips());
    m_ShowRoutine = StartRoutine(ShowRoutine(std::move(completeTransition)));
}

Routine UILoadingTips::ShowRoutine(Action<> completeTransition) {
    co_await PrepareTips(DefaultTipRecords(), {this, &UILoadingTips::AddDefaultTips});
    if (m_TransitionAnimationCtrl)
        co_await m_TransitionAnimationCtrl->PlayShow();
    SetMainCameraEnabled(false);
    if (UIManager::IsValid())
        UIManager::I()->Fade()->Immediate(UIFade::FadeOutColor);
    // Counted from the end of the transition: a show that ends at 12.0 lets the tips go from 12.5
    // on.
    m_HideableTime = Clock::UnscaledTime() + MinimumKeepTime;
    SetRunning();
    completeTransition();
}

void UILoadingTips::AddDefaultTips(std::vector<Ptr<TipsData>> tips) {
    MathUtility::Shuffle(tips);
    AppendNewTips(std::move(tips));
    m_Canvas->SetEnabled(true);
    ShowNextContent();
}

Routine UILoadingTips::RequestServerTips() {
    if (!NetworkManager::IsValid())
        co_return;
    const auto answer = NetworkManager::I()->Request(Make<TipListApi>(), true);
    co_await answer;
    if (answer->Succeeded() && answer->GetValue()) {
        const auto& tips = answer->GetValue()->Tips;
        std::vector<Ptr<TipModel>> records(tips.begin(), tips.end());
        std::erase(records, nullptr);
        co_await PrepareTips(std::move(records), {this, &UILoadingTips::ReplaceUnshownTips});
    }
}

void UILoadingTips::ReplaceUnshownTips(std::vector<Ptr<TipsData>> tips) {
    // The page counter is left alone. If three of five tips were shown in order, it stands at 3;
    // the two others go, and the first new server tip lands at index 3 and comes next. If none is
    // new, 3 is past the end and ShowNextContent starts again at 0.
    std::erase_if(m_TipsData, [](const Ptr<TipsData>& tip) { return !tip->IsShown; });
    AppendNewTips(std::move(tips));
}

void UILoadingTips::AppendNewTips(std::vector<Ptr<TipsData>> tips) {
    // The rotation is kept from show to show, and each show prepares the same tips again: one that the rotation holds
    // already stays where it is, so that the list and its pictures do not grow with every loading.
    const auto isListed = [this](const Ptr<TipsData>& tip) {
        return std::ranges::any_of(m_TipsData, [&](const Ptr<TipsData>& listed) {
            return listed->Title == tip->Title && listed->Message == tip->Message;
        });
    };
    // Each accepted tip is listed before the next one is tested, so a pair of title and message
    // that is repeated among the new tips is taken once.
    for (Ptr<TipsData>& tip : tips) {
        if (!isListed(tip))
            m_TipsData.push_back(std::move(tip));
    }
}

// The records are taken by value because the routine goes on across frames, when a reference to
// the caller's list could dangle.
Routine UILoadingTips::PrepareTips(std::vector<Ptr<TipModel>> records, Action<std::vector<Ptr<TipsData>>> ready) {
    std::vector<Ptr<TipsData>> tips;
    for (const Ptr<TipModel>& record : records) {
        const auto tip = tips.emplace_back(Make<TipsData>());
        tip->Title = record->Title;
        tip->Message = record->Text;
        if (record->Image.empty()) {
            // Counts as finished so that it cannot hold up the wait below; having no picture, the
            // tip is then dropped by the erase.
            tip->IsSetupComp = true;
            continue;
        }
        // A picture that fails to load drops its tip, and troubles nobody.
        ResourceManager::I()
            ->Load<Texture>(AssetPath::Tips::NameData(record->Image), false,
                            [](const Ptr<ResourceManager::Holder>&, const Error&) {})
            ->AddCompleted([tip](const Ptr<Texture>& texture, const Error&) {
                tip->Texture = texture;
                tip->IsSetupComp = true;
            });
    }
    while (!std::ranges::all_of(tips, [](const Ptr<TipsData>& tip) { return tip->IsSetupComp; }))
        co_await NextFrame();
    std::erase_if(tips, [](const Ptr<TipsData>& tip) { return !tip->Texture; });
    ready(std::move(tips));
}

void UILoadingTips::ShowNextContent() {
    if (m_TipsData.empty())
        return;
    if (m_State != State::Close)
        m_State = State::WaitShowNext;
    // ReplaceUnshownTips may have shortened the list since the counter was set.
    if (m_PageCounter >= static_cast<int>(m_TipsData.size()))
        m_PageCounter = 0;
    m_CurrentShowData = m_TipsData[m_PageCounter];
    // The counter already points at the following tip: with three tips, showing index 2 takes it
    // to 3 and so back to 0.
    if (++m_PageCounter == static_cast<int>(m_TipsData.size()))
        m_PageCounter = 0;
    m_Title->SetText(m_CurrentShowData->Title);
    m_Message->SetText(m_CurrentShowData->Message);
    m_Image->SetTexture(m_CurrentShowData->Texture);
    m_Image->SetEnabled(true);
    m_CurrentShowData->IsShown = true;
    SetRunning();
    // With the default of five seconds, a tip set at 20.0 gives way at the first update after
    // 25.0.
    m_NextChangeTime = Clock::Time() + m_ShowDuration;
}

void UILoadingTips::SetRunning() {
    // A hide that was asked for during the show keeps its state.
    if (m_State != State::Close)
        m_State = State::Running;
}

void UILoadingTips::UpdateStep() {
    if (m_State == State::Running && Clock::Time() > m_NextChangeTime)
        ShowNextContent();
}

void UILoadingTips::Hide(Action<> comp) {
    if (m_State == State::Init) {
        comp();
        return;
    }
    // Repeated calls only add their callback here; all of them run when the one hide routine
    // finishes.
    m_OnHidden.Add(std::move(comp));
    if (!m_HideRoutine.IsRunning())
        m_HideRoutine = StartRoutine(HideRoutine());
}

Routine UILoadingTips::HideRoutine() {
    m_State = State::Close;
    // The show switches the camera off at its very end, so only then can it be switched on for good.
    co_await WaitWhile([this] { return m_ShowRoutine.IsRunning(); });
    SetMainCameraEnabled(true);
    co_await WaitUntil([this] { return Clock::UnscaledTime() >= m_HideableTime; });
    if (m_TransitionAnimationCtrl)
        co_await m_TransitionAnimationCtrl->PlayHide();
    // Emptied before the call, so that the next hide does not run these callbacks again. The state
    // is still Close while they run.
    std::exchange(m_OnHidden, {})();
    // Clear stops the very routine that calls it, so it has to stay the last step.
    Clear();
}

void UILoadingTips::Clear() {
    m_ShowRoutine.Stop();
    m_HideRoutine.Stop();
    m_State = State::Init;
    m_NextChangeTime = NO_CHANGE;
    m_CurrentShowData = nullptr;
    if (m_Canvas)
        m_Canvas->SetEnabled(false);
}

} // namespace Velk
