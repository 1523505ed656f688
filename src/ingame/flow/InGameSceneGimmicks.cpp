// The in-game scene's answers to the gimmicks' notices: the merge points of defeated mount monsters, with their HUD
// and success screen, and the release of a ruin.

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/entrances/RuinGimmickResult.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickInfo.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickResultScene.h"
#include "ingame/gimmicks/hud/UIMergeMountMonsterGimmick.h"

namespace Velk {
namespace {

constexpr const char* RELEASE_RUIN_LAYOUT = "New/InGameMain/UIUnlockRemains";
constexpr int RELEASE_RUIN_PRIORITY = 22;

} // namespace

// Loads the ruin's result layout, shows the ruin's name once its component is ready, then closes
// the layout and tells the sender it has finished.
bool InGameScene::OnShowReleaseRuinUI(const Value& param) {
    // A payload of another type is ignored but still claimed, unlike in OnSetInteractableUI, where
    // it is refused with false.
    if (!param.Is<Ptr<ReleaseRuinParameter>>())
        return true;
    const Ptr<ReleaseRuinParameter> notice = param.As<Ptr<ReleaseRuinParameter>>();
    const Ptr<UIInstance> instance = UI()->Load(RELEASE_RUIN_LAYOUT, false, RELEASE_RUIN_PRIORITY);
    // The callbacks hold the instance weakly, so they do not keep the layout alive by themselves,
    // while the notice is held strongly because its name and finish callback are needed later.
    instance->Setup<UIReleaseRuinGimmickResult>(
        {this, [this, notice, weak = Weak<UIInstance>(instance)](const Handle<UIReleaseRuinGimmickResult>& ui) {
             if (!ui)
                 return;
             ui->Show(notice->ruinName, {this, [this, notice, weak] {
                                             // The layout may already be gone by now, in which
                                             // case there is nothing to close. The sender's
                                             // callback runs either way, and after the close.
                                             if (const Ptr<UIInstance> shown = weak.Pin())
                                                 UI()->Close(shown);
                                             notice->onFinish.Invoke();
                                         }});
         }});
    return true;
}

bool InGameScene::ShowMergeButtonPop(const Value& param) {
    // The HUD may not exist and the payload may be of another type; both cases are ignored. Pops
    // are added with a full info object but removed by a bare int32_t, in HideMergeButtonPop.
    if (m_MergeMountMonster && param.Is<Ptr<MergeMountMonsterGimmickInfo>>())
        m_MergeMountMonster->AddPop(param.As<Ptr<MergeMountMonsterGimmickInfo>>());
    return true;
}

bool InGameScene::HideMergeButtonPop(const Value& param) {
    if (m_MergeMountMonster && param.Is<int32_t>())
        m_MergeMountMonster->RemovePop(param.As<int32_t>());
    return true;
}

bool InGameScene::ShowMergeChance() {
    if (m_MergeMountMonster)
        m_MergeMountMonster->ShowMergeChanceUI();
    return true;
}

bool InGameScene::ToggleVisibleMergeUI(const Value& param) {
    // Switches the merge UI as a whole, while ToggleVisibleMergeButtonPops below switches just the
    // button pops; each expects a bool.
    if (m_MergeMountMonster && param.Is<bool>())
        m_MergeMountMonster->SetMergeUIVisible(param.As<bool>());
    return true;
}

bool InGameScene::ToggleVisibleMergeButtonPops(const Value& param) {
    if (m_MergeMountMonster && param.Is<bool>())
        m_MergeMountMonster->SetMergeButtonPopVisible(param.As<bool>());
    return true;
}

bool InGameScene::ShowMergeSuccess(const Value& param) {
    using OnFinish = Action<Handle<SceneManagement::GameScene>>;
    // The payload is itself the callback, handed on to the HUD, so its type must match this Action
    // exactly or the event has no effect.
    if (m_MergeMountMonster && param.Is<OnFinish>())
        m_MergeMountMonster->ShowMergeSuccess(param.As<OnFinish>());
    return true;
}

bool InGameScene::ShowMergeResultUI(const Value& param) {
    // The type is checked on the event's value, but the value is pushed unopened, as the result
    // scene takes it as its own parameter.
    if (param.Is<Ptr<MergeMountMonsterGimmickResultScene::Parameter>>())
        Push<MergeMountMonsterGimmickResultScene>(param);
    return true;
}

} // namespace Velk
