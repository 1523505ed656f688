/*
 * Checks that changes made over time reach canvas graphics, whether they come from tweens, an
 * animation clip or a particle system. A test registers a screen as JSON, instantiates it, lets
 * simulated time pass and reads the state the components ended in. The waits matter: values are
 * compared after the motion should have finished, so a wait shorter than the motion would read a
 * value on its way.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/ParticleGraphic.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Engine {
namespace {

// The text is pasted in after a comma, so it must hold at least one JSON member and no trailing
// comma. The returned handle is the child, whose parent carries the Canvas.
Handle<SceneObject> OpenPanel(const std::string& components) {
    Resources::Add("Screen.json", R"({"Canvas": {}, "/Panel": {"RectTransform": {}, )" + components + "}}");
    return Instantiate(Resources::Load<SceneObject>("Screen"))->Find("Panel");
}

TEST(UiMotionTest, TweensOfOneGraphicLeaveEachOthersValuesAlone) {
    const auto panel = OpenPanel(R"("Image": {"color": "#f00"})");
    const auto image = panel->GetComponent<Image>();
    const auto rect = panel->GetComponent<RectTransform>();
    // The three tweens overlap but write separate channels: alpha, x and y. A tween that wrote
    // back the whole colour or position it started from would undo the others.
    Tweens::Fade(image, 0.5f, 0.5f);
    Tweens::AnchoredMoveAxis(rect, 0, 30, 0.25f);
    Tweens::AnchoredMoveAxis(rect, 1, 40, 0.5f);
    Testing::RunSeconds(1);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(30, 40));
}

TEST(UiMotionTest, AClipFromContentMovesAndRepaintsAGraphic) {
    // Curve keys are pairs of time and value. The clip is as long as its latest key, here the
    // node's 0.4 s and not the fields' 0.2 s.
    Resources::Add("Show.json", R"({"type": "AnimationClip",
        "fields": [{"component": "Image", "field": "m_Color.a", "curve": [[0, 1], [0.2, 0.2]]},
                   {"component": "RectTransform", "field": "m_AnchoredPosition.x", "curve": [[0, 0], [0.2, 70]]}],
        "nodes": [{"scale": {"times": [0, 0.4], "values": [0.9, 2]}}]})");
    const auto panel = OpenPanel(R"("Image": {}, "Animator": {})");
    const auto clip = Resources::Load<AnimationClip>("Show");
    EXPECT_EQ(clip->Length(), 0.4f);

    panel->GetComponent<Animator>()->PlayClip(clip);
    Testing::RunSeconds(0.5);
    // Vertex colours are bytes: the last alpha key, 0.2, becomes 0.2 * 255 = 51.
    EXPECT_EQ(panel->GetComponent<Image>()->GetMesh().Vertices().front().color.a, 51);
    EXPECT_EQ(panel->GetTransform()->LocalPosition().x, 70);
    EXPECT_EQ(panel->GetTransform()->LocalScale().y, 2);
}

TEST(UiMotionTest, TheCanvasDrawsParticlesWhileTheyLive) {
    const auto panel = OpenPanel(R"("ParticleRenderer": {}, "ParticleGraphic": {},
        "ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 2]], "speed": [0, 0], "size": [20, 20]}})");
    // The reference is taken before the first particle is drawn and read again later, so the
    // graphic has to refill one mesh and not replace it.
    const UIMesh& mesh = panel->GetComponent<ParticleGraphic>()->GetMesh();
    Testing::RunSeconds(0.5);
    // Two particles at six vertices each make 12. They do not move, so a size of 20 puts the first
    // corner at (-10, 10).
    ASSERT_EQ(mesh.VertexCount(), 12);
    EXPECT_TRUE(Testing::IsNear(mesh.Vertices().front().position, {-10, 10, 0}));
    EXPECT_FALSE(panel->GetComponent<ParticleRenderer>()->IsEnabled());
    Testing::RunSeconds(1);
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST(UiMotionTest, ParticlesWithoutAPictureOfTheirOwnAreSoftDiscsOnTheCanvasAsInTheScene) {
    const auto panel = OpenPanel(R"("ParticleRenderer": {}, "ParticleGraphic": {},
        "ParticleSystem": {"settings": {"duration": 0.1, "bursts": [[0, 2]], "speed": [0, 0], "size": [20, 20]}})");
    const Ptr<Texture> disc = panel->GetComponent<ParticleGraphic>()->MainTexture();
    ASSERT_TRUE(disc);
    EXPECT_GT(disc->GetPixel(disc->Width() / 2, disc->Height() / 2).a, 0.9f) << "opaque at the centre";
    EXPECT_EQ(disc->GetPixel(0, 0).a, 0) << "clear in the corners";
    // The middles of two adjoining edges lie equally far from the centre, so a round picture has
    // the same alpha there.
    EXPECT_EQ(disc->GetPixel(disc->Width() / 2, 0).a, disc->GetPixel(0, disc->Height() / 2).a) << "round";

    const auto material = Material::Create("Particle");
    material->SetMainTexture(Texture::White());
    panel->GetComponent<ParticleRenderer>()->SetSharedMaterial(material);
    EXPECT_EQ(panel->GetComponent<ParticleGraphic>()->MainTexture(), Texture::White()) << "a material's picture holds";
}

} // namespace
} // namespace Engine
