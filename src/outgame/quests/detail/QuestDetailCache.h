#pragma once

namespace Velk {

class AppGameScene;
struct QuestDetailResponse;
struct QuestModel;

/// The details of the quests of one screen, asked for once each, and the popup that shows one.
class QuestDetailCache final : public Object {
public:
    /// Opens the quest's detail popup over the screen, asking the server through the screen the first time.
    void Open(AppGameScene& screen, const Ptr<QuestModel>& quest);
    bool Has(int32_t questId) const { return m_Details.contains(questId); }

private:
    void Push(AppGameScene& screen, const Ptr<QuestDetailResponse>& detail, const Ptr<QuestModel>& quest) const;

    std::map<int32_t, Ptr<QuestDetailResponse>> m_Details;
};

} // namespace Velk
