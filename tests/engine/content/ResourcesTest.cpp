/*
 * Feeds JSON texts to the resource store under made-up paths and checks what comes back as data
 * assets, object templates and scenes. Resources::Add puts a file's text in place, replacing an
 * earlier one of that path, and a later Load turns it into objects that the store caches. Handles
 * in these tests watch objects without keeping them alive, while Ptr holds them, and that
 * difference is what the unloading tests rest on. Async requests, destruction and scene loads need
 * RunFrames or RunUntil before their effects can be checked.
 */
#include "engine/content/Resources.h"

#include "Samples.h"
#include "engine/content/JsonSerializer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/ResetFrees.h"

namespace Engine::ContentSamples {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds values that are easily lost: an id too large for a double to hold exactly, an infinity
// written as a string because JSON has no literal for it, a negative map key, a trigger with no
// "type" that becomes a plain Trigger, and a null entry that must keep its place in the list.
constexpr std::string_view FULL_SETTING = R"({
    "type": "LampSetting", "level": 200, "id": 18446744073709551615, "sides": ["Left", "Right"],
    "flicker": [[1, 4], [0, 2, 0, "Infinity"]], "range": 0.1, "labels": {"-3": "$5"},
    "triggers": [{"delay": 2}, {"type": "KeyTrigger", "key": "E"}, null],
    "extras": [1, 0.5, "a", {"type": "Vector3", "value": 2}]
})";

// Used both on the loaded asset and on its copy after a round trip, so a field lost in writing
// fails here as well.
void ExpectFullSetting(const LampSetting& setting) {
    EXPECT_EQ(setting.level, 200);
    EXPECT_EQ(setting.id, UINT64_MAX);
    // Left is 1 and Right is 2, so the two names in the list combine to 3.
    EXPECT_EQ(ToNumber(setting.sides), 3);
    // The infinite value on the key at time 0 makes the curve hold 2 until the key at time 1
    // instead of sliding towards 4. The file lists the later key first, so order must not matter
    // either.
    EXPECT_EQ(setting.flicker.Evaluate(0.9f), 2);
    EXPECT_EQ(setting.range, 0.1f);
    EXPECT_EQ(setting.labels.at(-3), "$5");
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(setting.triggers.size(), 3);
    EXPECT_EQ(setting.triggers[0]->delay, 2);
    EXPECT_EQ(setting.triggers[1].Cast<KeyTrigger>()->key, "E");
    // The single number 2 given for a Vector3 fills its three parts.
    EXPECT_EQ(setting.extras, (std::vector<Value>{1, 0.5f, "a", Vector3(2, 2, 2)}));
}

TEST(Resources, DataAssetsLoadOnceAndSurviveARoundTripThroughJson) {
    Resources::Add("Test/Bright.json", FULL_SETTING);
    const Ptr<LampSetting> setting = Resources::Load<LampSetting>("test/bright");
    ExpectFullSetting(*setting);
    EXPECT_EQ(setting->Name(), "Bright");
    // Another case, a wider type and the extension still lead to the same object, not to a second
    // copy. A type that doesn't fit gives null, just as a missing file does.
    EXPECT_EQ(Resources::Load<Asset>("Test/Bright.json"), setting);
    EXPECT_FALSE(Resources::Load<SceneObject>("Test/Bright"));
    EXPECT_FALSE(Resources::Load<Asset>("Test/Missing"));
    EXPECT_EQ(Resources::LoadAll<LampSetting>("Test").size(), 1);

    // Goes through text and not just through the Json tree, so number and string formatting are
    // tested too.
    ExpectFullSetting(*FromJson<Ptr<LampSetting>>(Json::Parse(ToJson(*setting).ToString())));
}

TEST(Resources, UnknownFieldsCanBeIgnoredInSavedData) {
    const Json saved = Json::Parse(R"({"x": 1, "removed": 2})");
    // "removed" is skipped and the absent y keeps its default 0; without the option, the same data
    // throws.
    EXPECT_EQ(FromJson<Vector2>(saved, UnknownFields::Ignore), Vector2(1, 0));
    EXPECT_THROW(FromJson<Vector2>(saved), FormatException);
}

TEST(Resources, AFileCanReferToItsNamesake) {
    // "./Dim" could mean this very file. The field wants a DataFile, so the text file of the same
    // name has to be chosen.
    Resources::Add("Test/Dim.json", R"({"type": "LampSetting", "notes": "./Dim"})");
    Resources::Add("Test/Dim.txt", "hello");
    EXPECT_EQ(Resources::Load<LampSetting>("Test/Dim")->notes->Text(), "hello");
}

TEST(Resources, TemplatesOverrideFieldsAndKeepTheirOwnReferences) {
    Resources::Add("Constants.json", R"({"accent": "#ff0000"})");
    // "#Bulb" searches by name and "#.." means the parent, so the Bulb's target is Arm.
    Resources::Add("Kit/Post.json", R"({
        "Lamp": {"size": [1, 2], "tint": "white", "twin": "#Bulb"},
        "/Arm": {"/Bulb": {"Lamp": {"target": "#.."}}}
    })");
    // Left is a plain copy of the template. Right changes parts of it: "size" gives only y, so [1,
    // 2] becomes (1, 5), "/Arm/Bulb" reaches two levels down, and "/Arm#2" adds a second child of
    // that name. The twin of the outer Lamp points into a child that is declared further down.
    Resources::Add("Street.json", R"({
        "Lamp": {"twin": "#Right/Arm/Bulb"}, "Lamp#2": {"enabled": false},
        "/Left": "Kit/Post",
        "/Right": {
            "template": "Kit/Post", "rotation": [0, 90, 0], "Mount": {}, "layer": 5,
            "Lamp": {"size": {"y": 5}},
            "/Arm/Bulb": {"Lamp": {"tint": "$accent"}},
            "/Arm#2": {"active": false}
        }
    })");
    const Handle<SceneObject> street = Instantiate(Resources::Load<SceneObject>("Street"));
    const auto lamp = [&](const char* path) { return street->Find(path)->GetComponent<Lamp>(); };

    EXPECT_EQ(street->GetComponent<Lamp>()->m_Twin, lamp("Right/Arm/Bulb"));
    EXPECT_FALSE(street->GetComponents<Lamp>().at(1)->IsEnabled());
    EXPECT_EQ(lamp("Left")->m_Size, Vector2(1, 2));
    // Each copy's references must lead into that copy, not into the template or its sibling.
    EXPECT_EQ(lamp("Left")->m_Twin, lamp("Left/Arm/Bulb"));
    EXPECT_EQ(lamp("Right")->m_Size, Vector2(1, 5));
    EXPECT_EQ(lamp("Right")->m_Tint, Color::White());
    EXPECT_EQ(lamp("Right")->m_Twin->m_Tint, Color::Red());
    EXPECT_EQ(lamp("Right")->m_Twin->m_Target, street->Find("Right/Arm"));
    // The red tint given to Right's Bulb must not have been written into the shared template,
    // whose Bulb still has the default.
    EXPECT_EQ(Resources::Load<Lamp>("Kit/Post#Bulb")->m_Tint, Color::Clear());

    const Handle<SceneObject> right = street->Find("Right");
    EXPECT_TRUE(right->GetTransform().Is<Mount>());
    // A turn of 90 degrees about y takes forward from the z axis to the x axis, up to float
    // rounding.
    EXPECT_NEAR(right->GetTransform()->Forward().x, 1, 1e-5);
    EXPECT_EQ(right->Layer(), 5);
    // The added "/Arm#2" comes after the template's own Arm, hence the last child.
    EXPECT_FALSE(right->Children().back()->IsActiveSelf());
}

TEST(Resources, BadFilesNameThePlaceAndLeaveNothingBehind) {
    // Pairs a faulty text with a part of the message it must cause. The place is given as a path
    // through nodes, components and fields: in [1, "2"] the second element is reported as
    // Lamp.size.y. A level of 256 is one more than its uint8 can hold, and a name found under both
    // /A and /B is refused as ambiguous, not settled by order.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"/A": {"Lantern": {}}})", "/A.Lantern: unknown class"},
        {R"({"Trigger": {}})", "Trigger is no Component"},
        {R"({"/A": {"/B": {"Lamp": {"glow": 1}}}})", "/A/B.Lamp: Lamp has no field \"glow\""},
        {R"({"Lamp": {"size": [1, "2"]}})", "Lamp.size.y: expected a number"},
        {R"({"Lamp": {"size": [1, 2, 3]}})", "Lamp.size: expected [x, y]"},
        {R"({"Lamp": {"tint": "$none"}})", "Lamp.tint: Constants.json has no"},
        {R"({"Lamp": {"twin": "#A"}, "/A": {}})", "Lamp.twin: \"#A\" leads to no Lamp"},
        {R"({"Lamp": {"target": "#C"}, "/A": {"/C": {}}, "/B": {"/C": {}}})", "could be Bad/A/C or Bad/B/C"},
        {R"({"Lamp": {"setting": "Nowhere"}})", "Lamp.setting: \"Nowhere\" leads to no LampSetting"},
        {R"({"/A/B": {}})", "/A/B: Bad has no child \"A\""},
        {R"({"Lamp#3": {}})", "the next Lamp would be #1"},
        {R"({"Lamp": {}, "Lamp": {}})", "appears twice"},
        {R"({"children": []})", "children: a node has no such key"},
        {R"({"/A": "Bad"})", "in a circle"},
        {R"({"type": "LampSetting", "level": 256})", "level: "},
        {R"({"type": "LampSetting", "triggers": [{}, {"type": "Lamp"}]})", "triggers[1]: Lamp is no Trigger"},
        {R"({"type": "LampSetting", "sides": "Up"})", "sides: Sides has no member"},
        {"[]", "expected an object"},
        {"{\n,", "line 2"},
    };
    // Loaded ahead of the counting, so that what is kept for it isn't held against the case that
    // looks up "$none".
    Resources::Load<Asset>("Constants");
    for (const auto& [text, message] : cases) {
        Resources::Add("Bad.json", text);
        const std::size_t objectsBefore = LiveObjectCount();
        EXPECT_THAT([] { Resources::Load<Asset>("Bad"); },
                    ThrowsMessage<ContentException>(AllOf(testing::StartsWith("Bad.json: "), HasSubstr(message))));
        // Lets objects whose destruction waits for the frame go before they are counted. The count
        // may also drop, so only growth is a failure.
        Testing::RunFrames();
        EXPECT_LE(LiveObjectCount(), objectsBefore) << text;
    }
}

TEST(Resources, UnloadingKeepsWhatInstancesReferTo) {
    Resources::Add("Spark.json", "{}");
    Resources::Add("Torch.json", R"({"Lamp": {"target": "Spark"}})");
    const Handle<SceneObject> torch = Instantiate(Resources::Load<SceneObject>("Torch"));
    const Handle<SceneObject> spark = torch->GetComponent<Lamp>()->m_Target;
    // The store alone would free the spark now; it stays because the living torch's Lamp refers to
    // it.
    Resources::UnloadUnused();
    EXPECT_TRUE(spark);

    Destroy(torch);
    // Destroying takes effect over frames, and until then the torch would still count as a user of
    // the spark.
    Testing::RunFrames(2);
    Resources::UnloadUnused();
    EXPECT_FALSE(spark);
}

TEST(Resources, ACachedLookupFollowsTheStoreAndHoldsNothing) {
    Resources::Add("Root.json", "{}");
    Resources::CachedLookup root("root");
    const Handle<SceneObject> first = root.Get<SceneObject>();
    ASSERT_TRUE(first);
    EXPECT_EQ(root.Get<SceneObject>(), first);
    // Asking for a type that doesn't fit gives nothing and must not spoil the lookups that follow.
    EXPECT_FALSE(root.Get<LampSetting>());

    // A file replaced is looked up again.
    Resources::Add("Root.json", R"({"Lamp": {}})");
    const Handle<SceneObject> second = root.Get<SceneObject>();
    ASSERT_TRUE(second);
    // The first object belongs to the replaced text, so getting it again would mean a stale cache.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->GetComponent<Lamp>());

    // Held by nothing but the store, it is freed with what the store unloads, and then loaded anew.
    Resources::UnloadUnused();
    EXPECT_FALSE(second);
    const Handle<SceneObject> third = root.Get<SceneObject>();
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->GetComponent<Lamp>());
}

TEST(Resources, RequestsFinishOnTheNextFrameUnlessTheirFileIsLoadedAlready) {
    Resources::Add("Good.json", "{}");
    Resources::Add("Bad.json", "{");
    Testing::ExpectError("Bad.json");
    // Both requests are made in one frame and finish in the next. The bad one keeps its exception
    // in GetError and throws nothing at the caller.
    const Ptr<AssetRequest> good = Resources::LoadAsync<SceneObject>("Good");
    const Ptr<AssetRequest> bad = Resources::LoadAsync<SceneObject>("Bad");
    EXPECT_FALSE(good->IsDone());
    Testing::RunFrames();
    EXPECT_TRUE(good->Result<SceneObject>());
    EXPECT_TRUE(bad->GetError().Is<ContentException>());

    // Once its file is loaded, a request answers at once, and a callback given after hears of it at once too.
    const Ptr<AssetRequest> again = Resources::LoadAsync<SceneObject>("Good");
    ASSERT_TRUE(again->IsDone());
    EXPECT_EQ(again->Result(), good->Result());
    bool heard = false;
    again->WhenDone([&heard] { heard = true; });
    EXPECT_TRUE(heard);
    // A bad file is read anew each time, so its error still comes on the next frame.
    Testing::ExpectError("Bad.json");
    const Ptr<AssetRequest> badAgain = Resources::LoadAsync<SceneObject>("Bad");
    EXPECT_FALSE(badAgain->IsDone());
    Testing::RunFrames();
    EXPECT_TRUE(badAgain->GetError().Is<ContentException>());
}

// A callback that keeps its request until the file arrives, as screens do, would keep both and all that the callback
// holds for good if the process reset before the next frame: the reset lets go of a pending request's callbacks.
TEST(Resources, ARequestPendingWhenTheProcessResetsFreesWhatItsCallbackKept) {
    Resources::Add("Test/Late.json", "{}");
    Ptr<AssetRequest> request = Resources::LoadAsync<SceneObject>("Test/Late");
    ASSERT_FALSE(request->IsDone());
    Ptr<Object> kept = Make<Object>();
    bool heard = false;
    // The request holds the callback and the callback holds the request, a circle that counting
    // references can't free by itself.
    request->WhenDone([request, kept, &heard] { heard = true; });
    EXPECT_TRUE(Testing::ResetFreesWhatItsCallbackKept(request, kept));
    Testing::RunFrames();
    EXPECT_FALSE(heard);
}

TEST(Resources, WhatIsLoadedAlreadyIsFoundInAnyCaseWithoutReadingAFile) {
    Resources::Add("Test/Read.json", "{}");
    // Ä and ä lie outside ASCII, so folding only the letters A to Z would not make them match.
    Resources::Add("Test/Ärger.json", "{}");
    Resources::Add("Test/Unread.json", "{}");
    const Ptr<SceneObject> read = Resources::Load<SceneObject>("Test/Read");
    const Ptr<SceneObject> umlaut = Resources::Load<SceneObject>("test/ärger");
    AssetStore& store = Resources::Store();
    for (const std::string_view name :
         {"Test/Read", "test/read", "TEST/READ", "test/reaD", "test/reAd.json", "Test/Read.JSON"})
        EXPECT_EQ(store.FindLoaded(name, TypeOf<SceneObject>())->object, read) << name;
    EXPECT_EQ(store.FindLoaded("TEST/ÄRGER", TypeOf<SceneObject>())->object, umlaut);
    // The file is loaded, but as another type, so it doesn't count as found.
    EXPECT_FALSE(store.FindLoaded("Test/Read", TypeOf<LampSetting>()));
    EXPECT_FALSE(store.FindLoaded("Test/Missing", TypeOf<SceneObject>()));
    // A name of nothing at all, as an empty view that points nowhere, finds nothing.
    EXPECT_FALSE(store.FindLoaded(std::string_view(), TypeOf<SceneObject>()));
    EXPECT_TRUE(store.PathsOf(std::string_view()).empty());
    // Added but not yet loaded: FindLoaded must not trigger the load itself. After the Load in
    // capitals, it finds the file.
    EXPECT_FALSE(store.FindLoaded("Test/Unread", TypeOf<SceneObject>()));
    EXPECT_TRUE(Resources::Load<SceneObject>("TEST/UNREAD"));
    EXPECT_TRUE(store.FindLoaded("Test/Unread", TypeOf<SceneObject>()));
}

TEST(Resources, ScenesLoadByNameAndTheirRootsReferToOneAnother) {
    // The scene is later loaded as "Yard", without folder or extension. Gate refers to Well, a
    // separate root that comes after it, so references can be settled only when the roots exist.
    Resources::Add("Test/Scenes/Yard.scene",
                   R"({"/Gate": {"Lamp": {"target": "#Well"}}, "/Well": {"position": [0, 0, 3]}})");
    const Ptr<AsyncOperation> loading = Scene::Load("Yard");
    ASSERT_TRUE(Testing::RunUntil([&] { return loading->IsDone(); }));
    EXPECT_EQ(World::Find("/Gate")->GetComponent<Lamp>()->m_Target, World::Find("/Well"));
    EXPECT_EQ(World::Find("/Well")->GetTransform()->Position().z, 3);

    // "ard" is the end of "Yard"; a lookup that compared only endings would wrongly find that
    // scene.
    Testing::ExpectError("no scene \"ard\"");
    Scene::Load("ard");
    Testing::RunFrames(2);
}

} // namespace
} // namespace Engine::ContentSamples
