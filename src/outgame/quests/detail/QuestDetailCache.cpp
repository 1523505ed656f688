/*
 * Opens the detail popup of a quest and keeps the server's answers by QuestId, so a later Open of
 * the same quest needs no request. A stored answer is pushed at once; otherwise the success
 * handler stores the new one first and then pushes it.
 */
#include "outgame/quests/detail/QuestDetailCache.h"

#include "app/scenes/AppGameScene.h"
#include "data/quests/QuestModel.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/quests/detail/QuestDetailPopupScene.h"

namespace Velk {

VELK_REGISTER(QuestDetailCache) {}

void QuestDetailCache::Open(AppGameScene& screen, const Ptr<QuestModel>& quest) {
    if (!quest)
        return;
    const int32_t questId = quest->QuestId;
    if (const auto cached = m_Details.find(questId); cached != m_Details.end()) {
        Push(screen, cached->second, quest);
        return;
    }
    const auto api = Make<QuestDetailApi>();
    api->Param->QuestId = questId;
    // The screen cancels its requests as it ends, so the answer finds it there.
    const Handle<AppGameScene> owner(&screen);
    // Only success is handled here: a failed request stores nothing, so the next Open asks again.
    screen.Request(api)->ObserveSuccess(
        Action<Ptr<QuestDetailResponse>>(this, [this, owner, questId, quest](const Ptr<QuestDetailResponse>& detail) {
            // An entry already there is kept, so if two requests for one quest overlap, both
            // popups show the first answer stored.
            m_Details.try_emplace(questId, detail);
            if (owner)
                Push(*owner, m_Details.at(questId), quest);
        }));
}

void QuestDetailCache::Push(AppGameScene& screen, const Ptr<QuestDetailResponse>& detail,
                            const Ptr<QuestModel>& quest) const {
    screen.Push<QuestDetailPopupScene>(Value(Make<QuestDetailPopupScene::SceneParam>(detail, false, quest)));
}

} // namespace Velk
