/*
 * Puts small pages, written as JSON text, on a canvas and checks what is drawn, what a pointer
 * hits and how much work a frame does. Show builds a page, At and Get find its objects by path,
 * and running frames or capturing the off-screen picture brings meshes and batches up to date.
 * Several tests reach the same picture in two ways, once with what was kept and patched and once
 * with what was made afresh. The components defined here are probes that count rebuilds, edit
 * vertices or log pointer events.
 */
#include "Layouts.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasPass.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UIEvents.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/window/Screen.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Memory.h"
#include "support/engine/OffScreen.h"

#include <cstring>

namespace Engine {
namespace {

using namespace Testing;
using UICanvas = LayoutFixture;

// The middle of the 1280 by 720 screen on which the tests run unless they set another size. In
// captured pictures y counts up from the bottom, as it does for pointers.
constexpr Vector2 MIDDLE{640, 360};

// Mesh effects run whenever their graphic builds its mesh, so the number of calls is the number of
// rebuilds. The mesh is left as it is.
class MeshCounter : public MeshEffect {
public:
    void ModifyMesh(UIMesh&) override { ++rebuilds; }
    int rebuilds = 0;
};

/// Clears one quad of its graphic's mesh: in place where the graphic allows it, else by a rebuild.
class QuadClearer : public MeshEffect {
public:
    // The way taken by a full rebuild. A quad has four vertices, so quad 3 is 12 to 15. The loop
    // ends at the vertex count, so a quad beyond the end of a short text clears nothing.
    void ModifyMesh(UIMesh& mesh) override {
        ++rebuilds;
        for (int i = cleared * 4; i >= 0 && i < (cleared + 1) * 4 && i < mesh.VertexCount(); ++i)
            mesh.Vertices()[static_cast<std::size_t>(i)].color.a = 0;
    }
    // Moves the clearing from the old quad to the new one. The edited range spans both, because
    // the old quad has to get its colour back: from quad 3 to quad 7 it begins at vertex 12 and
    // holds 20 vertices.
    void Clear(int quad) {
        // Stored before the edit, as both the edit and a rebuild read the member to know which
        // quad to clear.
        const int before = std::exchange(cleared, quad);
        const auto first = static_cast<std::size_t>(std::min(before, quad) * 4);
        const auto count = static_cast<std::size_t>((std::max(before, quad) + 1) * 4) - first;
        wasInPlace = GetGraphic()->EditMesh(*this, first, count,
                                            [&](std::span<UIVertex> built, std::span<const UIVertex> populated) {
                                                for (std::size_t i = 0; i < built.size(); ++i) {
                                                    // The populated vertices are those from before this
                                                    // effect, so copying them undoes the old clearing.
                                                    // After that just the chosen quad loses its alpha.
                                                    built[i] = populated[i];
                                                    if ((first + i) / 4 == static_cast<std::size_t>(cleared))
                                                        built[i].color.a = 0;
                                                }
                                            });
        // Where the edit is refused, the rebuild calls ModifyMesh, which clears the same quad by
        // the longer way.
        if (!wasInPlace)
            RebuildGraphic();
    }
    int cleared = 0;
    int rebuilds = 0;
    bool wasInPlace = false;
};

/// Replays one finger coming down.
class OneFinger : public InputSource {
public:
    int TouchCount() const override { return 1; }
    Touch GetTouch(int) const override { return {.phase = TouchPhase::Began, .position = MIDDLE}; }
};

/// Writes each pointer event that its object gets, with the pointer's id, and runs `then` after an event it names.
class PointerLog : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(PointerEvent& event) override { Note("exit", event); }
    void OnPointerDown(PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(PointerEvent& event) override { Note("click", event); }

    // Has to be set before the first event comes, since Note writes through it without a check.
    // Objects may share one string, which then shows the order between them.
    std::string* log = nullptr;
    // An event and its pointer id run together, such as "up1" for the release of finger 1.
    std::string thenAfter;
    std::function<void()> then;

private:
    void Note(const std::string& what, const PointerEvent& event) {
        const std::string entry = what + std::to_string(event.pointerId);
        *log += GetSceneObject()->Name() + "." + entry + " ";
        if (entry == thenAfter && then) {
            // Emptied before it is called, so it runs once even if it causes further events that
            // arrive here while it is still running.
            std::exchange(then, nullptr)();
            // The record that the handler was given still says what it said.
            *log += "(" + std::to_string(event.pointerId) + (event.eligibleForClick ? " clicks) " : ") ");
        }
    }
};

/// The share of the rectangle that the triangles cover, and the middle of that area as a fraction of the rectangle.
Vector3 CoverageOf(const UIMesh& mesh, const Rect& rect) {
    std::vector<UIVertex> stream;
    mesh.GetTriangleStream(stream);
    float area = 0;
    Vector2 moment;
    // Every three vertices of the stream are one triangle; none are shared between triangles.
    for (std::size_t i = 0; i < stream.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return rect.PointToNormalized(stream[i + k].position.XY()); };
        // Half the cross product of two sides, without its sign, so the winding does not matter.
        // The triangle (0, 0), (1, 0), (0, 1) gives 0.5. Triangles that overlap are counted twice,
        // which pushes the share above the true one.
        const float triangle = std::abs(Vector2::Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        area += triangle;
        // The middle of each triangle weighs as much as its area; dividing the sum by the whole
        // area gives the middle of the shape. The mesh must therefore cover some area.
        moment += (corner(0) + corner(1) + corner(2)) * (triangle / 3);
    }
    return {area, moment.x / area, moment.y / area};
}

TEST_F(UICanvas, TheScalerKeepsTheReferenceSizeInView) {
    Show(R"("/Corner": {"RectTransform": {"anchor": "TopRight"}, "Image": {}})");
    Screen::SetResolution(2880, 1440);
    RunFrames();
    // The screen is 2.25 times as wide and 2 times as high as the reference. The smaller factor is
    // used, so the height stays 720 and the width grows to 1440.
    EXPECT_EQ(Get<RectTransform>("")->Size(), Vector2(1440, 720));
    // The middle of the image is 50 units from the top and right edges, which at a scale of 2 is
    // 100 pixels from each.
    EXPECT_EQ(ScreenPointOf(At("Corner")), Vector2(2780, 1340));
}

TEST_F(UICanvas, ACameraCanvasFillsTheViewAndIsHitWithAFlatScale) {
    // With a z scale of 0 the matrix to the world has no inverse, yet points must still be turned
    // into local ones.
    Show(R"("/Flat": {"scale": [1, 1, 0], "RectTransform": {"anchor": "BottomLeft"}, "Image": {"color": "red"}})");
    OffScreen screen;
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->clear = CameraClear::Color;
    camera->GetTransform()->SetPositionAndRotation({3, 4, 5}, Quaternion::Euler({20, 130, 0}));
    Get<Canvas>("")->SetWorldCamera(camera);
    Get<Canvas>("")->SetSpace(CanvasSpace::Camera);

    const Bitmap frame = screen.Capture();
    // The square covers 100 pixels from the corner of the view, however the camera stands: 97 is
    // inside and 103 is outside.
    EXPECT_TRUE(IsColor(frame.At(97, 97), Color::Red()));
    EXPECT_FALSE(IsColor(frame.At(103, 97), Color::Red()));
    const Vector2 local = Get<RectTransform>("Flat")->ScreenToLocal({30, 70}, camera).value();
    EXPECT_LT(Vector2::Distance(local, {30, 70}), 0.2f);
    EXPECT_TRUE(IsReachable(At("Flat")));

    camera->targetTexture = Make<RenderTexture>(256, 128);
    // Draws a frame, in which the canvas takes the size of the texture and the camera fills it.
    // Reading the pixels before that would show nothing of the canvas.
    screen.Capture();
    EXPECT_EQ(Get<RectTransform>("")->Size(), Vector2(256, 128));
    EXPECT_TRUE(IsColor(Graphics::ReadPixels(*camera->targetTexture).At(50, 50), Color::Red()));
}

TEST_F(UICanvas, AWorldCanvasIsHitOnlyFromTheFrontAndInView) {
    Show(R"("position": [0, 0, 5], "scale": 0.01, "Canvas": {"space": "World"}, "/Sign": {"Image": {"color": "red"}})");
    OffScreen screen;
    SceneObject::Create("Camera")->AddComponent<Camera>()->isMain = true;
    EXPECT_TRUE(IsColor(screen.Capture().At(640, 360), Color::Red()));
    // The ray ends on the plane of the canvas, 5 in front of a camera that stands at the origin.
    EXPECT_NEAR(EventSystem::Current()->RaycastTop(MIDDLE).worldPosition.z, 5, 1e-3);

    const Handle<Transform> sign = At("")->GetTransform();
    // Turned half round, the canvas shows its back to the camera, which takes no hits.
    sign->SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(EventSystem::Current()->RaycastTop(MIDDLE).object);
    // Facing as it did at first, but behind the camera.
    sign->SetPositionAndRotation({0, 0, -5}, Quaternion::Identity());
    EXPECT_FALSE(EventSystem::Current()->RaycastTop(MIDDLE).object);
}

TEST_F(UICanvas, WhatIsDrawnOnTopIsWhatIsHit) {
    Show(R"("/Red": {"Canvas": {}, "GraphicRaycaster": {}, "Image": {"color": "red"}},
            "/Blue": {"Image": {"color": "blue"}})");
    OffScreen screen;
    // Checks the picture and the raycast at the same point, so that the order of drawing and the
    // order of hits cannot drift apart.
    const auto expectOnTop = [&](std::string_view name, Color color) {
        EXPECT_TRUE(IsColor(screen.Capture().At(640, 360), color)) << name;
        EXPECT_EQ(EventSystem::Current()->RaycastTop(MIDDLE).object, At(name));
    };
    // A nested canvas without sorting of its own is drawn at its place among its siblings, so the
    // later Blue covers it.
    expectOnTop("Blue", Color::Blue());
    At("Blue")->SetSiblingIndex(0);
    expectOnTop("Red", Color::Red());
    Get<Canvas>("Red")->SetOverrideSorting(true);
    // With its own sorting the order among siblings no longer counts: -1 puts Red below the root
    // canvas, and 1 puts it above.
    Get<Canvas>("Red")->SetSortingOrder(-1);
    expectOnTop("Blue", Color::Blue());
    Get<Canvas>("Red")->SetSortingOrder(1);
    expectOnTop("Red", Color::Red());
    // A disabled canvas takes the graphic on its own object out of the picture and out of reach.
    Get<Canvas>("Red")->SetEnabled(false);
    expectOnTop("Blue", Color::Blue());
}

TEST_F(UICanvas, MasksAndGroupsLimitWhatIsSeenAndHit) {
    Show(R"("/Back": {"Image": {"color": "black", "raycastTarget": false}},
        "/Window": {"RectTransform": {"at": [50, 0], "size": 200}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5},
            "/Round": {"RectTransform": {"at": [-50, 0], "size": 200}, "Mask": {"showGraphic": false},
                "Image": {"sprite": "UI/Art/Circle", "raycastTarget": false},
                "/Paint": {"RectTransform": {"size": 600}, "Image": {"color": "red"}}}},
        "/After": {"RectTransform": {"at": [90, -90], "size": 10}, "Image": {"color": "blue"}})");
    OffScreen screen;
    const Bitmap frame = screen.Capture();
    // The window spans x from 590 to 790 and the circle from 540 to 740, so red shows from 590 to
    // 740 within the circle. The group's alpha of 0.5 over black makes it half red.
    EXPECT_TRUE(IsColor(frame.At(640, 360), {0.5f, 0, 0}));
    // 90 to the right and 90 up is about 127 from the middle of a circle whose radius is 100.
    EXPECT_TRUE(IsColor(frame.At(730, 450), Color::Black())) << "outside the circle";
    EXPECT_TRUE(IsColor(frame.At(570, 360), Color::Black())) << "outside the rectangle";
    // Outside the circle as well, but drawn after it: a mask must not go on cutting what follows
    // its subtree.
    EXPECT_TRUE(IsColor(frame.At(730, 270), Color::Blue()));
    EXPECT_TRUE(IsReachable(At("Window/Round/Paint")));
    // The first point is inside the circle but left of the window, the second inside the window
    // but right of the circle. Paint spans both, so only the masks can keep it from being hit.
    EXPECT_FALSE(EventSystem::Current()->RaycastTop({570, 360}).object);
    EXPECT_FALSE(EventSystem::Current()->RaycastTop({770, 360}).object);
}

/// Fades a graphic below it as it is disabled, as a button's state does when a group above it is hidden.
class FadesBelowWhenDisabled : public Component {
public:
    // Runs while the group above is going off, at a time when the graphic below has not been
    // stopped yet.
    void WhenDisabled() override { graphic->CrossFadeColor(Color::Red(), 0.5f); }
    Handle<Graphic> graphic;
};

// A fade asked of a graphic whose object is being hidden or destroyed, before the graphic itself has stopped, starts no
// routine on it and ends where it was asked to.
TEST_F(UICanvas, AFadeAskedOfAGraphicThatIsBeingHiddenOrDestroyedEndsAtOnce) {
    Show(R"("/Group": {"RectTransform": {}, "/Dot": {"RectTransform": {}, "Image": {}}})");
    const Handle<Image> dot = Get<Image>("Group/Dot");
    At("Group")->AddComponent<FadesBelowWhenDisabled>()->graphic = dot;
    RunFrames();
    std::vector<std::string> logged;
    // Listens as long as it lives. It is declared after the vector that it fills, so it is gone
    // before the vector is.
    const Subscription listening =
        EngineLog::OnEntry().Subscribe([&](const EngineLog::Entry& entry) { logged.push_back(entry.Text); });
    At("Group")->SetActive(false);
    EXPECT_EQ(logged, std::vector<std::string>());
    // Read with no frame in between: the tint is at the end of the fade already, though the fade
    // was to take half a second.
    EXPECT_EQ(dot->Tint(), Color::Red());

    // The same as the object is destroyed, while it is still active.
    At("Group")->SetActive(true);
    dot->SetTint(Color::White());
    RunFrames();
    DestroyImmediately(At("Group"));
    EXPECT_EQ(logged, std::vector<std::string>()) << "destroyed";
}

TEST_F(UICanvas, OnlyAChangeOfShapeRebuildsAMesh) {
    Show(R"("CanvasGroup": {}, "/Label": {"RectTransform": {}, "Text": {"text": "1"}})");
    const Handle<Text> label = Get<Text>("Label");
    const Handle<MeshCounter> counter = At("Label")->AddComponent<MeshCounter>();
    // The counter is in place before the first frame, so the first build of the mesh is the one
    // rebuild expected below.
    RunFrames();
    label->SetText("1");
    label->GetRectTransform()->SetAnchoredPosition({5, 5});
    label->CrossFadeAlpha(0.5f, 0.1f);
    Get<CanvasGroup>("")->SetAlpha(0.5f);
    RunSeconds(0.2);
    // Setting the same text, moving the label, fading it and changing the group's alpha leave the
    // vertices as they were.
    EXPECT_EQ(counter->rebuilds, 1);
    EXPECT_EQ(label->Tint().a, 0.5f);

    label->SetText("2");
    label->SetFontSize(30);
    // Both changes wait for this frame and share one rebuild.
    RunFrames();
    EXPECT_EQ(counter->rebuilds, 2);
    // Glyphs may lie elsewhere in a rebuilt atlas, so a label has to read its texture coordinates
    // again although its text is the same.
    GlyphAtlas::I().Rebuild();
    RunFrames();
    EXPECT_EQ(counter->rebuilds, 3);
}

// A damage number: an outlined bold label that shows a new number in most frames of a fight.
TEST_F(UICanvas, ALabelWithRoomForANumberShowsAnyWithoutAllocating) {
    if (!Testing::CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    // The digits have been measured, and drawn at another size.
    Show(R"("/Label": {"RectTransform": {"size": 400}, "Text": {"text": "0123456789", "fontSize": 20}})");
    const Handle<Text> label = Get<Text>("Label");
    label->SetStyle(FontStyle::Bold);
    RunFrames();
    label->SetText("7");
    label->SetFontSize(37);
    label->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    At("Label")->AddComponent<Outline>();
    // Makes room beforehand for the longest int, so that a longer number later on finds its space
    // ready.
    label->ReserveCharacters(Text::LONGEST_INT);
    // The canvas's lists of meshes to rebuild get room for the rebuilds below, done without a frame between them.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 16; ++i) {
            // Alternates between two texts, since setting the same one again would rebuild
            // nothing.
            label->SetText(i % 2 == 0 ? "77" : "7");
            label->RebuildMeshIfOutdated();
        }
        RunFrames();
    }
    // One digit at this weight and size has brought the others; the room holds the longest number and its outline.
    const std::size_t before = Testing::AllocationCount();
    // Grows from two to ten digits and ends with one, so both longer and shorter texts have to fit
    // in the room that is there.
    for (const std::string_view text : {"12", "345", "68090", "2147483647", "1"}) {
        label->SetText(std::string(text));
        label->RebuildMeshIfOutdated();
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    // The last text is one digit, drawn as one quad and four copies for the outline.
    EXPECT_EQ(label->GetMesh().VertexCount(), 5 * 4);
}

// Taps as quick as a player's attacks in a fight, by the mouse button and by a finger, over a button inside a panel
// that takes presses too.
TEST_F(UICanvas, ATapOnAButtonAllocatesNothingOnceOneHasBeenSeen) {
    if (!Testing::CountsAllocations())
        GTEST_SKIP() << "allocations are counted under the address sanitizer";
    Show(R"("/Panel": {"Image": {}, "Button": {}, "/Inner": {"Image": {}, "Button": {}}})");
    int clicks = 0;
    Get<Button>("Panel/Inner")->onClick.Add([&] { ++clicks; });
    // The panel has a button too, but a tap belongs to the innermost one; a click that reached the
    // panel would fail the test.
    Get<Button>("Panel")->onClick.Add([] { ADD_FAILURE(); });
    const Vector2 point = ScreenPointOf(At("Panel/Inner"));
    for (const auto& [pointer, tap] : {std::pair{"mouse", &ClickAt}, std::pair{"finger", &TapAt}}) {
        SCOPED_TRACE(pointer);
        clicks = 0;
        tap(point);
        // Two taps come before the count, as the first ones may still allocate what later ones use
        // again. The third is measured, which makes three clicks.
        tap(point);
        const std::size_t before = Testing::AllocationCount();
        tap(point);
        EXPECT_EQ(Testing::AllocationCount(), before);
        EXPECT_EQ(clicks, 3);
    }
}

// A captured mouse has no place on the screen: what it hovered is left, its clicks press nothing, and the UI is not
// under it; once it is free again it presses what its pointer, still where it was, stands on.
TEST_F(UICanvas, ACapturedMouseReachesNoUI) {
    Show(R"("/Panel": {"Image": {}, "Button": {}})");
    int clicks = 0;
    Get<Button>("Panel")->onClick.Add([&] { ++clicks; });
    // Keeps the mouse a mouse, so that what is captured below is also what does the clicking.
    Input::SetMouseActsAsTouch(false);
    const Vector2 point = ScreenPointOf(At("Panel"));
    ClickAt(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUI());

    Input::SetMouseCaptured(true);
    // Press and release both fall within the capture, with a movement between them, and neither
    // may reach the button.
    Input::PostMouseButton(MouseButton::Left, true);
    RunFrames();
    Input::PostMouseDelta({40, 0});
    Input::PostMouseButton(MouseButton::Left, false);
    RunFrames();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI());

    Input::SetMouseCaptured(false);
    // The movement posted during the capture has not shifted the pointer, so the next click lands
    // on the panel without being aimed again.
    EXPECT_EQ(Input::GetMouse().position, point);
    ClickMouse(MouseButton::Left);
    EXPECT_EQ(clicks, 2);
}

// Two fingers on a button inside a panel: the one lifted in the frame that another comes down, and the other abandoned
// from inside the first one's release, each getting its events in order and a record of its own.
TEST_F(UICanvas, FingersGetTheirEventsInOrderWhenOneIsLiftedAsAnotherComesDownOrIsAbandonedInARelease) {
    Show(R"("/Panel": {"Image": {}, "/Inner": {"Image": {}}})");
    std::string log;
    for (const char* path : {"Panel", "Panel/Inner"})
        At(path)->AddComponent<PointerLog>()->log = &log;
    const Vector2 point = ScreenPointOf(At("Panel/Inner"));
    // Hands over what has been logged and leaves the log empty, so each check below sees only the
    // events since the last one.
    const auto taken = [&log] { return std::exchange(log, {}); };

    FingerDown(point, 0);
    FingerDown(point, 1);
    // Entering is told to the object hit and then to the one above it, while a press goes to the
    // innermost handler alone.
    EXPECT_EQ(taken(), "Inner.enter0 Panel.enter0 Inner.down0 Inner.enter1 Panel.enter1 Inner.down1 ");

    // Lifted, and another finger down, in one frame: the new finger's record starts afresh.
    Canvas::UpdateAll();
    Input::PostTouch(0, TouchPhase::Ended, point);
    Input::PostTouch(2, TouchPhase::Began, point);
    RunFrames();
    // The lifted finger gets its release, click and exits before the new one enters, although both
    // were posted for the same frame.
    EXPECT_EQ(taken(), "Inner.up0 Inner.click0 Inner.exit0 Panel.exit0 Inner.enter2 Panel.enter2 Inner.down2 ");

    // Turning the event system off in a release abandons the other finger there; the first still clicks after.
    const Handle<PointerLog> inner = Get<PointerLog>("Panel/Inner");
    inner->thenAfter = "up1";
    // Runs in the middle of the release of finger 1, when its up event has been sent and its click
    // has not.
    inner->then = [&] { EventSystem::Current()->SetEnabled(false); };
    FingerUp(point, 1);
    // Disabling the system sends both fingers out at once. Finger 2 gets a release without a
    // click, as it was abandoned; finger 1 still has its own record after that, and its click
    // follows.
    EXPECT_EQ(taken(), "Inner.up1 Inner.exit1 Panel.exit1 Inner.up2 Inner.exit2 Panel.exit2 (1 clicks) Inner.click1 ");
}

TEST_F(UICanvas, PatchedBatchesDrawWhatFreshOnesDo) {
    ShowResource("UI/WidgetPage");
    OffScreen screen;
    // The texts go from one glyph to many, to none and to many again, so the label's share of the
    // batches has to grow, vanish and come back.
    for (const std::string text : {"V", "Victory! 勝利!!", "", "Victory over all of them"}) {
        Get<Text>("Type/Title")->SetText(text);
        const Bitmap patched = screen.Capture();
        // Hiding the canvas for a frame makes it build its batches anew when it is shown again.
        // That picture is the measure for the patched one.
        At("")->SetActive(false);
        RunFrames();
        At("")->SetActive(true);
        RunSeconds(0.2);
        EXPECT_TRUE(patched.pixels == screen.Capture().pixels) << text;
    }
}

// A modifier that changes a few vertices in place draws what a rebuild draws, and rebuilds nothing; beside another
// modifier, or with a rebuild due, it is refused and rebuilds.
TEST_F(UICanvas, AMeshEditedInPlaceDrawsWhatARebuildDraws) {
    Show(R"("/Label": {"RectTransform": {"size": [600, 80]}, "Text": {"text": "Victory over all", "fontSize": 40}})");
    const Handle<Text> label = Get<Text>("Label");
    const Handle<QuadClearer> clearer = At("Label")->AddComponent<QuadClearer>();
    RunFrames();
    OffScreen screen;
    const auto expectAsFresh = [&](const std::string& step) {
        const Bitmap patched = screen.Capture();
        // Copied before the rebuild below overwrites the vertices that were edited in place.
        const std::vector<UIVertex> edited(label->GetMesh().Vertices().begin(), label->GetMesh().Vertices().end());
        label->SetVerticesDirty();
        label->RebuildMeshIfOutdated();
        // Compared byte by byte: an edit has to leave exactly the vertices that a rebuild makes,
        // not merely ones that look the same.
        EXPECT_TRUE(std::ranges::equal(edited, label->GetMesh().Vertices(), [](const UIVertex& a, const UIVertex& b) {
            return std::memcmp(&a, &b, sizeof(UIVertex)) == 0;
        })) << step;
        // The vertices agree by now; this checks that the edit also reached the batches from which
        // the first picture was drawn.
        At("")->SetActive(false);
        RunFrames();
        At("")->SetActive(true);
        EXPECT_TRUE(patched.pixels == screen.Capture().pixels) << step;
    };
    // Goes forward, back, to the same quad again and forward once more, so the old quad lies
    // before, behind and upon the new one. On the same quad the range is just its four vertices.
    for (const int quad : {3, 7, 1, 1, 12}) {
        const int rebuilds = clearer->rebuilds;
        clearer->Clear(quad);
        EXPECT_TRUE(clearer->wasInPlace) << quad;
        EXPECT_EQ(clearer->rebuilds, rebuilds) << quad;
        expectAsFresh("quad " + std::to_string(quad));
    }
    // Two edits in one frame are drawn together.
    clearer->Clear(2);
    // The first edit gives quad 12 its colour back and this one does the same for quad 2, so one
    // cleared quad is left when the frame is drawn.
    clearer->Clear(9);
    expectAsFresh("two in a frame");

    label->SetText("Victory over all of them");
    // No frame has run since the text was set, so a rebuild is still due and the edit is refused.
    clearer->Clear(4);
    EXPECT_FALSE(clearer->wasInPlace);
    expectAsFresh("after a new text");
    At("Label")->AddComponent<Shadow>();
    // Runs the rebuild that the new shadow asks for, so the refusal below comes from the shadow
    // and not from a rebuild still waiting.
    RunFrames();
    clearer->Clear(5);
    EXPECT_FALSE(clearer->wasInPlace);
    expectAsFresh("beside a shadow");
}

/// A root canvas with a nested one that has batches of its own, and some of everything that a walk reads.
constexpr std::string_view KEPT_PAGE = R"("/Panel": {"RectTransform": {"size": 700}, "CanvasGroup": {},
        "Image": {"color": "#333333"},
        "/Label": {"RectTransform": {"at": [-200, 250], "size": [300, 80]}, "Text": {"text": "One", "fontSize": 40}},
        "/Back": {"RectTransform": {"at": [-200, 0], "size": 100}, "Image": {"color": "red"}},
        "/Front": {"RectTransform": {"at": [-170, 0], "size": 100}, "Image": {"color": "green"}},
        "/Window": {"RectTransform": {"at": [150, 150], "size": 100}, "RectMask": {},
            "/Wide": {"RectTransform": {"size": [300, 40]}, "Image": {"color": "blue"}}},
        "/Round": {"RectTransform": {"at": [150, 0], "size": 100}, "Mask": {}, "Image": {"sprite": "UI/Art/Circle"},
            "/Fill": {"RectTransform": {"size": [200, 40]}, "Image": {"color": "magenta"}}},
        "/Over": {"RectTransform": {"at": [0, -200], "size": 120}, "Canvas": {"overrideSorting": true},
            "GraphicRaycaster": {},
            "Image": {"color": "blue"}, "/Dot": {"RectTransform": {"size": 40}, "Image": {"color": "yellow"}}}},
    "/Spare": {"RectTransform": {"at": [450, 300], "size": 60}, "Image": {"color": "cyan"}})";

TEST_F(UICanvas, AnUnchangedFrameWalksNoCanvasAndStillAnswersPointers) {
    Show(std::string(KEPT_PAGE));
    // The first frame walks the page and keeps the result; the second finds it unchanged, and its
    // counts are the ones read below.
    RunFrames(2);
    const CanvasPass& pass = CanvasPass::I();
    EXPECT_EQ(pass.WalkedLayers(), 0);
    // The root canvas and the nested one in Over.
    EXPECT_EQ(pass.ReusedLayers(), 2);
    // Back reaches from x 390 to 490 and Front from 420 to 520, so both lie under this point and
    // Front, the later one, wins. The kept layers have to know that order without a walk.
    EXPECT_EQ(EventSystem::Current()->RaycastTop({470, 360}).object, At("Panel/Front"));
    EXPECT_TRUE(IsReachable(At("Panel/Over/Dot")));

    Get<Image>("Panel/Over/Dot")->SetColor(Color::Black());
    RunFrames();
    EXPECT_EQ(pass.WalkedLayers(), 1) << "only the nested canvas";
    Get<Text>("Panel/Label")->SetText("Two");
    RunFrames();
    EXPECT_EQ(pass.WalkedLayers(), 1) << "only the root";
    Get<RectTransform>("Panel/Over")->SetAnchoredPosition({10, -200});
    RunFrames();
    EXPECT_EQ(pass.WalkedLayers(), 2) << "a nested canvas's place is read by the walk above it";
}

TEST_F(UICanvas, KeptBatchesDrawWhatAFreshWalkDraws) {
    // One change to the page: `before` brings the page into the state that the change starts from,
    // and `apply` makes the change.
    struct Case {
        std::string_view change;
        std::function<void()> before;
        std::function<void()> apply;
    };
    const auto nothing = [] {};
    // Declared outside the cases, because one lambda of a case fills it and another one uses it
    // later.
    Handle<SceneObject> other;
    // A root canvas of its own with one dot on it.
    const auto makeOther = [&] {
        other = SceneObject::Create("Other");
        other->AddComponent<RectTransform>();
        other->AddComponent<Canvas>();
        const Handle<SceneObject> dot = SceneObject::Create("Dot", other->GetTransform());
        dot->AddComponent<Image>()->SetColor(Color::White());
        dot->GetComponent<RectTransform>()->SetSizeDelta({60, 60});
        dot->GetComponent<RectTransform>()->SetAnchoredPosition({300, -300});
    };
    const std::initializer_list<Case> cases{
        {"a text", nothing, [this] { Get<Text>("Panel/Label")->SetText("Three"); }},
        {"a colour", nothing, [this] { Get<Image>("Panel/Back")->SetColor(Color::White()); }},
        {"a tint", nothing, [this] { Get<Image>("Panel/Front")->SetTint(Color::Black()); }},
        {"a fade", nothing,
         [this] {
             Get<Image>("Panel/Front")->CrossFadeAlpha(0, 0.1f);
             // Runs past the end of the fade, so that the two pictures compared are not taken from
             // different moments of it.
             RunSeconds(0.2);
         }},
        {"a material", nothing,
         [this] {
             // A clone, as colouring the default material itself would change other graphics that
             // use it.
             const Ptr<Material> dark = Material::DefaultUi()->Clone();
             dark->SetMainColor(Color::Black());
             Get<Image>("Panel/Front")->SetMaterial(dark);
         }},
        {"an anchored position", nothing,
         [this] { Get<RectTransform>("Panel/Front")->SetAnchoredPosition({-100, 50}); }},
        {"a size", nothing, [this] { Get<RectTransform>("Panel/Back")->SetSizeDelta({300, 20}); }},
        {"anchors", nothing, [this] { Get<RectTransform>("Panel/Back")->SetAnchors(AnchorPreset::TopLeft); }},
        {"a rotation", nothing, [this] { At("Panel/Front")->GetTransform()->SetLocalEulerAngles({0, 0, 45}); }},
        {"a scale above", nothing, [this] { At("Panel")->GetTransform()->SetLocalScale({0.5f, 0.5f, 1}); }},
        {"a hidden object", nothing, [this] { At("Panel/Front")->SetActive(false); }},
        {"a shown object", [this] { At("Panel/Front")->SetActive(false); },
         [this] { At("Panel/Front")->SetActive(true); }},
        {"a disabled graphic", nothing, [this] { Get<Image>("Panel/Front")->SetEnabled(false); }},
        {"the order of siblings", nothing, [this] { At("Panel/Back")->SetSiblingIndex(9); }},
        {"a new object", nothing,
         [this] {
             const Handle<SceneObject> added = SceneObject::Create("Added", At("Panel")->GetTransform());
             added->AddComponent<Image>()->SetColor(Color::White());
             added->GetComponent<RectTransform>()->SetSizeDelta({50, 50});
         }},
        {"a destroyed object", nothing, [this] { Destroy(At("Panel/Front")); }},
        {"another parent", nothing, [this] { At("Spare")->SetParent(At("Panel/Over"), KeepPose::Local); }},
        {"a group's alpha above a nested canvas", nothing, [this] { Get<CanvasGroup>("Panel")->SetAlpha(0.5f); }},
        {"a disabled group", [this] { Get<CanvasGroup>("Panel")->SetAlpha(0.5f); },
         [this] { Get<CanvasGroup>("Panel")->SetEnabled(false); }},
        {"a disabled nested canvas", nothing, [this] { Get<Canvas>("Panel/Over")->SetEnabled(false); }},
        {"an enabled nested canvas", [this] { Get<Canvas>("Panel/Over")->SetEnabled(false); },
         [this] { Get<Canvas>("Panel/Over")->SetEnabled(true); }},
        {"a canvas that stops sorting apart", [this] { Get<Canvas>("Panel/Over")->SetSortingOrder(-1); },
         [this] { Get<Canvas>("Panel/Over")->SetOverrideSorting(false); }},
        {"a change inside a nested canvas", nothing,
         [this] { Get<Image>("Panel/Over/Dot")->SetColor(Color::Black()); }},
        {"a rectangle mask's padding", nothing, [this] { Get<RectMask>("Panel/Window")->SetPadding({.left = 40}); }},
        {"a disabled rectangle mask", nothing, [this] { Get<RectMask>("Panel/Window")->SetEnabled(false); }},
        {"a mask's graphic hidden", nothing, [this] { Get<Mask>("Panel/Round")->SetShowGraphic(false); }},
        {"a disabled mask", nothing, [this] { Get<Mask>("Panel/Round")->SetEnabled(false); }},
        {"a root canvas come under the panel",
         [&] {
             makeOther();
             // Lets the new canvas be drawn as a root of its own first, so that its layer is one
             // already kept when it comes under the panel.
             RunFrames();
         },
         [&] { other->SetParent(At("Panel"), KeepPose::Local); }},
        {"a new root canvas", nothing, makeOther},
        {"a nested canvas taken out to stand as a root", nothing,
         [this] { At("Panel/Over")->SetParent(nullptr, KeepPose::Local); }},
    };
    OffScreen screen;
    for (const Case& each : cases) {
        // Each case starts from a page built anew, so no change carries over into the next.
        Show(std::string(KEPT_PAGE));
        each.before();
        const Bitmap before = screen.Capture();
        each.apply();
        const Bitmap kept = screen.Capture();
        // A change that cannot be seen would let the comparison below pass even if the kept
        // batches had missed it.
        EXPECT_FALSE(kept.pixels == before.pixels) << each.change << " shows nothing";
        // Drops what was kept, so the next capture walks the same page afresh. Nothing else
        // changes between the two pictures.
        CanvasPass::I().ForgetPlacements();
        EXPECT_TRUE(kept.pixels == screen.Capture().pixels) << each.change;
    }
}

TEST_F(UICanvas, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        // The middle of the filled area as a fraction of the rectangle, counted from its lower
        // left corner. It tells fills of equal share apart: a quarter from the top clockwise lies
        // at {0.75, 0.75}, one from the left the other way at {0.25, 0.25}.
        Vector2 middle;
    };
    // Four times as wide as high, so a fill that treated the rectangle as a square would miss its
    // share or its middle.
    const Rect rect{-40, -10, 80, 20};
    for (const Case& fill : std::initializer_list<Case>{
             {FillMethod::Horizontal, FillOrigin::Right, true, 0.5f, {0.75f, 0.5f}},
             {FillMethod::Vertical, FillOrigin::Bottom, true, 0.2f, {0.5f, 0.1f}},
             {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {0.75f, 0.75f}},
             {FillMethod::Radial360, FillOrigin::Left, false, 0.25f, {0.25f, 0.25f}},
             {FillMethod::Radial360, FillOrigin::Bottom, true, 1, {0.5f, 0.5f}},
             {FillMethod::Radial180, FillOrigin::Bottom, true, 0.5f, {0.25f, 0.5f}},
             {FillMethod::Radial90, FillOrigin::Bottom, true, 0.5f, {1 / 3.0f, 1 / 3.0f}},
         }) {
        UIMesh mesh;
        ImageGeometry{.rect = rect}.AddFilled(mesh, fill.method, fill.origin, fill.amount, fill.clockwise);
        // Share and middle are compared together as one vector. Half of the 90 degree fill is the
        // triangle below the diagonal from the upper left to the lower right, whose middle is at a
        // third of both sides.
        EXPECT_LT(Vector3::Distance(CoverageOf(mesh, rect), {fill.amount, fill.middle.x, fill.middle.y}), 1e-4)
            << static_cast<int>(fill.method) << " from " << static_cast<int>(fill.origin);
    }
}

TEST_F(UICanvas, SlicesAndTilesCoverTheRectangleExactly) {
    // The second rectangle is 12 wide, less than its left and right borders together, so the
    // borders have to give way instead of overlapping.
    for (const Rect rect : {Rect(0, 0, 95, 50), Rect(0, 0, 12, 50)}) {
        // Without a size for the tile the middle is still covered, and a tile a millionth wide,
        // which would need millions of columns, may neither hang nor leave a gap.
        for (const Vector2 tile : {Vector2(), Vector2(20, 20), Vector2(1e-6f, 20)}) {
            UIMesh mesh;
            ImageGeometry{.rect = rect, .border = {10, 5, 10, 5}}.AddTiled(mesh, tile);
            EXPECT_NEAR(CoverageOf(mesh, rect).x, 1, 1e-3);
        }
    }
}

TEST_F(UICanvas, StoredListenersAreCopiedWithTheirObjectButCallbacksAreNot) {
    // The targets are written relative to the button's own object, so in a copy they have to lead
    // to the copy's group. The first listener names a method that does not exist and must not keep
    // the second from running.
    Show(R"("/Card": {"RectTransform": {}, "Image": {}, "CanvasGroup": {}, "Button": {"onClick": [
        {"target": "#.:CanvasGroup", "method": "Missing"},
        {"target": "#.:CanvasGroup", "method": "SetAlpha", "argument": 0}]}})");
    Get<Button>("Card")->onClick.Add([] { ADD_FAILURE(); });
    const Handle<SceneObject> copy = Instantiate(At("Card"), At("")->GetTransform());
    // Has to come before the tap that logs the error.
    ExpectError("Missing");
    Tap(copy);
    // The copy faded itself and left the original alone. The callback added in code would have
    // failed the test had it been copied.
    EXPECT_EQ(copy->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Get<CanvasGroup>("Card")->Alpha(), 1);
}

TEST_F(UICanvas, AnotherInputSourceMovesAHeldPressToWhatIsNowUnderIt) {
    Show(R"("/Under": {"Image": {}, "Button": {}}, "/Over": {"Image": {}, "Button": {}})");
    std::string clicked;
    Get<Button>("Under")->onClick.Add([&] { clicked += "under"; });
    Get<Button>("Over")->onClick.Add([&] { clicked += "over"; });
    const Handle<EventSystem> events = EventSystem::Current();
    // Over is the later sibling, so the press begins on it.
    FingerDown(MIDDLE);
    EXPECT_TRUE(events->IsPointerOverUI(0));

    // With Over out of the way the same point now hits Under, while the finger is still down.
    Get<Image>("Over")->SetRaycastTarget(false);
    events->SetInputSource(At("")->AddComponent<OneFinger>());
    // Called by hand, so the other source is read exactly once before the usual input comes back.
    events->Process();
    events->SetInputSource(nullptr);
    EXPECT_EQ(events->Selected(), At("Under"));
    FingerUp(MIDDLE);
    // The press had moved on, so the release clicks Under, and Over gets no click.
    EXPECT_EQ(clicked, "under");
}

// A rectangle set to a world position under an unturned, unscaled root, placed or not, keeps to its own rule as under
// any other parent: its local position and its anchored position are those that setting the root's reading of the
// world position gives.
TEST_F(UICanvas, ARectangleSetToAWorldPositionUnderAPlainRootKeepsItsOwnRule) {
    const Handle<SceneObject> root = SceneObject::Create("Plain");
    // Without turn or scale the root's reading of a world position is a plain subtraction: {110,
    // 30, 0.5} becomes {100, 50, 0}, and the root's own position becomes zero.
    root->GetTransform()->SetLocalPosition({10, -20, 0.5f});
    const Handle<RectTransform> set = SceneObject::Create("Set", root->GetTransform())->AddComponent<RectTransform>();
    const Handle<RectTransform> reference =
        SceneObject::Create("Reference", root->GetTransform())->AddComponent<RectTransform>();
    for (const bool placed : {true, false})
        for (const Vector3& world : {Vector3{110, 30, 0.5f}, Vector3{-5.5f, 0.25f, 2}, Vector3{10, -20, 0.5f}}) {
            SCOPED_TRACE(testing::Message()
                         << (placed ? "placed" : "stale") << ", to " << world.x << ", " << world.y << ", " << world.z);
            // Asking for the matrix has each rectangle placed before it is moved. In the other
            // rounds the step is left out, and the outcome has to be the same.
            for (const Handle<RectTransform>& each : {set, reference})
                if (placed)
                    each->LocalToWorld();
            set->SetPosition(world);
            // Takes the long way through the root's inverse and the local position, as the measure
            // for SetPosition above.
            reference->SetLocalPosition(root->GetTransform()->InverseTransformPoint(world));
            EXPECT_EQ(set->LocalPosition(), reference->LocalPosition());
            EXPECT_EQ(set->AnchoredPosition(), reference->AnchoredPosition());
            EXPECT_EQ(set->Position(), reference->Position());
        }
}

} // namespace
} // namespace Engine
