/*
 * Keeps a queue of one-time dialogs and starts one item for each Execute call. Finishing an item
 * only calls its OnComplete, so moving on is left to that callback or the caller.
 */
#include "outgame/breeding/BreedingTutorialController.h"

#include "app/scenes/AppGameSceneManager.h"
#include "ingame/popups/InGameTutorialDialogScene.h"

namespace Velk {

void BreedingTutorialController::Enqueue(TutorialQueueItem item) {
    if (!m_Queue)
        m_Queue.emplace();
    m_Queue->push_back(std::move(item));
}

void BreedingTutorialController::Execute() {
    m_IsTutorial = true;
    if (m_Queue && !m_Queue->empty()) {
        // Taken off the queue before it runs, because Run may call OnComplete at once, and that
        // may execute or enqueue again.
        const TutorialQueueItem item = std::move(m_Queue->front());
        m_Queue->pop_front();
        Run(item);
        return;
    }
    m_Queue.reset();
    m_IsTutorial = false;
}

void BreedingTutorialController::AbortTutorial() {
    if (m_Queue)
        m_Queue->clear();
    m_IsTutorial = false;
}

void BreedingTutorialController::Run(const TutorialQueueItem& item) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    // Without a scene manager the item completes unseen and is not marked.
    if (SaveData::ContainsDataKey(item.Key) || !scenes) {
        item.OnComplete();
        return;
    }
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = item.DialogName;
    param->onComplete = [key = item.Key, onComplete = item.OnComplete] {
        // Marked and saved before the callback, so whatever it starts already finds the dialog
        // seen.
        SaveData::SetInt(key, {}, 1);
        SaveData::Save();
        onComplete();
    };
    scenes->Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(param));
}

} // namespace Velk
