/*
 * Drives farm animation event players by hand and checks what fires, in which order and when. Fake
 * events append to a string log that is cleared before a step, so a comparison covers that step
 * alone. Timed events follow the player's clock, random ones a drawn moment plus a delay, and
 * those sharing a key also wait for a lock. The later tests turn authored parameters into sound
 * parameters and take an asset through loading, player creation, forwarding and disposal.
 */
#include "outgame/farm/FarmAnimationEvents.h"

#include "engine/core/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmAnimationAsset.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

/// Writes its name into a shared log when it fires.
class Recorded final : public FarmAnimationEvent {
public:
    // The log is held as a raw pointer, so the string must outlive every event that writes to it;
    // the tests declare it before their players.
    Recorded(std::string name, float time, std::string* log, std::string key = {}, float length = 0)
        : m_Name(std::move(name)), m_Time(time), m_Log(log), m_Key(std::move(key)), m_Length(length) {}

    float Time() const override { return m_Time; }
    // An empty key means the event was given none, and the base class's answer is used, so a plain
    // event behaves as one that doesn't override this.
    const std::string& ExclusionKey() const override {
        return m_Key.empty() ? FarmAnimationEvent::ExclusionKey() : m_Key;
    }
    float ExclusionLength() const override { return m_Length; }
    void Invoke() override { *m_Log += (m_Log->empty() ? "" : " ") + m_Name; }
    // The tilde tells disposal apart from firing in the same log.
    void Dispose() override { *m_Log += (m_Log->empty() ? "" : " ") + ("~" + m_Name); }

private:
    std::string m_Name;
    float m_Time;
    std::string* m_Log;
    std::string m_Key;
    float m_Length;
};

TEST(FarmAnimationEvents, TimedEventsFireInTimeOrderAsTheClipAdvances) {
    std::string log;
    const auto event = [&](const char* name, float time) -> Ptr<FarmAnimationEvent> {
        return Make<Recorded>(name, time, &log);
    };
    // Passed out of order on purpose: firing must follow the times, not the list.
    FarmAnimationEventPlayer player({event("c", 1.9f), event("a", 0.3f), event("b", 1.1f), event("zero", 0)}, nullptr);
    struct Step {
        float forward;
        const char* fired;
    };
    // The clock reaches 0.01, 2.0 and 7.0. The second step crosses 0.3, 1.1 and 1.9 at once and
    // must still fire them in that order; the third shows that nothing fires twice.
    const Step steps[] = {
        {0.01f, "zero"},
        {1.99f, "a b c"},
        {5, ""},
    };
    for (const Step& step : steps) {
        log.clear();
        player.Forward(step.forward);
        EXPECT_EQ(log, step.fired) << "forward " << step.forward;
    }

    log.clear();
    player.Reset();
    player.Forward(0);
    EXPECT_EQ(log, "zero") << "an event at 0 fires on the first forward after a reset";

    // Two events at the same time have no promised order, so both are accepted. 0.25 + 0.25 is
    // exactly 0.5 in floating point, so this also pins that an event fires when the clock just
    // reaches its time.
    FarmAnimationEventPlayer twins({event("x", 0.5f), event("y", 0.5f)}, nullptr);
    log.clear();
    twins.Forward(0.25f);
    EXPECT_EQ(log, "");
    twins.Forward(0.25f);
    EXPECT_TRUE(log == "x y" || log == "y x") << log;

    log.clear();
    // From 1.5 to 2.0 only c at 1.9 is crossed; zero, a and b lie before the jump and stay silent.
    player.SetTime(1.5f);
    player.Forward(0.5f);
    EXPECT_EQ(log, "c") << "a jump passes over what it skips";
    log.clear();
    // Events that have already fired are disposed too, here in time order.
    player.Dispose();
    EXPECT_EQ(log, "~zero ~a ~b ~c");
}

TEST(FarmAnimationEvents, RandomEventsShareOneDrawnMomentPlusTheirDelays) {
    std::string log;
    // A fixed 0.5 puts the draw halfway between 1 and 3, at 2.0, so the effect is due at 2.2 and
    // the voice at 2.5.
    Engine::Random::SetSource([] { return 0.5; });
    auto random = Make<FarmAnimationRandomEventPlayer>(
        std::vector<Ptr<FarmAnimationRandomEvent>>{
            Make<FarmAnimationRandomEvent>(Make<Recorded>("effect", 0, &log), 0.2f),
            Make<FarmAnimationRandomEvent>(Make<Recorded>("voice", 0, &log), 0.5f)},
        1, 3);
    FarmAnimationEventPlayer player({}, random);
    // The clock reads 2.1, 2.25, 2.45, 2.55 and 7.55 after these steps, which brackets each due
    // time closely and then checks that neither event repeats without a reset.
    const std::pair<float, const char*> steps[] = {{2.1f, ""}, {0.15f, "effect"}, {0.2f, ""}, {0.1f, "voice"}, {5, ""}};
    for (const auto& [forward, fired] : steps) {
        log.clear();
        player.Forward(forward);
        EXPECT_EQ(log, fired);
    }
    log.clear();
    player.Reset();
    player.Forward(3);
    EXPECT_EQ(log, "effect voice") << "once more after the loop";
}

TEST(FarmAnimationEvents, RandomVoicesOfOneKeyWaitForEachOtherUnderOneLock) {
    std::string log;
    // With both bounds at 1 and no delay, each monster's cry is due at 1.0; it then keeps its key
    // for a length of 1.0.
    Engine::Random::SetSource([] { return 0.0; });
    const auto lock = Make<FarmAnimationExclusiveEventLock>();
    const auto monster = [&](const char* name) {
        auto random = Make<FarmAnimationRandomEventPlayer>(
            std::vector<Ptr<FarmAnimationRandomEvent>>{
                Make<FarmAnimationRandomEvent>(Make<Recorded>(name, 0, &log, "cry", 1.0f), 0)},
            1, 1);
        random->SetExclusiveEventLock(lock);
        return Make<FarmAnimationEventPlayer>(std::vector<Ptr<FarmAnimationEvent>>{}, random);
    };
    const Ptr<FarmAnimationEventPlayer> first = monster("first");
    const Ptr<FarmAnimationEventPlayer> second = monster("second");
    // The first player always runs before the second, and the expectations below rely on that
    // order.
    const auto frame = [&](float seconds) {
        log.clear();
        first->Forward(seconds);
        second->Forward(seconds);
        return log;
    };
    EXPECT_EQ(frame(1.0f), "first") << "both fall due; the first in update order takes the key";
    EXPECT_EQ(frame(0.5f), "") << "the second waits while the first's sound lasts";
    // At 2.1 the first's hold, taken at 1.0, has run out; its forward frees the key in time for
    // the second, which runs later in the same frame.
    EXPECT_EQ(frame(0.6f), "second");
    // Only the first starts over, so its cry falls due again at 1.0 while the second still has the
    // key.
    first->Reset();
    EXPECT_EQ(frame(1.0f), "") << "the key held across the first's loop";
    EXPECT_EQ(frame(0.5f), "") << "the second's own forward, after the first's, lets the key go";
    // The overdue cry was kept, not dropped: it fires at 1.6 on the first's clock, once the key is
    // free.
    EXPECT_EQ(frame(0.1f), "first");

    // The first now holds "cry", so taking it fails and leaves the handle null; a different key
    // isn't affected.
    Ptr<FarmAnimationExclusiveEventLock::Handle> handle;
    EXPECT_FALSE(lock->TryTake("cry", handle));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(lock->TryTake("other", handle));
    EXPECT_TRUE(handle && handle->Locked());
}

TEST(FarmAnimationEvents, CriesBecomeSoundsOfTheVoiceFamilyThatAlwaysCarryTheirSpatialChoice) {
    FarmAnimationSEEventParam authored;
    EXPECT_TRUE(authored.IsSpatial()) << "the authored default";
    authored.m_IsSpatialDefault = false;
    EXPECT_FALSE(authored.IsSpatial());

    FarmAnimationMonsterVoiceEventParam cry;
    cry.m_Time = 0.7f;
    cry.m_VoiceType = MountMonsterVoice::Type::Sad;
    cry.m_ExclusionKey = "cry";
    cry.m_IsSpatial = false;
    const FarmAnimationSEEventParam timed = cry.CreateSEEventParam(MonsterVoiceCategory::Cute);
    // Both ids below use the Cute category, so just the last term differs by voice type: 10000303
    // for Sad, 10000302 for Fun.
    EXPECT_EQ(timed.m_SEId, 9999900 + 100 * 4 + 3);
    EXPECT_EQ(timed.Time(), 0.7f);
    EXPECT_EQ(timed.ExclusionKey, "cry");
    EXPECT_TRUE(timed.m_IsOveridedSpatial);
    EXPECT_FALSE(timed.IsSpatial());
    EXPECT_TRUE(timed.IsVoice) << "held off with the monster's voices";
    EXPECT_EQ(cry.CreateSEEventParam(MonsterVoiceCategory::None).m_SEId, 0) << "a monster without a voice family";

    FarmAnimationRandomEventParam random;
    random.m_VoiceType = MountMonsterVoice::Type::Fun;
    random.m_ExclusionKey = "cry";
    const FarmAnimationSEEventParam drawn = random.CreateSEEventParam(MonsterVoiceCategory::Cute);
    EXPECT_EQ(drawn.m_SEId, 9999900 + 100 * 4 + 2);
    // A random cry has no time of its own; the moment comes from the random player's draw and
    // delay.
    EXPECT_EQ(drawn.Time(), 0);
    EXPECT_TRUE(drawn.IsSpatial());
    EXPECT_FALSE(drawn.IsVoice) << "a random cry sounds even while the voices are held off";
    EXPECT_FALSE(random.HasEffect());
    EXPECT_TRUE(random.HasMonsterVoice());
}

TEST(FarmAnimationEvents, ALoaderCompletesAndBuildsAPlayerForAPropWithoutItsVoices) {
    std::string log;
    const auto asset = Make<FarmAnimationAsset>();
    FarmAnimationSEEventParam se;
    se.m_Time = 0.5f;
    asset->MutableSEs().push_back(se);
    asset->MutableRandomEvent().m_VoiceType = MountMonsterVoice::Type::Fun;
    const auto loader = Make<FarmAnimationEventAssetLoader>(asset);
    EXPECT_TRUE(loader->HasRandomMonsterVoice());
    const Ptr<IFuture<>> loading = loader->LoadEventAssets(nullptr, nullptr);
    // Frames must run until the future completes before a player is created; the assert ends the
    // test if it never does.
    ASSERT_TRUE(Testing::RunUntil([&] { return loading->Completed(); }));
    EXPECT_TRUE(loading->Succeeded());
    const Ptr<FarmAnimationEventPlayer> player =
        loader->CreateEventPlayer(Make<FarmAnimationExclusiveEventLock>(), nullptr, nullptr);
    ASSERT_TRUE(player);
    // Passes the sound at 0.5 with no scene object or monster; no check follows, so getting
    // through the forward and the disposal is the test.
    player->Forward(1);
    player->Dispose();

    // A mount monster's steps become events too; off the ground they make nothing.
    FarmAnimationFootStepEventParam step;
    step.m_Time = 0.2f;
    asset->MutableFootSteps().push_back(step);
    const Ptr<Object> monster = FarmMountMonsterParam::Create(MountType::Wide);
    // The same asset is reused, so this player is built from the earlier sound and random cry as
    // well as the new step at 0.2.
    const auto monsterLoader = Make<FarmAnimationEventAssetLoader>(asset);
    const Ptr<IFuture<>> monsterLoading = monsterLoader->LoadEventAssets(nullptr, monster);
    ASSERT_TRUE(Testing::RunUntil([&] { return monsterLoading->Completed(); }));
    const Ptr<FarmAnimationEventPlayer> stepping = monsterLoader->CreateEventPlayer(
        Make<FarmAnimationExclusiveEventLock>(), SceneObject::Create("Monster"), monster);
    stepping->Forward(1);
    stepping->Dispose();
}

} // namespace
} // namespace Velk
