/*
 * Declares the scene and the state its parts share: the loader that holds the stage prefab, the
 * stage's controller and the two badge models. OnCreateSceneImpl fills them and OnCompleteCloseUI
 * takes the stage down again, so the controller is usable only between those two calls.
 */
#pragma once

#include "app/binding/SimpleModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "assets/resources/ResourceLoader.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

class MonsterDictionarySceneController;
class UICommonBlurBG;
struct BadgeModel;

/// The monster dictionary's top: the mount monsters and the option monsters, each with its "new" mark, over the
/// dictionary's own 3D stage, which the lists and details above it share.
class MonsterDictionaryTopScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* MAP_PREFAB_ASSET = "dictionaryscene";
    static constexpr const char* ResourcePath = "New/Dictionary/UIDictionarySelectMenu";

    // Names the same two shared pieces that StartImpl sets up, so the two places have to be
    // changed together.
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    // Null before the stage is built, after the scene has closed, and throughout when the stage
    // could not be loaded; callers have to check.
    const Handle<MonsterDictionarySceneController>& SceneController() const { return m_SceneController; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnStartResumeScene() override;
    void OnCompleteCloseUI() override;

private:
    VELK_REFLECT(MonsterDictionaryTopScene);

    bool ClickBack();
    void SetupStage();
    Routine OpenMountMonsterList();
    Routine OpenOptionMonsterList();

    ResourceHolderLoader<SceneObject> m_MapPrefabAssetLoader;
    Handle<MonsterDictionarySceneController> m_SceneController;
    // Made together with the scene, before a badge is known, so the menu can bind to a model that
    // is never null.
    Ptr<SimpleModel<Ptr<BadgeModel>>> m_MountMonsterBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Ptr<SimpleModel<Ptr<BadgeModel>>> m_OptionMonsterBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Handle<UICommonBlurBG> m_CommonBlurBG;
};

} // namespace Velk
