/*
 * Opens the tutorial panel and the animated hand as two separate layouts, each set up from the
 * shared parameter when its own load finishes. The handles saved at that point are what the
 * EndTutorial event uses to close them, and the panel's close callback ends the scene.
 */
#include "ingame/popups/InGameTutorialScene.h"

#include "app/sceneui/UIInstance.h"
#include "ingame/popups/UITutorialDisplay.h"

namespace Velk {

VELK_REGISTER(InGameTutorialSceneParam) {}
VELK_REGISTER(InGameTutorialScene) {
    VELK_SCENE_EVENT(InGameTutorialScene::Event::EndTutorial, EndTutorial);
}

void InGameTutorialScene::StartImpl() {
    // A missing parameter is replaced by a default one, so the setup callbacks read it without
    // null checks; EndTutorial fetches Param() again and so has to test it.
    const Ptr<SceneParam> param = Param() ? Param() : Make<SceneParam>();
    OpenUI(DISPLAY_LAYOUT, false)
        ->Setup<UITutorialDisplay>({this, [this, param](const Handle<UITutorialDisplay>& panel) {
                                        if (!panel)
                                            return;
                                        panel->Setup(param->type, param->maxCount);
                                        param->onInitDisplay(panel);
                                        m_TutorialDisplay = panel;
                                    }});
    OpenUI(HAND_LAYOUT, false)->Setup<UITutorialHand>({this, [this, param](const Handle<UITutorialHand>& hand) {
                                                           if (!hand)
                                                               return;
                                                           hand->Setup(param->type);
                                                           param->onInitHand(hand);
                                                           m_TutorialHand = hand;
                                                       }});
}

bool InGameTutorialScene::EndTutorial(const Value&) {
    // The hand is closed without being waited for; onFinish and then WindowClose hang on the
    // panel's close alone.
    if (m_TutorialHand)
        m_TutorialHand->Close();
    // Without its panel the screen stays open.
    if (const Handle<UITutorialDisplay> panel = m_TutorialDisplay) {
        const Ptr<SceneParam> param = Param();
        panel->Close({this, [this, param] {
                          if (param)
                              param->onFinish();
                          WindowClose();
                      }});
    }
    return true;
}

} // namespace Velk
