#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "framework/binding/binders/Binder.h"
#include "outgame/gacha/GachaTopViewModels.h"

namespace Velk {

class SimpleAnimationController;
class ThumbnailViewModel;
struct GachaResultItemModel;
struct IGachaLotResponse;

/// What a draw hands to its results: the handle drawn and the server's answer.
class GachaResultScene2Parameter final : public Object {
public:
    Ptr<Velk::GachaHandle> GachaHandle;
    Ptr<IGachaLotResponse> Result;

private:
    VELK_REFLECT(GachaResultScene2Parameter);
};

/// The drawn characters as thumbnails, new ones marked, and the button to draw the same handle again.
class GachaResultViewModel final : public VelkViewModel {
public:
    using Items = std::vector<Ptr<GachaResultItemModel>>;

    void Setup(const Ptr<GachaHandle>& handle, const IGachaLotResponse& result);
    /// Starts the appearance of the thumbnails.
    void PlayAnimation(const IGachaLotResponse& result);

    VELK_EVENT(Retry) { OnRetry(); }

    std::vector<Ptr<ThumbnailViewModel>> Thumbnails() const { return m_Items.ToArray(); }
    Items Models() const { return m_Models.Get(); }
    bool CanRetry() const { return m_CanRetry.Get(); }
    Ptr<GachaButtonViewModel> Cost() const { return m_Cost.Get(); }

    Action<> OnRetry;

private:
    VELK_REFLECT(GachaResultViewModel);

    DisposableCollection<ThumbnailViewModel> m_Items{this, "Items"};
    /// Empty until the appearance starts.
    Property<Items> m_Models{this, "Models"};
    Property<bool> m_CanRetry{this, "CanRetry"};
    Property<Ptr<GachaButtonViewModel>> m_Cost{this, "Cost", Make<GachaButtonViewModel>()};
};

/// Brings the result's thumbnails in one after another: the same clip on each slot's controller, `m_Interval`
/// seconds apart.
class GachaResultAnimation : public Component {
public:
    /// The items only start it.
    void Play(const GachaResultViewModel::Items& items);
    bool IsPlaying() const { return m_Playing.IsRunning(); }

private:
    VELK_REFLECT(GachaResultAnimation);

    Routine Appear();
    Routine WaitInterval();

    std::string m_AnimationName;
    float m_Interval = 0;
    std::vector<Handle<SimpleAnimationController>> m_Animations;
    RoutineHandle m_Playing;
};

/// Starts the GachaResultAnimation beside it when the drawn items are given.
class GachaResultAnimationBinder : public DataBinding::Binder<GachaResultViewModel::Items> {
protected:
    void OnValueChanged(const GachaResultViewModel::Items& items) override;

private:
    VELK_REFLECT(GachaResultAnimationBinder);
};

/// The results of a draw, faded in from white. Closing fades to white again and hands back to the gacha top, which
/// fetches its list anew; a retry that the server answers replaces this screen with the next results.
class GachaResultScene2 : public UIScene<GachaResultScene2Parameter> {
public:
    using Parameter = GachaResultScene2Parameter;
    static constexpr const char* LAYOUT_ONE = "New/Gacha/UIGachaResultOne";
    static constexpr const char* LAYOUT_TEN = "New/Gacha/UIGachaResultTen";

    bool HideUIOnPause() const override { return false; }
    const Ptr<GachaResultViewModel>& ViewModel() const { return m_ViewModel; }

    /// Asks whether to draw the same handle again, then draws.
    void ConfirmLotGacha(const Ptr<GachaHandle>& handle);

protected:
    void StartImpl() override;
    void OnCompleteCreateScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(GachaResultScene2);

    bool OnWindowClose();
    void Close();
    Routine LotGacha(Ptr<GachaHandle> handle);

    Ptr<GachaResultViewModel> m_ViewModel;
    Ptr<LockHandle> m_CloseLock;
};

} // namespace Velk
