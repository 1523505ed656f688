/*
 * Shows a dialog once per save key. The key selects the dialog's asset name, the check stops early
 * if the key is already stored, and the finish callback stores it.
 */
#include "outgame/tutorial/ClientFirstTimeTutorial.h"

#include "app/scenes/AppGameSceneManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/popups/InGameTutorialDialogScene.h"

namespace Velk::ClientFirstTimeTutorial {

const char* DialogOf(SaveData::Key key) {
    using enum SaveData::Key;
    switch (key) {
    case TutorialUpgradeChara:
        return POWERUP_CHARACTER;
    case TutorialUpgradeWeapon:
        return POWERUP_WEAPON;
    case TutorialUpgradeAccessory:
        return POWERUP_ACCESSORY;
    case TutorialUpgradeOptionMonster:
        return POWERUP_OPTIONMONSTER;
    case TutorialOpenRuin:
        return OPEN_RUIN;
    case TutorialMountMonsterStatusBonus:
        return MOUNT_MONSTER_STATUS_BONUS;
    case TutorialPairing:
        return PAIRING;
    default:
        return nullptr;
    }
}

bool CheckTutorial(SaveData::Key key, Action<> onFinish) {
    const char* dialog = DialogOf(key);
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!dialog || !scenes || SaveData::ContainsDataKey(key))
        return false;
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = dialog;
    // The key is written and saved before the caller's callback runs, so a callback that checks
    // the same key again gets false. Until the dialog finishes nothing is stored, and a later
    // check can show it again.
    param->onFinish = [key, onFinish] {
        SaveData::SetInt(key, {}, 1);
        SaveData::Save();
        onFinish();
    };
    // The in-game scene is sent its own enum event, other top scenes the string event.
    if (scenes->PeekScene().Is<InGameScene>())
        scenes->Dispatch(InGameScene::Event::ShowInGameTutorialDialog, Value(param));
    else
        scenes->Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(param));
    return true;
}

} // namespace Velk::ClientFirstTimeTutorial
