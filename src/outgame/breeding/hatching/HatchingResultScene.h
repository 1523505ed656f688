#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/RecordsFwd.h"

namespace Velk {

class HatchingResult;
class HatchingResultViewModel;
class MountMonsterInfo;
struct MountMonsterBornResultModel;

class HatchingResultSceneParam final : public Object {
public:
    std::vector<Ptr<MountMonsterBornResultModel>> bornResultModels;
    /// Run once the screen is gone.
    Action<> OnComplete;
};

/// Every monster that the hatching gave, a row each: its detail pages through all of them, it may be renamed, and
/// the sell screen sells some at once.
class HatchingResultScene : public UIScene<HatchingResultSceneParam>, public IRequireSharedSceneUI {
public:
    using SceneParam = HatchingResultSceneParam;
    static constexpr const char* LAYOUT = "New/Farm/Hatching/UIHatchingResultContinuous_New";
    static constexpr int LAYOUT_PRIORITY = 50;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return m_IsHideUIOnPause; }

    const Ptr<HatchingResultViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<HatchingResult>& Result() const { return m_Result; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(HatchingResultScene);

    bool OnDetailMonster(const Value& param);
    bool OnUpdateNickName();
    bool OnExitResult();
    void OnClickChangeNickName(const Ptr<UserMountMonsterModel>& monster);
    void OnClickDetail(const Ptr<MountMonsterInfo>& info);
    void OnClickSell();

    Ptr<HatchingResult> m_Result;
    Ptr<HatchingResultViewModel> m_ViewModel;
    bool m_IsHideUIOnPause = false;
};

} // namespace Velk
