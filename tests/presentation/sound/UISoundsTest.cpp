/*
 * Sends pointer and animation events to sound components on scene objects and checks which sounds
 * they ask for. The click tests read the ids from the lent sound objects right after the events,
 * with no frame between, so no data has to be registered for them. The animation test registers a
 * sound and follows its level over time.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/events/UIEvents.h"
#include "presentation/sound/library/objects/SoundObject.h"
#include "presentation/sound/ui/ButtonSounds.h"
#include "presentation/sound/ui/UIAnimationSePlayer.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

class UISoundsTest : public testing::Test, protected SoundStage {
protected:
    static Handle<SceneObject> Build(std::string_view layout) {
        // Each call uses the same resource name, so a layout is instantiated before the next one
        // is added.
        Resources::Add("Layout.json", layout);
        return Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Layout")));
    }

    /// The ids of the sounds that were asked for since the last call, ascending.
    std::multiset<uint32_t> TakePlayedIds() const {
        std::multiset<uint32_t> ids;
        for (const Handle<Sound::SoundObject>& object : Manager->GetComponentsInChildren<Sound::SoundObject>()) {
            ids.insert(object->GetDataID());
            // Keeps the object out of the next count. A sound asked for twice shows up twice in
            // the multiset.
            object->StopImmediately();
        }
        return ids;
    }

    static void Click(const Handle<SceneObject>& pressed, const Handle<SceneObject>& releasedOver) {
        PointerEvent event;
        event.pressedObject = pressed;
        event.currentRaycast.object = releasedOver;
        event.eligibleForClick = true;
        UIEvents::Send(pressed, &IPointerDownHandler::OnPointerDown, event);
        UIEvents::Send(pressed, &IPointerUpHandler::OnPointerUp, event);
        // Sent even when the pointer was released elsewhere, so it is for the handlers to look at
        // the object under the pointer.
        UIEvents::Send(pressed, &IPointerClickHandler::OnPointerClick, event);
    }
};

using Ids = std::multiset<uint32_t>;

TEST_F(UISoundsTest, AClickIsHeardOnceWithOrWithoutAButton) {
    for (const char* layout : {R"({"UIButtonSound": {"SEType": "OK"}})",
                               R"({"RectTransform": {}, "Button": {}, "UIButtonSound": {"SEType": "OK"}})"}) {
        const Handle<SceneObject> object = Build(layout);
        Click(object, object);
        EXPECT_EQ(TakePlayedIds(), Ids{SE_ID::OK});
    }
}

TEST_F(UISoundsTest, AButtonSoundsItsPressAndOnlyAReleaseThatClicksIt) {
    const Handle<SceneObject> button = Build(R"({
        "RectTransform": {}, "Button": {}, "/Label": {},
        "UIButtonSE": {"button": "#", "SEData": {"downSoundId": 1, "upSoundId": 2, "upDisabledSoundId": 90000003}}
    })");
    // A release over a child counts as one over the button; over an unrelated object only the
    // press sounds. While disabled, the button gives neither sound, just 90000003, which is
    // CANCEL.
    Click(button, button->Find("Label"));
    EXPECT_EQ(TakePlayedIds(), (Ids{1, 2}));
    Click(button, SceneObject::Create());
    EXPECT_EQ(TakePlayedIds(), Ids{1});
    button->GetComponent<Button>()->SetInteractable(false);
    Click(button, button);
    EXPECT_EQ(TakePlayedIds(), Ids{SE_ID::CANCEL});
}

TEST_F(UISoundsTest, AnimationEventsPlayOnceTheirSoundsHaveLoaded) {
    const auto hum = AddEffect(500, 0.25f, 0.1);
    const auto states = Make<AnimatorStates>();
    // The sound lasts 0.1 s, so hearing it at 0.9 s shows that it loops; the event at 0.3 s must
    // not add a second one, which would give 0.5. Stopped at 1 s, it is silent at 1.9 s and back
    // at 2.4 s.
    states->states = {{"Open", Make<AnimationClip>(ClipData{.events = {{0.2f, "PlayLoopSeOnce", "", 500},
                                                                       {0.3f, "PlayLoopSeOnce", "", 500},
                                                                       {1, "StopSound"},
                                                                       {2, "PlayLoopJingleRestart", "", 500}}})}};
    const Handle<SceneObject> object = SceneObject::Create();
    object->AddComponent<Animator>()->SetStates(states);
    const auto player = object->AddComponent<UIAnimationSePlayer>();
    // Comes before the sound has loaded, and nothing is heard of it.
    player->PlaySE(500);
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_TRUE(player->IsLoaded());

    EXPECT_EQ(LevelAfter(0.8), 0.25f);
    EXPECT_EQ(LevelAfter(1), 0);
    EXPECT_EQ(LevelAfter(0.5), 0.25f);
    // The loop has to end with the object that started it and give its data back.
    Destroy(object);
    EXPECT_EQ(LevelAfter(0.8), 0);
    EXPECT_EQ(hum->RefCount(), 0);
}

} // namespace
} // namespace Velk
