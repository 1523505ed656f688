#pragma once

#include "data/quests/QuestModel.h"

namespace Velk {

/// The popup that offers one quest to take on or decline; play opens it through the in-game scene.
class QuestMenuPopupScene {
public:
    class Parameter final : public Object {
    public:
        Ptr<QuestModel> quest;
        /// After the quest was accepted: for one handed out by an NPC, once the server has recorded it.
        Action<> onConfirm;
        Action<> onCancel;
        /// The popup pauses play while it is open and resumes it after.
        bool isPauseResume = false;
        /// The NPC that hands the quest out; 0 for none.
        uint64_t npcGimmickId = 0;
    };
};

} // namespace Velk
