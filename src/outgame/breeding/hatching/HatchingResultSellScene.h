/*
 * Offers the hatching's born monsters for sale as a list of tickable frames, shown by a scene that
 * opens directly on a HatchingResult rather than on a parameter class of its own. The view model
 * holds the frames and two flags that the layout binds by their quoted names, and its click events
 * only raise the public actions, so nothing is sold or closed unless something has subscribed to
 * them. The scene owns the view model, and the sale itself is the scene's step.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/breeding/hatching/HatchingResult.h"

namespace Velk {

/// The born monsters that may be sold, to tick one by one or all at once, and the sale of the ticked ones.
class HatchingResultSellViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<HatchingResult>& model);
    void UpdateFavorite();

    const DisposableCollection<HatchingResultFrameViewModel>& Frames() const { return m_MountMonsterList; }
    bool IsAllSelect() const { return m_IsAllSelect.Get(); }
    // Writes the bound property and nothing more; it doesn't touch the frames itself.
    void SetAllSelect(bool all) { m_IsAllSelect.Set(all); }
    bool EnableSell() const { return m_EnableSell.Get(); }

    Action<> OnClickSell;
    Action<> OnClickClose;

private:
    VELK_REFLECT(HatchingResultSellViewModel);
    VELK_EVENT(ClickSell) { OnClickSell(); }
    VELK_EVENT(ClickClose) { OnClickClose(); }

    void SelectAll(bool all);
    void CheckEnableSell();

    Ptr<HatchingResult> m_Model;
    DisposableCollection<HatchingResultFrameViewModel> m_MountMonsterList{this, "MountMonsterList"};
    Property<bool> m_IsAllSelect{this, "IsAllSelect"};
    Property<bool> m_EnableSell{this, "EnableSell"};
};

/// Sells some of the hatching's born monsters at once; favourites are never offered.
class HatchingResultSellScene : public UIScene<HatchingResult>, public IRequireSharedSceneUI {
public:
    VELK_MEMBER_ENUM(SceneEvent, ExitResult = 0);
    static constexpr const char* LAYOUT = "New/Farm/Hatching/UIHatchingResultSell";
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr int32_t SE_SOLD = 3010001;
    // The largest int32, 2147483647, so a count of ticked monsters checked against it never
    // reaches a limit.
    static constexpr int32_t NO_SELECT_LIMIT = std::numeric_limits<int32_t>::max();

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

    // Null until the scene has made its view model.
    const Ptr<HatchingResultSellViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;

private:
    VELK_REFLECT(HatchingResultSellScene);

    bool OnUpdateNickName();
    void Sell();

    Ptr<HatchingResultSellViewModel> m_ViewModel;
};

} // namespace Velk
