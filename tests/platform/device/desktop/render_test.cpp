#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "content/art/block_art.h"
#include "content/art/palette.h"
#include "content/art/sprites.h"
#include "desktop_fixture.h"
#include "picture_checks.h"
#include "platform/anim/light.h"
#include "platform/anim/particle_simulation.h"
#include "platform/anim/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine::test {
namespace {

namespace art = content::art;

// A small scene from the game's own art: a camera looking down on three blocks in a row, lit
// straight from above so a top face shows exactly its own colour (ambient 0.4 plus sun 0.6).
class RenderTest : public DesktopTest {
protected:
    void SetUp() override {
        Open(Options());
        if (!device_) return;
        art::RegisterSprites(engine_.System<TextureLibrary>());
        SceneObject& eye = engine_.CreateObject("camera");
        camera_ = &eye.AddComponent<Camera>();
        camera_->background = Color::Hex(0x203040);
        eye.SetPosition({1.1f, 6, -3.5f});
        eye.SetRotation(Quat::LookRotation(Vec3{1.1f, 0, 0} - eye.position()));
        SceneObject& sun = engine_.CreateObject("sun");
        sun.SetEulerAngles({90, 0, 0});
        sunLight_ = &sun.AddComponent<Light>();
        sunLight_->type = Light::Type::Directional;
        sunLight_->intensity = 0.6f;
        Block("ground_grass", {0, 0, 0});
        Block("road_straight", {1.1f, 0, 0});
        Block("no_such_block", {2.2f, 0, 0});
    }

    SceneObject& Block(std::string_view name, Vec3 at) {
        SceneObject& o = engine_.CreateObject(std::string(name));
        o.SetPosition(at);
        MeshRenderer& r = o.AddComponent<MeshRenderer>();
        r.mesh = art::BlockMesh(name);
        r.material = std::make_shared<Material>();
        return o;
    }

    SceneObject& Canvas() {
        // Made on first use and then shared by all widgets of a test; a test without widgets draws
        // no canvas.
        if (!canvas_) {
            canvas_ = &engine_.CreateObject("canvas");
            canvas_->AddComponent<engine::Canvas>();
        }
        return *canvas_;
    }

    // A widget of `size` canvas units whose bottom-left corner is `corner` units from the
    // canvas's bottom-left.
    SceneObject& Widget(const std::string& name, Vec2 corner, Vec2 size) {
        SceneObject& o = engine_.CreateObject(name, &Canvas());
        RectTransform& rt = o.AddComponent<RectTransform>();
        // With both anchors and the pivot at the bottom-left, the local position is the widget's
        // corner measured from the canvas's corner, and sizeDelta is its whole size. Other anchors
        // would change the meaning of both.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.sizeDelta = size;
        o.SetLocalPosition({corner.x, corner.y, 0});
        return o;
    }

    Picture Draw() {
        // The capture must follow the frame, since it reads what that frame left behind. Each call
        // also moves the engine on by one frame's time.
        device_->RunFrame(DesktopDevice::kPictureFrameTime);
        return device_->Capture();
    }

    virtual DesktopOptions Options() const { return Offscreen(270, 480); }
    void ExpectFewSmallChangesDrawnOnlyAroundThem();

    // Uses the camera as it stands now: a point worked out before the camera moves or turns is
    // stale afterwards.
    Vec3 OnScreen(Vec3 world) const { return camera_->WorldToScreenPoint(world); }

    Camera* camera_ = nullptr;
    Light* sunLight_ = nullptr;
    SceneObject* canvas_ = nullptr;
};

// Dark pixels where the tests' label (500, 40 .. 1060, 340 canvas units) is drawn.
int DarkInLabel(const Picture& pic) {
    int dark = 0;
    for (int y = 10; y < 10 + 75; ++y)
        for (int x = 125; x < 125 + 140; ++x) dark += PixelAt(pic, x, y).r < 80;
    return dark;
}

TEST_F(RenderTest, BlocksShowTheirColoursWhereTheCameraPutsThem) {
    if (!device_) return;
    Picture p = Draw();
    ASSERT_EQ(p.width, 270);
    ASSERT_EQ(p.height, 480);
    EXPECT_EQ(engine_.screen().width, 270);
    EXPECT_GT(DistinctColours(p), 8u) << "not a blank picture";
    // Counts the pixels that are not background. A twentieth of 270 x 480 is 6480 pixels, so a few
    // stray ones can't pass for three blocks.
    int scene = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) scene += !Near(PixelAt(p, x, y), ToRgb(camera_->background), 2);
    EXPECT_GT(scene, p.width * p.height / 20) << "the three blocks show";
    // Row 0 is the bottom one, so height - 3 lies near the top edge and this reads the upper left
    // corner.
    EXPECT_TRUE(Near(PixelAt(p, 2, p.height - 3), ToRgb(camera_->background), 2)) << "the background shows in a corner";
    // The grass on the left, the asphalt between the kerbs in the middle, magenta for a block
    // nobody drew on the right: a mirrored picture or culled top faces would swap or lose them.
    EXPECT_TRUE(Near(PixelAt(p, OnScreen({0, 0, 0})), ToRgb(art::palette::kGrass), 6));
    EXPECT_TRUE(Near(PixelAt(p, OnScreen({1.1f, 0, 0.05f})), ToRgb(art::palette::kAsphalt), 6));
    EXPECT_TRUE(Near(PixelAt(p, OnScreen({1.1f + 0.4f, 0.03f, 0})), ToRgb(art::palette::kPavement), 6));
    EXPECT_TRUE(Near(PixelAt(p, OnScreen({2.2f, 0, 0})), ToRgb(art::palette::kMissing), 6));
}

TEST_F(RenderTest, SurfacesTurnedFromTheSunAreDarkerAndPointLightsBrightenWhatIsNear) {
    if (!device_) return;
    // The soil side facing the camera gets ambient light only.
    Vec3 side = OnScreen({0, -0.25f, -0.5f});
    // The side's normal points along -z, at right angles to the downward sun, so the sun adds
    // nothing and 0.4 of the soil colour remains: a channel of 100 would show as 40.
    Picture lit = Draw();
    Rgb soil = ToRgb(art::palette::kSoil);
    Rgb shaded = PixelAt(lit, side);
    EXPECT_TRUE(Near(shaded, {soil.r * 4 / 10, soil.g * 4 / 10, soil.b * 4 / 10}, 6));

    SceneObject& lamp = engine_.CreateObject("lamp");
    // Stands 0.7 in front of the face at z = -0.5 and 0.25 above the sampled point, about 0.74
    // away and so well within the range of 3.
    lamp.SetPosition({0, 0, -1.2f});
    Light& point = lamp.AddComponent<Light>();
    point.type = Light::Type::Point;
    point.range = 3;
    Rgb brighter = PixelAt(Draw(), side);
    EXPECT_GT(brighter.r, shaded.r + 20);
    // The same point must fall back to its earlier value, which shows that the extra light came
    // from the lamp alone.
    point.SetEnabled(false);
    EXPECT_TRUE(Near(PixelAt(Draw(), side), shaded, 2)) << "a disabled light gives nothing";
}

TEST_F(RenderTest, TransparentMaterialsBlendOverWhatIsBehindThem) {
    if (!device_) return;
    MeshBuilder b;
    b.SetColor(Color::White()).AddQuad({0.6f, 0.6f});
    SceneObject& glass = engine_.CreateObject("glass");
    glass.SetPosition({0, 0.3f, 0});
    MeshRenderer& r = glass.AddComponent<MeshRenderer>();
    r.mesh = b.Share();
    r.material = std::make_shared<Material>();
    // At alpha 0.5 the result is half glass and half grass: red becomes (255 + grass.r) / 2, while
    // green and blue, which the glass lacks, drop to half the grass's. Being unlit keeps sun and
    // ambient out of this sum.
    r.material->color = {1, 0, 0, 0.5f};
    r.material->transparent = true;
    r.material->unlit = true;
    Rgb grass = ToRgb(art::palette::kGrass);
    Rgb seen = PixelAt(Draw(), OnScreen({0, 0.3f, 0}));
    EXPECT_TRUE(Near(seen, {(255 + grass.r) / 2, grass.g / 2, grass.b / 2}, 8))
        << seen.r << " " << seen.g << " " << seen.b;
}

TEST_F(RenderTest, TexturedMaterialsScrollWithTheirOffset) {
    if (!device_) return;
    // Left half red, right half blue.
    std::vector<std::uint8_t> px;
    // Sixteen RGBA pixels, 64 bytes in all: columns 0 and 1 are red, columns 2 and 3 blue, in each
    // row alike.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            px.insert(px.end(),
                      {static_cast<std::uint8_t>(x < 2 ? 255 : 0), 0, static_cast<std::uint8_t>(x < 2 ? 0 : 255), 255});
    engine_.System<TextureLibrary>().Add("halves", 4, 4, px);
    MeshBuilder b;
    b.AddQuad({0.8f, 0.8f});
    SceneObject& sheet = engine_.CreateObject("sheet");
    sheet.SetPosition({0, 0.2f, 0});
    MeshRenderer& r = sheet.AddComponent<MeshRenderer>();
    r.mesh = b.Share();
    r.material = std::make_shared<Material>();
    r.material->texture = "halves";
    r.material->unlit = true;
    // The sheet is 0.8 wide around x = 0, so x = -0.2 lies a quarter of the way across, in the
    // middle of the red half. An offset of 0.5 moves the lookup from 0.25 to 0.75, the middle of
    // the blue half.
    Vec3 left = OnScreen({-0.2f, 0.2f, 0});
    Rgb before = PixelAt(Draw(), left);
    EXPECT_GT(before.r, 200);
    EXPECT_LT(before.b, 50);
    // Changed on the material already in use; the next frame has to pick it up without the mesh or
    // texture being set again.
    r.material->mainTextureOffset = {0.5f, 0};
    Rgb after = PixelAt(Draw(), left);
    EXPECT_LT(after.r, 50);
    EXPECT_GT(after.b, 200);
}

TEST_F(RenderTest, ParticlesShowWhereTheyAre) {
    if (!device_) return;
    engine_.System<ParticleSimulation>();
    SceneObject& emitter = engine_.CreateObject("emitter");
    emitter.SetPosition({0, 0.5f, 0});
    ParticleSystem& ps = emitter.AddComponent<ParticleSystem>();
    // No speed, no further emission and a life far longer than one frame: the twenty particles
    // emitted below are the ones drawn. Equal start and end colours keep them white at whatever
    // age they are seen.
    ps.startSpeed = 0;
    ps.startSize = 0.6f;
    ps.lifetime = 100;
    ps.emissionRate = 0;
    ps.startColor = ps.endColor = {1, 1, 1, 1};
    ps.Emit(20);
    Rgb seen = PixelAt(Draw(), OnScreen({0, 0.5f, 0}));
    EXPECT_GT(seen.r, 230);
    EXPECT_GT(seen.b, 230) << "white smoke over the grass";
}

// The in-game page stands over the scenery however near the camera a tree reaches: a sheet of
// scenery right in front of the lens does not hide a widget.
TEST_F(RenderTest, WidgetsStayOverSceneryRightInFrontOfTheCamera) {
    if (!device_) return;
    Image& red = Widget("red", {40, 40}, {400, 200}).AddComponent<Image>();
    red.sprite = art::sprite::kWhite;
    red.color = {1, 0, 0, 1};
    MeshBuilder b;
    b.SetColor(Color::Hex(0x2e7d32)).AddBox({50, 50, 0.01f});
    SceneObject& leaves = engine_.CreateObject("leaves");
    leaves.SetPosition(camera_->object().position() + camera_->object().forward() * (camera_->nearClip * 1.5f));
    leaves.SetRotation(camera_->object().rotation());
    MeshRenderer& r = leaves.AddComponent<MeshRenderer>();
    r.mesh = b.Share();
    r.material = std::make_shared<Material>();
    r.material->unlit = true;
    Picture p = Draw();
    EXPECT_TRUE(Near(PixelAt(p, 60, 35), {255, 0, 0}, 2)) << "the widget over the leaves";
    EXPECT_TRUE(Near(PixelAt(p, 200, 300), {0x2e, 0x7d, 0x32}, 12)) << "the leaves fill the rest";
}

TEST_F(RenderTest, WidgetsDrawOverTheSceneWithSpritesFillsAndText) {
    if (!device_) return;
    // Canvas units are 1080 x 1920 over the 270 x 480 picture: four units a pixel.
    Image& red = Widget("red", {40, 40}, {400, 200}).AddComponent<Image>();
    red.sprite = art::sprite::kWhite;
    red.color = {1, 0, 0, 1};
    Image& half = Widget("half", {40, 400}, {400, 200}).AddComponent<Image>();
    half.color = {0, 1, 0, 1};
    half.fillMethod = Image::FillMethod::Horizontal;
    half.SetFillAmount(0.5f);
    Image& sheet = Widget("sheet", {500, 40}, {560, 300}).AddComponent<Image>();
    sheet.color = Color::White();
    Text& label = Widget("label", {500, 40}, {560, 300}).AddComponent<Text>();
    label.text = "88";
    label.fontSize = 200;
    label.color = Color::Black();

    Picture p = Draw();
    EXPECT_TRUE(Near(PixelAt(p, 60, 35), {255, 0, 0}, 2));
    EXPECT_TRUE(Near(PixelAt(p, 10 + 25, 100 + 25), {0, 255, 0}, 2)) << "the filled left half";
    EXPECT_FALSE(Near(PixelAt(p, 10 + 75, 100 + 25), {0, 255, 0}, 60)) << "the empty right half";
    int withText = DarkInLabel(p);
    EXPECT_GT(withText, 300) << "the label's glyphs";
    label.text.clear();
    EXPECT_EQ(DarkInLabel(Draw()), 0) << "the sheet without its label is all white";
}

// A white text with a dark shadow shows dark pixels beside its letters on a white sheet;
// without the shadow the sheet around the letters stays white.
TEST_F(RenderTest, AShadowedTextCastsItsShadowColour) {
    if (!device_) return;
    Image& sheet = Widget("sheet", {500, 40}, {560, 300}).AddComponent<Image>();
    sheet.color = Color::White();
    Text& label = Widget("label", {500, 40}, {560, 300}).AddComponent<Text>();
    label.text = "88";
    label.fontSize = 200;
    label.color = Color::White();
    EXPECT_EQ(DarkInLabel(Draw()), 0) << "white on white";
    label.shadow = Color::Black();
    EXPECT_GT(DarkInLabel(Draw()), 60) << "the shadow";
}

// A sprite of fine stripes drawn far smaller than its pixels is filtered down (a grey, not a
// scatter of its black and white stripes); drawn larger than its pixels, the stripes show.
TEST_F(RenderTest, ASpriteIsFilteredDownOnlyWhereItIsDrawnSmallerThanItsPixels) {
    if (!device_) return;
    constexpr int kSide = 48, kStripe = 3;
    std::vector<std::uint8_t> stripes;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t v = (x / kStripe) % 2 ? 255 : 0;
            stripes.insert(stripes.end(), {v, v, v, 255});
        }
    engine_.System<TextureLibrary>().Add("stripes", kSide, kSide, stripes);
    // Four canvas units a pixel: 5 x 5 pixels, and 100 x 100.
    Widget("small", {40, 40}, {20, 20}).AddComponent<Image>().sprite = "stripes";
    Widget("large", {400, 40}, {400, 400}).AddComponent<Image>().sprite = "stripes";
    Picture p = Draw();
    for (int y = 11; y < 14; ++y)
        for (int x = 11; x < 14; ++x) {
            const int v = PixelAt(p, x, y).r;
            EXPECT_TRUE(v > 60 && v < 195) << "pixel " << x << "," << y << " of the small one: " << v;
        }
    int dark = 0, light = 0;
    for (int x = 102; x < 198; ++x) {
        const int v = PixelAt(p, x, 60).r;
        dark += v < 30;
        light += v > 225;
    }
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 20);
}

// A picture of one colour per row (a shade) is drawn as bands of vertex colours: every row shows
// what the texture, filtered over the widget, would give it.
TEST_F(RenderTest, APictureOfOneColourPerRowShowsAsItsTextureFilteredWould) {
    if (!device_) return;
    constexpr int kRows = 64, kHeight = 200;
    std::vector<std::uint8_t> shade;
    std::vector<float> alpha;
    for (int y = 0; y < kRows; ++y) {
        const float t = static_cast<float>(y) / (kRows - 1);
        alpha.push_back(std::round(255 * 0.8f * t * t * (3 - 2 * t)) / 255);
        for (int x = 0; x < 8; ++x) shade.insert(shade.end(), {0, 0, 0, static_cast<std::uint8_t>(std::lround(alpha.back() * 255))});
    }
    engine_.System<TextureLibrary>().Add("shade", 8, kRows, shade);
    Widget("white", {0, 0}, {400, 4 * kHeight}).AddComponent<Image>().color = Color::White();
    Widget("shade", {0, 0}, {400, 4 * kHeight}).AddComponent<Image>().sprite = "shade";
    Picture p = Draw();
    for (int y = 0; y < kHeight; ++y) {
        // Filtered: the rows' colours at their centres, linear between, the edges clamped.
        const float at = std::clamp((static_cast<float>(y) + 0.5f) / kHeight * kRows - 0.5f, 0.0f, kRows - 1.0f);
        const auto row = static_cast<std::size_t>(at);
        const float f = at - static_cast<float>(row);
        const float a = alpha[row] + (alpha[std::min<std::size_t>(row + 1, kRows - 1)] - alpha[row]) * f;
        const int expected = static_cast<int>(std::lround(255 * (1 - a)));
        // Both count their rows from the bottom.
        const int seen = PixelAt(p, 50, y).r;
        EXPECT_NEAR(seen, expected, 2) << "row " << y;
    }
}

// A level plane facing up shows the colour LitColor gives it, so a background of that colour
// cannot be told from the plane drawn (the game shows its flat ground so).
TEST_F(RenderTest, ALevelPlaneShowsTheColourLitColorGivesIt) {
    if (!device_) return;
    sunLight_->object().SetEulerAngles({50, -30, 0});
    sunLight_->intensity = 1;
    sunLight_->color = Color::Hex(0xfff2d0);
    const Color sand = art::palette::kSand;
    SceneObject& plane = engine_.CreateObject("plane");
    plane.SetPosition({1.1f, 0.3f, 0});
    MeshRenderer& r = plane.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<const Mesh>(MeshBuilder().SetColor(sand).AddQuad({3, 3}).mesh());
    r.material = std::make_shared<Material>();
    camera_->background = LitColor(sand, {0, 1, 0}, *sunLight_);
    Picture p = Draw();
    const Rgb plainSeen = PixelAt(p, OnScreen({1.1f, 0.3f, 0})), background = PixelAt(p, 2, p.height - 3);
    EXPECT_TRUE(Near(plainSeen, background, 1)) << "the plane against its background colour";
    EXPECT_FALSE(Near(plainSeen, ToRgb(sand), 6)) << "lit, not its own colour";
}


// the picture is skipped, and whatever changes what is seen is drawn.
TEST_F(RenderTest, AFrameThatWouldRepeatThePictureIsNotDrawnWhileAnyVisibleChangeIs) {
    if (!device_) return;
    // SetUp keeps no pointer to its blocks, so the road is looked up by name among the root
    // objects.
    SceneObject* found = nullptr;
    for (const auto& root : engine_.roots())
        if (root->name() == "road_straight") found = root.get();
    ASSERT_NE(found, nullptr);
    SceneObject& road = *found;
    Image& panel = Widget("panel", {40, 40}, {400, 200}).AddComponent<Image>();
    panel.sprite = art::sprite::kWhite;
    panel.color = {1, 0, 0, 1};
    Text& label = Widget("label", {500, 40}, {560, 300}).AddComponent<Text>();
    label.text = "12";
    const GlRenderer& renderer = device_->renderer();
    // The widgets are in place before this first frame, so nothing differs between it and the next
    // one.
    Picture first = Draw();
    ASSERT_TRUE(renderer.lastFrame().redrawn);
    Picture same = Draw();
    EXPECT_FALSE(renderer.lastFrame().redrawn);
    EXPECT_EQ(same.pixels, first.pixels) << "the last picture still stands";
    EXPECT_GT(renderer.lastFrame().drawCalls, 0) << "counts of the picture standing";

    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    // The changes are applied in this order and add up, each on top of those before it. Switching
    // the road off comes last because its move and its new colour must still be visible.
    // Registering the sprites again counts as a change even though it is the same call as in
    // SetUp.
    const std::vector<Change> changes = {
        {"a block moves", [&] { road.SetPosition(road.position() + Vec3{0, 0, 0.2f}); }},
        {"a material's colour", [&] { road.GetComponent<MeshRenderer>()->material->color = {1, 0, 1, 1}; }},
        {"the camera turns", [&] { camera_->object().Rotate({0, 2, 0}); }},
        {"the sky", [&] { camera_->background = Color::Hex(0x405060); }},
        {"the sun", [&] { sunLight_->intensity = 0.3f; }},
        {"a widget fades", [&] { panel.color.a = 0.5f; }},
        {"a widget's fill",
         [&] {
             panel.fillMethod = Image::FillMethod::Horizontal;
             panel.SetFillAmount(0.5f);
         }},
        {"a label's text", [&] { label.text = "13"; }},
        {"a sprite's pixels", [&] { art::RegisterSprites(engine_.System<TextureLibrary>()); }},
        {"a block is switched off", [&] { road.SetActive(false); }},
    };
    for (const Change& c : changes) {
        c.apply();
        // Two frames for each change: the first must be drawn, the second must not. Without the
        // second, a change that left the renderer redrawing for ever would pass unnoticed.
        Picture changed = Draw();
        EXPECT_TRUE(renderer.lastFrame().redrawn) << c.name;
        Draw();
        EXPECT_FALSE(renderer.lastFrame().redrawn) << c.name << ", then nothing more";
    }
    // The loop ended on a skipped frame and nothing has changed since, so only this setting can
    // cause the redraw.
    device_->renderer().SetAlwaysRedraw(true);
    Draw();
    EXPECT_TRUE(renderer.lastFrame().redrawn);
}

// A frame where only a few small things changed is drawn only around them, over the last
// picture: what comes out is what a frame drawn in full shows, the places things left
// included.
void RenderTest::ExpectFewSmallChangesDrawnOnlyAroundThem() {
    SceneObject* road = nullptr;
    for (const auto& root : engine_.roots())
        if (root->name() == "road_straight") road = root.get();
    ASSERT_NE(road, nullptr);
    SceneObject& dot = Widget("dot", {100, 1500}, {80, 80});
    Image& dotImage = dot.AddComponent<Image>();
    dotImage.sprite = art::sprite::kWhite;
    dotImage.color = {1, 0.2f, 0.2f, 1};
    SceneObject& second = Widget("second", {100, 1200}, {80, 80});
    second.AddComponent<Image>().sprite = art::sprite::kWhite;
    second.SetActive(false);
    Text& label = Widget("label", {500, 1500}, {300, 120}).AddComponent<Text>();
    label.text = "12";

    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"a small widget moves", [&] { dot.SetLocalPosition(dot.localPosition() + Vec3{160, -40, 0}); }},
        {"a small widget's colour", [&] { dotImage.color = {0.2f, 0.2f, 1, 1}; }},
        // Glyphs already made: a new one would change the font's texture, and so every text.
        {"a label's text", [&] { label.text = "21"; }},
        {"a block turns", [&] { road->Rotate({0, 25, 0}); }},
        {"a widget appears", [&] { second.SetActive(true); }},
        {"a widget goes", [&] { second.SetActive(false); }},
    };
    const GlRenderer& renderer = device_->renderer();
    const long long screen = 270 * 480;
    Draw();
    Draw();
    for (const Change& c : changes) {
        c.apply();
        Picture partly = Draw();
        EXPECT_TRUE(renderer.lastFrame().redrawn) << c.name;
        EXPECT_GT(renderer.lastFrame().pixelsDrawn, 0) << c.name;
        EXPECT_LT(renderer.lastFrame().pixelsDrawn, screen / 3) << c.name << ": drawn only around the change";
        device_->renderer().SetAlwaysRedraw(true);
        Picture whole = Draw();
        device_->renderer().SetAlwaysRedraw(false);
        EXPECT_EQ(renderer.lastFrame().pixelsDrawn, screen);
        EXPECT_TRUE(partly.pixels == whole.pixels) << c.name << ": the picture a whole frame shows";
        // Settled again: the next frame repeats the picture.
        Draw();
    }
}

TEST_F(RenderTest, AFewSmallChangesAreDrawnOnlyAroundThemAndShowWhatAWholeFrameWould) {
    if (!device_) return;
    ExpectFewSmallChangesDrawnOnlyAroundThem();
}

// The same in a window, whose back buffer keeps the picture where the window system shows
// it by copying (else a framebuffer of the renderer's own does).
class WindowRenderTest : public RenderTest {
protected:
    DesktopOptions Options() const override {
        DesktopOptions o = Offscreen(270, 480);
        o.offscreen = false;
        o.window.visible = false;
        o.vsync = false;
        return o;
    }
};

TEST_F(WindowRenderTest, AFewSmallChangesAreDrawnOnlyAroundThemAndShowWhatAWholeFrameWould) {
    if (!device_) return;
    ExpectFewSmallChangesDrawnOnlyAroundThem();
}

TEST_F(RenderTest, RenderFramesWritesThePictureAsAPng) {
    if (!device_) return;
    std::string path = ::testing::TempDir() + "render_test.png";
    std::remove(path.c_str());
    ASSERT_FALSE(device_->RenderFrames(3, path).has_value());
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no file at " << path;
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, head));
    auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), 270) << "width in the header";
    EXPECT_EQ(be32(20), 480) << "height in the header";
    // The file reads back as the picture drawn, row for row (the file's rows run top-down).
    int w = 0, h = 0, channels = 0;
    unsigned char* read = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(read, nullptr) << stbi_failure_reason();
    const Picture drawn = device_->Capture();
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb want = PixelAt(drawn, x, h - 1 - y);
            const unsigned char* got = read + (y * w + x) * 3;
            differing += got[0] != want.r || got[1] != want.g || got[2] != want.b;
        }
    stbi_image_free(read);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(device_->RenderFrames(0, path).has_value()) << "no frames, no picture";
}

TEST(DesktopFonts, AMissingFontIsReportedByItsPath) {
    // Skipped without a display, so that a failure of Create below can be put down to the font.
    if (!HasDisplay() && !CanMakeDisplay()) GTEST_SKIP() << "no display, and no xvfb-run to make one";
    Engine engine;
    DesktopOptions o;
    o.offscreen = true;
    o.audio = false;
    o.fonts.bold = "/nonexistent/Bold.ttf";
    auto device = DesktopDevice::Create(engine, o);
    ASSERT_FALSE(device);
    EXPECT_NE(device.error().find("missing font"), std::string::npos) << device.error();
    EXPECT_NE(device.error().find("/nonexistent/Bold.ttf"), std::string::npos);
    // A failed Create must not leave the engine's renderer marked as started.
    EXPECT_FALSE(engine.System<GlRenderer>().started());
}

}  // namespace
}  // namespace engine::test
