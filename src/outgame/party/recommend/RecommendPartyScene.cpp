/*
 * Lets the player edit the condition for a party recommendation and hands it to the opener through
 * the scene's parameter. The condition saved last time fills `m_Setting`, which the view model
 * shows and edits. Submitting turns that setting back into a condition, saves it and passes it on.
 * Submitting does not itself end the scene: that waits for the parameter to report success to the
 * callback registered in `StartImpl`.
 */
#include "outgame/party/recommend/RecommendPartyScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "net/store/SaveData.h"
#include "outgame/party/recommend/RecommendationSetting.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int32_t OPEN_SOUND_ID = 1000012;
// The focuses `LoadCondition` accepts. A focus missing from this list can still be saved, but
// falls back to the default on the next load.
constexpr int32_t FOCUSES[] = {RecommendationSetting::FOCUS_PHYSICAL_ATTACK,
                               RecommendationSetting::FOCUS_PHYSICAL_DEFENSE,
                               RecommendationSetting::FOCUS_MAGICAL_ATTACK,
                               RecommendationSetting::FOCUS_MAGICAL_DEFENSE, RecommendationSetting::FOCUS_BATTLE_POWER};

/// The stored form of a condition; the quest's regulations are never stored.
struct StoredCondition {
    std::vector<int32_t> ignoreElements;
    std::vector<int32_t> ignoreJobs;
    int32_t focusType = RecommendationSetting::FOCUS_BATTLE_POWER;
};

// Keeps the numbers from `first` to `last`, both included, in their order and with duplicates, and
// drops the rest. With bounds 0 and 5, {3, 9, -1, 5} becomes {3, 5}.
template <class Enum>
std::vector<Enum> KnownValues(const std::vector<int32_t>& numbers, Enum first, Enum last) {
    std::vector<Enum> values;
    for (const int32_t number : numbers)
        if (number >= static_cast<int32_t>(first) && number <= static_cast<int32_t>(last))
            values.push_back(static_cast<Enum>(number));
    return values;
}

template <class Enum>
std::vector<int32_t> Numbers(const std::vector<Enum>& values) {
    std::vector<int32_t> numbers;
    for (const Enum value : values)
        numbers.push_back(static_cast<int32_t>(value));
    return numbers;
}

} // namespace

VELK_REGISTER(StoredCondition) {
    VELK_FIELDS(ignoreElements, ignoreJobs, focusType);
}

VELK_REGISTER(RecommendPartyScene) {}
VELK_REGISTER(RecommendPartySceneParameter) {}

PartyRecommendor::Condition RecommendPartyScene::LoadCondition() {
    const auto stored = SaveData::GetData<StoredCondition>(SaveData::Key::PartyRecommendCondition);
    PartyRecommendor::Condition condition;
    condition.ignoreElements = KnownValues(stored.ignoreElements, ElementalType::None, ElementalType::Dark);
    condition.ignoreJobs = KnownValues(stored.ignoreJobs, MountType::None, MountType::RapidMagic);
    // An unknown stored focus leaves the condition's own default, battle power.
    if (std::ranges::find(FOCUSES, stored.focusType) != std::end(FOCUSES))
        condition.focusType = stored.focusType;
    return condition;
}

void RecommendPartyScene::StoreCondition(const PartyRecommendor::Condition& condition) {
    StoredCondition stored;
    stored.ignoreElements = Numbers(condition.ignoreElements);
    stored.ignoreJobs = Numbers(condition.ignoreJobs);
    stored.focusType = condition.focusType;
    SaveData::SetData(SaveData::Key::PartyRecommendCondition, "", stored);
    SaveData::Save();
}

void RecommendPartyScene::StartImpl() {
    m_Setting = Make<RecommendationSetting>();
    m_Setting->SetFromPartyRecommendorCondition(LoadCondition());
    if (const Ptr<Parameter> param = Param())
        param->OnSubmited(Action<bool>(this, [this](bool succeeded) {
            // On failure the scene is not completed here, so the player can change the setting and
            // submit again.
            if (succeeded)
                Complete();
        }));
}

Routine RecommendPartyScene::OnCreateSceneImpl() {
    // A setting that already exists is kept; running `StartImpl` again would replace it and
    // register the callback a second time.
    if (!m_Setting)
        StartImpl();
    m_ViewModel = Manage(Make<RecommendationSettingViewModel>());
    m_ViewModel->Setup(m_Setting);
    m_ViewModel->OnClickSubmit.Add(this, [this] { OnSubmit(); });
    m_ViewModel->OnClickCancel.Add(this, &RecommendPartyScene::OnCancel);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    layout->onOpen.Add(this, [] { SoundManager::PlaySEforUX(OPEN_SOUND_ID, 1, 1, false); });
    // The lambda holds its own pointer to the layout, and creation does not finish before loading
    // has.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

bool RecommendPartyScene::OnSubmit() {
    const PartyRecommendor::Condition condition = m_Setting->CreateRecommendCondition();
    // Saved before the hand-over, so the choice is remembered even if the submission then fails.
    StoreCondition(condition);
    if (const Ptr<Parameter> param = Param())
        param->InvokeSubmit(condition);
    return true;
}

} // namespace Velk
