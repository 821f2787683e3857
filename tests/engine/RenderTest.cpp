/*
 * Checks what the renderer puts on the screen, mostly by drawing small scenes into an offscreen
 * window and reading pixels back. Pictures are looked at in two ways: a capture draws into a
 * texture of its own, while Present and ReadPixels give the window's picture, which may be built
 * on the frame before. Many tests draw the same thing more than once, since the painter may draw
 * differently what it has already met. Some sprites count or record how they are rasterised, which
 * shows when a picture is made anew. The world tests add an engine and a camera.
 */
#include <atomic>
#include <fstream>
#include <mutex>
#include <numbers>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/Engine.hpp"
#include "engine/base/ContentError.hpp"
#include "engine/base/Files.hpp"
#include "engine/render/DrawSprite.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/Shape.hpp"
#include "engine/render/ShapeMask.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Window.hpp"
#include "engine/render/world/CameraBrain.hpp"
#include "engine/render/world/LayeredRenderer.hpp"
#include "engine/render/world/ParticleSystem.hpp"
#include "engine/render/world/PolygonRenderer.hpp"
#include "engine/render/world/RibbonRenderer.hpp"
#include "engine/render/world/SpriteRenderer.hpp"
#include "engine/render/world/Stage.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/text/DrawText.hpp"
#include "engine/ui/Canvas.hpp"

namespace velorun {
namespace {

using namespace testing;

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);

constexpr int Side = 200;
constexpr Rect Whole{{}, {Side, Side}};
// Turns y upwards: a point at y lands at row 200 - y, so a rectangle from 110 to 170 fills rows 30
// to 89. Pixels read back, and clips, count from the top.
constexpr Transform YUp{{1, 0}, {0, -1}, {0, Side}};

// The art is shown at 100 units to the metre around its centre, so Body fills heights 0 to 0.5 and
// Hub, at 100, 150, lies at -1, -0.5. The Points group is not displayed; its circle is read as a
// marker.
constexpr std::string_view Cart = R"svg(<svg viewBox="0 0 400 200">
  <defs><linearGradient id="shade"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
  <g id="Body" data-tint="#ff0000"><rect y="50" width="400" height="50" fill="url(#shade)"/></g>
  <g id="Wheel" data-tint="#00ff00"><rect x="60" y="140" width="80" height="20" fill="#fff"/></g>
  <g id="Points" display="none"><circle id="Hub" cx="100" cy="150" r="40"/></g>
</svg>)svg";

MATCHER_P(Looks, color, "") {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b << ' ' << arg.a;
    const Color gap = arg - color;
    // The greatest gap of the four channels decides, so 0.03 allows each about 7 steps of 255.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.03F;
}

struct Spot {
    int X, Y;
    Color Colour;
};

void ExpectSpots(const Image& picture, std::initializer_list<Spot> spots) {
    for (const auto& [x, y, colour] : spots) EXPECT_THAT(picture.At(x, y), Looks(colour)) << x << ", " << y;
}

/// A file that lasts as long as the expression or the scope that names it.
struct SvgFile {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before anything reads it.
    explicit SvgFile(std::string_view text) { std::ofstream(Path) << text; }
    ~SvgFile() { std::filesystem::remove(Path); }

    // The process id keeps tests that run side by side apart. Within one process the name is the
    // same each time, so only one such file may exist at once.
    std::filesystem::path Path = TempDir() + "velorun-" + std::to_string(getpid()) + ".svg";
};

TEST(PictureFileTest, PngSurvivesARoundTripAndBadFilesSayWhy) {
    Image image(3, 2, Red.WithAlpha(0.5F));
    image.Set(2, 1, Blue);
    const std::string png = image.EncodePng();
    const Image read = Image::Decode(png, "avatar");
    EXPECT_THAT(read.At(0, 0), Looks(Red.WithAlpha(0.5F)));
    EXPECT_THAT(read.At(2, 1), Looks(Blue));

    const auto fails = [](const char* why) { return ThrowsMessage<ContentError>(HasSubstr(why)); };
    EXPECT_THAT([&] { Image::Decode(png, "avatar", 5); }, fails("avatar: the picture is too large"));
    // The PNG signature and header chunk take 33 bytes, so 40 are enough to be taken for a PNG and
    // too few for a picture.
    EXPECT_THAT([&] { Image::Decode(png.substr(0, 40), "avatar"); }, fails("avatar: "));
    EXPECT_THAT([&] { Image::Decode("<html>", "avatar"); }, fails("not a PNG or JPEG"));
    // The temporary file lives until the whole expression ends, which is after Load has read it.
    EXPECT_THAT([&] { Sprite::Load(SvgFile("<svg>\n<g></svg>").Path); }, fails(".svg:2: "));
    EXPECT_THAT([&] { Sprite::Load(SvgFile("<svg/>").Path); }, fails("viewBox"));
}

TEST(PictureFileTest, ArtThatFillsItsPictureCoversEveryEdgePixelAtAnySize) {
    const SvgFile file(R"(<svg viewBox="0 0 1920 1080"><path d="M0 0h1920v1080h-1920z" fill="#fff"/></svg>)");
    const auto sky = Sprite::Load(file.Path);
    // Sizes at which rounding once left the last column short.
    for (const auto& [width, height] : {std::pair{640, 360}, {1000, 563}, {1293, 727}, {485, 274}, {1817, 1024}}) {
        const Image image = sky->Rasterise(width, height);
        // Rounding shows at the far edges: a width of 1000 calls for 562.5 rows, so in 563 the
        // last one is fully covered only if the art is stretched to fill the picture.
        for (const auto& [x, y] :
             {std::pair{0, 0}, {width - 1, height / 2}, {width / 2, height - 1}, {width - 1, height - 1}}) {
            EXPECT_EQ(image.At(x, y).a, 1) << width << "x" << height << " at " << x << ", " << y;
        }
    }
}

class PainterTest : public Test {
protected:
    Image Paint(const std::function<void()>& draw) { return painter.Capture(Side, Side, draw); }

    Window window{{.Width = Side, .Height = Side, .Offscreen = true}};
    Painter& painter = window.Painter();
};

TEST(WindowTest, AWindowMadeAfterTheLastOneClosedDrawsPicturesToo) {
    for (int window = 0; window < 3; ++window) {
        // Closed at the end of each round, so nothing the next window draws with may still belong
        // to this one.
        Window shown{{.Width = Side, .Height = Side, .Offscreen = true}};
        const auto sprite = std::make_shared<const Sprite>(
            Vec2{10, 10}, [](int width, int height) { return Image(width, height, Green); }, true);
        const Image picture = shown.Painter().Capture(Side, Side, [&] {
            DrawSprite(shown.Painter(), YUp, sprite, {{}, {Side, Side}});
        });
        EXPECT_THAT(picture.At(100, 100), Looks(Green)) << window;
    }
}

TEST(ShapeMaskTest, CoversWhatLiesInsideAndSmoothsTheEdgeOverAPixel) {
    struct Case {
        RoundedQuad Shape;
        float Area;
    };
    const Vec2 middle{10, 10};
    // The same square is given in both directions round. Four equal corners with a radius of 8
    // make a circle, and a flat quad with a radius of 3 makes a bar with round ends, whose area is
    // 48 plus 9 pi, about 76.
    const std::vector<Case> cases{
        {{{{{2, 2}, {12, 2}, {12, 12}, {2, 12}}}, 0}, 100},
        {{{{{2, 12}, {12, 12}, {12, 2}, {2, 2}}}, 0}, 100},
        {{{{middle, middle, middle, middle}}, 8}, std::numbers::pi_v<float> * 64},
        {{{{{6, 10}, {14, 10}, {14, 10}, {6, 10}}}, 3}, 8 * 6 + std::numbers::pi_v<float> * 9},
    };
    for (const Case& shape : cases) {
        const Image mask = MaskOf(20, 20, [&](Vec2 point) { return shape.Shape.Outside(point); });
        float area = 0;
        for (int y = 0; y < mask.Height(); ++y) {
            // Pixels on the edge count by the part covered, so the sum of alpha comes to the area.
            for (int x = 0; x < mask.Width(); ++x) area += mask.At(x, y).a;
        }
        EXPECT_NEAR(area, shape.Area, shape.Area * 0.01F);
        EXPECT_THAT(mask.At(10, 10), Looks(Color::White));
        EXPECT_THAT(mask.At(0, 0), Looks(Color::Clear));
    }
    const RoundedQuad square = cases.front().Shape;
    EXPECT_FLOAT_EQ(square.Outside({2, 7}), 0);
    EXPECT_FLOAT_EQ(square.Outside({4, 7}), -2);
    // Three past the corner at 12, 12 one way and four the other, which makes a distance of five;
    // inside the shape the distance is negative.
    EXPECT_FLOAT_EQ(square.Outside({15, 16}), 5);
}

TEST_F(PainterTest, ShapesKeepTheirSlantBorderAndClip) {
    const Image image = Paint([&] {
        DrawShape(painter, YUp, {{0, 100}, {200, 200}}, {.Fill = Red, .Slant = 40, .To = 0.5F});
        painter.PushClip({{0, 0}, {150, 200}});
        // Clips are in pixels from the top and narrow each other: columns below 150 and rows from
        // 100 on are left.
        painter.PushClip({{0, 100}, {200, 200}});
        DrawShape(painter, YUp, {{0, 0}, {200, 100}}, {.Fill = Blue, .Radius = 30, .Border = Green, .BorderWidth = 4});
        DrawShape(painter, YUp, Whole, {.Fill = Red, .From = 0.5F, .Blend = Blend::Additive});
    });
    // The half that is drawn ends in a slanted cut: column 110 still lies in it near the top, at
    // row 5, and beyond it at row 95.
    EXPECT_THAT(image.At(110, 5), Looks(Red));
    EXPECT_THAT(image.At(110, 95), Looks(Color::Clear));
    EXPECT_THAT(image.At(1, 198), Looks(Color::Clear));
    EXPECT_THAT(image.At(50, 196), Looks(Green));
    EXPECT_THAT(image.At(50, 195), Looks(Blue));
    // Additive red over blue gives magenta; one column further the first clip cuts it off.
    EXPECT_THAT(image.At(149, 150), Looks(Color::Hex(0xff00ff)));
    EXPECT_THAT(image.At(150, 150), Looks(Color::Clear));
}

TEST_F(PainterTest, ShapesDrawnAgainFromTheirMasksLookAsTheyDidAsMeshes) {
    const auto draw = [&] {
        DrawShape(painter, YUp, {{20, 130}, {120, 180}},
                  {.Fill = Blue, .FillEnd = Red, .Radius = 12, .Slant = 20, .Border = Green, .BorderWidth = 3});
        DrawShape(painter, YUp, {{20, 80}, {140, 110}},
                  {.Fill = Red,
                   .FillEnd = Blue,
                   .Direction = Gradient::Horizontal,
                   .Radius = 15,
                   .Border = Green.WithAlpha(0.5F),
                   .BorderWidth = 2});
        DrawShape(painter, YUp, {{30, 20}, {100, 60}}, {.Fill = Blue.WithAlpha(0.6F), .Radius = 40, .To = 0.7F});
        DrawArc(painter, YUp, {{130, 10}, {190, 70}}, {.Fill = Color::White, .Thickness = 4});
        DrawArc(painter, YUp, {{140, 130}, {190, 180}}, {.Fill = Red});
    };
    const Image asMeshes = Paint(draw);
    // Only what was drawn in the frame before too is drawn from masks.
    painter.Present();
    const Image asMasks = Paint(draw);

    float most = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Where the edge leaves a pixel nearly clear, its colour hardly counts.
            const Color mask = asMasks.At(x, y), mesh = asMeshes.At(x, y);
            const Color gap = mask * mask.a - mesh * mesh.a;
            most = std::max({most, std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(mask.a - mesh.a)});
        }
    }
    EXPECT_LT(most, 0.15F);
    // Two empty pictures would be alike as well, so three spots are checked by colour: a border,
    // the hollow of a ring and the ring itself.
    EXPECT_THAT(asMasks.At(80, 21), Looks(Green));
    EXPECT_THAT(asMasks.At(160, 160), Looks(Color::Clear));
    EXPECT_THAT(asMasks.At(131, 160), Looks(Color::White));
}

TEST_F(PainterTest, SkippingClearAndOpaquePartsChangesNoPixel) {
    const SvgFile file(R"(<svg width="600" height="300">
        <path d="M0 300V200L250 180V40H330V220L600 100V300Z" fill="#fff"/><circle cx="60" cy="40" r="20" opacity=".5"/></svg>)");
    const auto skyline = Sprite::Load(file.Path);
    const auto paint = [&] {
        return painter.Capture(600, 300, [&] {
            painter.Clear(Blue);
            // Shrunk a little and set off whole pixels, so the borders between clear, see-through
            // and opaque parts fall within pixels, where skipping a part too many would show.
            DrawSprite(painter, {{1, 0}, {0, -1}, {0.4F, 299.7F}}, skyline, {{}, {590, 295}});
        });
    };
    const Image plain = paint();  // The first draw does not know the picture's coverage yet.
    const Image patched = paint();
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) ASSERT_THAT(patched.At(x, y), Looks(plain.At(x, y))) << x << ", " << y;
    }
}

TEST_F(PainterTest, WhatLiesBehindAnOpaqueBandShowsEverywhereElse) {
    const Image picture = Paint([&] {
        // In rows from the top: red everywhere, green from 30 to 89, blue from 140, and a second
        // green from 100 that stops 20 columns short of the right edge.
        for (const auto& [rect, color] : {std::pair{Whole, Red},
                                          {{{0, 110}, {Side, 170}}, Green},
                                          {{{0, 0}, {Side, 60}}, Blue},
                                          {{{0, 0}, {Side - 20, 100}}, Green}}) {
            Mesh mesh;
            mesh.AddRect(rect, color);
            painter.Draw(YUp, mesh);
        }
    });
    // Read at column 195, beyond the second green, so taking that for a band across the whole
    // width would leave red and blue out.
    for (const auto& [y, color] : {std::pair{29, Red}, {30, Green}, {90, Red}, {139, Red}, {140, Blue}, {199, Blue}}) {
        EXPECT_THAT(picture.At(Side - 5, y), Looks(color)) << y;
    }
}

TEST_F(PainterTest, OnlyWhatNoWallCoversIsLeftToTheClear) {
    const auto paint = [&](const Rect& wall) {
        return Paint([&] {
            painter.Clear(Blue);
            Mesh mesh;
            mesh.AddRect(wall, Green);
            painter.Draw(YUp, mesh);
        });
    };
    struct Case {
        Rect Wall;
        int X, Y;
        Color Shown;
    };
    // A wall up to y 140 covers rows 60 to 199, so row 59 is the last that needs the clear. One
    // that is ten columns short leaves a strip on the right that must be cleared too.
    for (const auto& [wall, x, y, shown] : {Case{{{0, 0}, {Side, 140}}, 100, 59, Blue},
                                            {{{0, 0}, {Side, 140}}, 100, 60, Green},
                                            {{{0, 0}, {Side - 10, Side}}, Side - 5, 100, Blue},
                                            {Whole, 100, 0, Green}}) {
        EXPECT_THAT(paint(wall).At(x, y), Looks(shown)) << wall.max.x << " " << wall.max.y << " at " << x << ", " << y;
    }
}

/// A picture of one colour, as large as the window.
SpritePtr Plain(Color color) {
    return std::make_shared<const Sprite>(
        Vec2{Side, Side}, [color](int width, int height) { return Image(width, height, color); }, true);
}

/// Quads side by side, in pixels, as a band of ground cut into tiles: each from its upper left corner, clockwise.
Mesh Tiles(const std::vector<std::array<Vec2, 4>>& quads) {
    Mesh mesh;
    for (const auto& [a, b, c, d] : quads) mesh.AddQuad({a, Green}, {b, Green}, {c, Green}, {d, Green});
    return mesh;
}

/// Flat, then down a slope to the right edge, and on down to the bottom.
const Mesh Ground =
    Tiles({{{{0, 100}, {70, 100}, {70, 200}, {0, 200}}}, {{{70, 100}, {200, 130}, {200, 200}, {70, 200}}}});

TEST(MeshTest, QuadsSideBySideCoverWholeWhatAllOfThemCoverInHeight) {
    struct Case {
        const char* Name;
        Mesh Quads;
        std::optional<Rect> Wall;
    };
    Mesh twisted = Tiles({{{{0, 0}, {50, 0}, {50, 50}, {0, 50}}}});
    // The triangles 0 1 2 and 2 3 1 overlap on the right and leave a gap on the left, though the
    // four corners are those of a square.
    twisted.Indices = {0, 1, 2, 2, 3, 1};
    // The wall runs from the lowest top edge to the highest bottom edge over tiles that join. The
    // slope sinks from 100 to 130, so the ground is whole from 130 down; past the gap nothing is
    // added to the first tile; and where top and bottom cross nothing is left.
    const std::vector<Case> cases{
        {"a rectangle", Tiles({{{{10, 20}, {60, 20}, {60, 80}, {10, 80}}}}), Rect{{10, 20}, {60, 80}}},
        {"ground down a slope", Ground, Rect{{0, 130}, {200, 200}}},
        {"ground with a gap",
         Tiles({{{{0, 100}, {70, 100}, {70, 200}, {0, 200}}}, {{{140, 120}, {200, 120}, {200, 200}, {140, 200}}}}),
         Rect{{0, 100}, {70, 200}}},
        {"a slanted side", Tiles({{{{0, 0}, {50, 0}, {60, 50}, {0, 50}}}}), std::nullopt},
        {"edges that cross", Tiles({{{{0, 0}, {50, 60}, {50, 50}, {0, 10}}}}), std::nullopt},
        {"triangles of another order", twisted, std::nullopt},
    };
    for (const Case& shape : cases) EXPECT_EQ(shape.Quads.Wall(Transform()), shape.Wall) << shape.Name;
    // Upside down, the wall stays where the quads are.
    EXPECT_EQ(Ground.Wall(YUp), (Rect{{0, 0}, {200, 70}}));
}

TEST_F(PainterTest, GroundHidesOnlyWhatLiesBehindItsWholePixels) {
    const SpritePtr red = Plain(Red);
    const auto paint = [&] {
        return Paint([&] {
            DrawSprite(painter, YUp, red, Whole);
            painter.Draw(Transform(), Ground);
        });
    };
    paint();  // Only once it has been drawn is the picture known to be opaque.
    const Image picture = paint();
    // At column 100 the slope lies at about row 107 and at column 190 at about 128, so red must
    // show just above it. The ground covers the full width only from row 130 down.
    ExpectSpots(picture, {{30, 99, Red},
                          {30, 100, Green},
                          {100, 105, Red},
                          {100, 112, Green},
                          {190, 125, Red},
                          {190, 129, Green},
                          {100, 199, Green}});
}

TEST_F(PainterTest, WallsHideWhatLiesBehindWhereverTheyJoinUpFromTheBottom) {
    const SpritePtr red = Plain(Red), green = Plain(Green), blue = Plain(Blue);
    const auto wall = [&](const SpritePtr& sprite, float top, float bottom) {
        Mesh mesh;
        mesh.AddRect({{0, top}, {Side, bottom}}, Color::White);
        DrawSpriteMesh(painter, Transform(), sprite, {Side, Side}, mesh, Blend::Normal);
    };
    struct Case {
        float FirstTop, FirstBottom, SecondTop, SecondBottom;
        // The row where the red behind must show: just above joined walls, in the gap from 150 to
        // 160, or in row 150, whose middle at 150.5 lies between 150.3 and 150.7.
        int RedRow;
    };
    // In pixels from the top: the second wall drawn above the first, below it, apart from it, and short of the middle
    // of the row between them.
    for (const auto& [firstTop, firstBottom, secondTop, secondBottom, redRow] : {Case{150, 200, 100, 150, 99},
                                                                                 {100, 150, 150, 200, 99},
                                                                                 {160, 200, 100, 150, 155},
                                                                                 {150.7F, 200, 100, 150.3F, 150}}) {
        const auto paint = [&] {
            return Paint([&] {
                DrawSprite(painter, Transform(), red, Whole);
                wall(green, firstTop, firstBottom);
                wall(blue, secondTop, secondBottom);
            });
        };
        paint();  // Only once they have been drawn are the pictures known to be opaque.
        const Image picture = paint();
        EXPECT_THAT(picture.At(100, redRow), Looks(Red)) << redRow;
        // Read a row inside each wall's edge, so the colour is not mixed with its neighbour's.
        EXPECT_THAT(picture.At(100, int(secondTop) + 1), Looks(Blue)) << secondTop;
        EXPECT_THAT(picture.At(100, int(firstBottom) - 1), Looks(Green)) << firstBottom;
    }
}

TEST_F(PainterTest, APictureAlreadyShownIsNotDrawnAgain) {
    const TextLayout words("Still", {.Size = 30});
    const auto draw = [&](Color color) {
        painter.Clear(Blue);
        Mesh mesh;
        mesh.AddRect({{20, 20}, {80, 80}}, color);
        painter.Draw(YUp, mesh);
        DrawText(painter, YUp, words, {{100, 100}, {200, 150}});
    };
    const auto frame = [&](Color color) {
        draw(color);
        // True when the picture had to be shown, false when it was the same as the one before.
        return window.Present();
    };
    EXPECT_TRUE(frame(Red));
    EXPECT_FALSE(frame(Red));
    EXPECT_TRUE(frame(Red.WithAlpha(0.99F)));
    EXPECT_FALSE(frame(Red.WithAlpha(0.99F)));
    Paint([&] { draw(Green); });  // A picture made in a texture leaves the window's alone.
    EXPECT_FALSE(frame(Red.WithAlpha(0.99F)));
    painter.ForgetPicture();  // As when the window is uncovered.
    EXPECT_TRUE(frame(Red.WithAlpha(0.99F)));
    EXPECT_FALSE(frame(Red.WithAlpha(0.99F)));
    EXPECT_TRUE(window.Present());  // Nothing at all is a picture of its own.
}

TEST_F(PainterTest, WhereOnlyAPartChangesTheWindowStillShowsTheWholeNewPicture) {
    struct Frame {
        Vec2 Corner;
        Color Square;
        std::string Words;
        Rect WordsClip = Whole;
    };
    const auto draw = [&](const Frame& frame) {
        painter.Clear(Blue);
        Mesh band, floor, square;
        band.AddRect({{0, 0}, {Side, 60}}, Green.WithAlpha(0.5F));
        floor.AddRect({{0, 0}, {Side, 50}}, Red);  // Opaque, and over most of the band.
        // The frames move this square by 30 columns, then by a single one, and at last to the
        // window's corner, where nothing of it is visible and its old place must be filled again.
        square.AddRect(Rect::FromSize(frame.Corner, {30, 30}), frame.Square);
        painter.Draw(YUp, band);
        painter.Draw(YUp, floor);
        painter.Draw(YUp, square);
        painter.PushClip(frame.WordsClip);
        DrawText(painter, YUp, TextLayout(frame.Words, {.Size = 30}), {{20, 20}, {180, 80}});
        painter.PopClip();
    };
    draw({{10, 10}, Red, "Part"});
    window.Present();
    // Whatever the square and the words leave or reach, also out of sight, is drawn again.
    for (const Frame& frame : {Frame{{40, 12}, Red, "Part"},
                               {{40, 12}, Red.WithAlpha(0.4F), "Part"},
                               {{40, 12}, Red.WithAlpha(0.4F), "P", {{0, 0}, {100, Side}}},
                               {{41, 40}, Color::White, "P"},
                               {{150, 160}, Green, "P"},
                               {{Side, Side}, Green, "P"}}) {
        draw(frame);
        window.Present();
        const Image shown = painter.ReadPixels();
        // The capture has no earlier frame to build on, so a remnant left in the window shows as a
        // difference.
        const Image whole = Paint([&] { draw(frame); });
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) ASSERT_THAT(shown.At(x, y), Looks(whole.At(x, y))) << x << ", " << y;
        }
    }
}

TEST_F(PainterTest, AMeshDrawnLaterStaysOverWhatItCoversThoughItMayJoinAnEarlierBatch) {
    const auto sheet = std::make_shared<Texture>(4, 4);
    Image white(4, 4);
    // The rows lie one after another, so from row 0 to row 4, one past the last, is the whole
    // picture.
    std::fill(white.Row(0), white.Row(4), Pixel::From(Color::White));
    sheet->Add(0, 0, std::move(white));
    const auto draw = [&](const Rect& rect, Color color, const std::shared_ptr<Texture>& texture = nullptr) {
        Mesh mesh;
        mesh.AddRect(rect, color);
        texture ? painter.Draw(YUp, mesh, texture, Blend::Normal) : painter.Draw(YUp, mesh);
    };
    // Red, white and blue overlap in the order drawn, so the blue may not be moved before the
    // white to join the red, though nothing hinders the green beside them.
    const Image picture = Paint([&] {
        draw({{0, 0}, {50, 50}}, Red);
        draw({{25, 0}, {75, 50}}, Color::White, sheet);
        draw({{100, 0}, {150, 50}}, Green);  // Beside both: it may be drawn with the red.
        draw({{60, 0}, {100, 50}}, Blue);    // Over the white.
        draw({{0, 60}, {50, 110}}, Red);
        draw({{10, 70}, {40, 100}}, Blue, sheet);  // Over a red that came after the white.
    });
    // Rows are 200 less y: 175 reads y 25 across the first row of squares, 115 reads y 85 in the
    // second.
    ExpectSpots(
        picture,
        {{10, 175, Red}, {35, 175, Color::White}, {65, 175, Blue}, {125, 175, Green}, {5, 115, Red}, {25, 115, Blue}});
}

TEST_F(PainterTest, PicturesWithoutATintLookInTheWindowAsTheyDoInACapture) {
    // An opaque green column beside rows that are clear above and see-through red below.
    const auto sheet = [] {
        auto texture = std::make_shared<Texture>(8, 8);
        Image pixels(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) pixels.Set(x, y, x == 0 ? Green : y < 4 ? Color::Clear : Red.WithAlpha(0.5F));
        }
        texture->Add(0, 0, std::move(pixels));
        return texture;
    };
    // The pixels are the same, but one texture is drawn only in white and the other only with a
    // tint, so no tint ever touches the first.
    const auto untinted = sheet(), tinted = sheet();
    const auto quad = [&](const Rect& rect, Color color) {
        Mesh mesh;
        mesh.AddRect(rect, color);
        painter.Draw(YUp, mesh, color == Color::White ? untinted : tinted, Blend::Normal);
    };
    // Untinted pictures, clipped or not, each over and under tinted and untextured meshes.
    const Color tint = Green.WithAlpha(0.5F);
    const auto draw = [&] {
        painter.Clear(Blue);
        quad({{10, 10}, {90, 90}}, tint);
        quad({{30, 30}, {110, 110}}, Color::White);
        // Keeps columns 100 to 149, so the quad that reaches to 190 is cut and column 170 stays
        // blue.
        painter.PushClip({{100, 0}, {150, 120}});
        quad({{80, 20}, {190, 100}}, Color::White);
        painter.PopClip();
        quad({{20, 60}, {100, 190}}, tint);
        Mesh square;
        square.AddRect({{120, 130}, {180, 190}}, Red.WithAlpha(0.5F));
        painter.Draw(YUp, square);
        quad({{150, 150}, {195, 195}}, Color::White);
        quad({{140, 140}, {170, 170}}, tint);
    };
    // The second round presents the same picture again, and the window must still show it whether
    // or not it is drawn anew.
    for (int frame = 0; frame < 2; ++frame) {
        draw();
        window.Present();
        const Image shown = painter.ReadPixels();
        const Image captured = Paint(draw);
        EXPECT_THAT(shown.At(170, 150), Looks(Blue));      // Clipped away.
        EXPECT_THAT(shown.At(35, 100), Not(Looks(Blue)));  // Drawn at all.
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) ASSERT_THAT(shown.At(x, y), Looks(captured.At(x, y))) << x << ", " << y;
        }
    }
}

TEST_F(PainterTest, AGroupFadesAsOnePictureOfWhatItDrawsNow) {
    PaintGroup group;
    const auto draw = [&](Color top, float alpha) {
        painter.Clear(Blue);
        painter.DrawGroup(group, alpha, [&] {
            Mesh under, over;
            under.AddRect({{20, 20}, {120, 120}}, Red);
            over.AddRect({{60, 60}, {160, 160}}, top);
            painter.Draw(YUp, under);
            painter.Draw(YUp, over);
        });
    };
    // The same meshes again at another fade, then other meshes at the same fade.
    for (const auto& [top, alpha] : {std::pair{Green, 0.5F}, {Green, 0.25F}, {Color::White, 0.25F}}) {
        draw(top, alpha);
        window.Present();
        const Image shown = painter.ReadPixels();
        const Image captured = Paint([&] { draw(top, alpha); });
        for (const Image* picture : {&shown, &captured}) {
            // Fading each mesh by itself at 0.5 would leave a quarter of red here: half red over
            // blue, then half green over that.
            EXPECT_THAT(picture->At(100, 100), Looks(Lerp(Blue, top, alpha))) << alpha;  // No red beneath shows.
            EXPECT_THAT(picture->At(30, 170), Looks(Lerp(Blue, Red, alpha))) << alpha;
            EXPECT_THAT(picture->At(190, 10), Looks(Blue));
        }
    }
}

TEST_F(PainterTest, MaterialsGreyAndOutline) {
    const auto sprite = Sprite::FromImage({Side, Side, Green});
    const Material grey(MaterialEffect::Grey);
    // Pure green weighs 0.587 in the usual sum for brightness, which is about 150 of 255, or 0x96.
    EXPECT_THAT(Paint([&] { DrawSprite(painter, YUp, sprite, Whole, {.Material = &grey}); }).At(99, 99),
                Looks(Color::Hex(0x969696)));

    Material outline(MaterialEffect::InnerOutline);
    outline.SetColor(Material::InnerOutlineColor, Red);
    // The sprite fills the window, so column 0 lies on its edge and column 99 far inside.
    const Image outlined = Paint([&] { DrawSprite(painter, YUp, sprite, Whole, {.Material = &outline}); });
    EXPECT_THAT(outlined.At(0, 99), Looks(Red));
    EXPECT_THAT(outlined.At(99, 99), Looks(Green));
}

TEST_F(PainterTest, AZoomRasterisesAFewTimesAndMemoryStaysBounded) {
    // Atomic, as pictures may be made on another thread than the one that draws.
    std::atomic<int> rasterised = 0;
    const auto make = [&] {
        const auto rasterise = [&](int width, int height) {
            ++rasterised;
            return Image(width, height, Red);
        };
        return std::make_shared<const Sprite>(Vec2{100, 100}, rasterise, true);
    };
    const auto show = [&](const SpritePtr& sprite, float side) {
        DrawSprite(painter, YUp, sprite, {{}, {side, side}});
        window.Present();
    };
    // The first size is made as it is, and a few stand in for the rest.
    const SpritePtr zoomed = make();
    // Sixty sizes, from 300 to 595, may cost six pictures at most.
    for (float side = 300; side < 600; side += 5) show(zoomed, side);
    EXPECT_LE(rasterised, 6);

    // At full size and four bytes a pixel each would take 9 million bytes, so eight of them are
    // well past the bound of 40 MiB. Each sprite is let go after its frame, while zoomed is still
    // held and so must outlast them.
    for (int i = 0; i < 8; ++i) show(make(), 1500);
    EXPECT_LT(painter.Sprites().Bytes(), size_t{40} << 20);
    rasterised = 0;
    show(zoomed, 590);
    EXPECT_EQ(rasterised, 0) << "a sprite still in use was dropped before those that are gone";
}

TEST_F(PainterTest, TurnedPicturesAreMadeLargerWhenSmallAndSmallerWhenAsLargeAsAScreen) {
    struct Case {
        float Side;
        float Least;
        float Most;
    };
    // The bounds are the width made over the width shown: 100 is made 140 to 170 wide, 600 between
    // 540 and 660, and 1500 between 1260 and 1500.
    for (const auto [side, least, most] : {Case{100, 1.4F, 1.7F}, Case{600, 0.9F, 1.1F}, Case{1500, 0.84F, 1}}) {
        std::atomic<int> made = 0;
        const auto rasterise = [&](int width, int height) {
            made = width;
            return Image(width, height, Red);
        };
        const Transform turned = Transform::From({0, Side}, 1, {1, -1});
        DrawSprite(painter, turned, std::make_shared<const Sprite>(Vec2{100, 100}, rasterise, true),
                   {{}, {side, side}});
        window.Present();
        EXPECT_THAT(float(made) / side, AllOf(Ge(least), Le(most))) << side;
    }
}

TEST_F(PainterTest, APictureThatKeepsItsSizeIsMadeOnceAtThatSizeAndDrawnPixelForPixelWhileItMoves) {
    std::atomic<int> made = 0, width = 0;
    const auto stripes = [&](int w, int h) {
        ++made;
        width = w;
        Image image(w, h);
        for (int y = 0; y < h; ++y) {
            // Stripes one pixel wide show any smoothing: scaled or placed off whole pixels, red
            // and blue would run into each other.
            for (int x = 0; x < w; ++x) image.Row(y)[x] = Pixel::From(x % 2 ? Blue : Red);
        }
        return image;
    };
    const SpritePtr sprite = std::make_shared<const Sprite>(Vec2{50, 50}, stripes, true);
    const auto at = [](float x) { return Rect{{x, 20}, {x + 64, 84}}; };
    for (int frame = 0; frame < 6; ++frame) {
        DrawSprite(painter, YUp, sprite, at(10 + 0.37F * float(frame)));
        window.Present();
    }
    const Image picture = Paint([&] { DrawSprite(painter, YUp, sprite, at(12.3F)); });
    EXPECT_EQ(made, 1) << "a size of its own was made as well as one that stood in";
    EXPECT_EQ(width, 64);
    // Off whole pixels it is put on them, and each stripe stays one pixel wide rather than smoothed into the next.
    EXPECT_THAT(picture.At(11, 150), Looks(Color::Clear));
    for (int x = 12; x < 76; ++x) EXPECT_THAT(picture.At(x, 150), Looks((x - 12) % 2 ? Blue : Red)) << x;
    EXPECT_THAT(picture.At(76, 150), Looks(Color::Clear));
}

TEST_F(PainterTest, APictureBackAtAnotherSizeIsMadeAtThatSizeAlone) {
    std::mutex mutex;
    std::vector<int> widths;
    const SpritePtr sprite = std::make_shared<const Sprite>(
        Vec2{100, 100},
        [&](int width, int height) {
            // The test reads the list at the end, perhaps from another thread than this, so both
            // sides take the lock.
            const std::lock_guard lock(mutex);
            widths.push_back(width);
            return Image(width, height, Red);
        },
        true);
    const auto show = [&](float side, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            DrawSprite(painter, YUp, sprite, {{10, 10}, {10 + side, 10 + side}});
            window.Present();
        }
    };
    // As an offer's picture comes back in the next offer, smaller.
    show(108, 3);
    // A frame without the sprite, so it comes back rather than changing size from one frame to the
    // next. In the twenty frames after it, a picture made at some other size would add a further
    // width to the list.
    window.Present();
    show(95, 20);
    Paint([&] { DrawSprite(painter, YUp, sprite, {{10, 10}, {105, 105}}); });
    const std::lock_guard lock(mutex);
    EXPECT_EQ(widths, (std::vector{108, 95})) << "another size stood in while the one it kept was made";
}

TEST_F(PainterTest, ALargePictureIsMadeAtItsSizeOnScreenWhileThatHoldsAndTheTexturesHaveRoom) {
    std::atomic<int> made = 0, width = 0, fullSize = 0;
    const auto make = [&] {
        const auto rasterise = [&](int w, int h) {
            ++made;
            width = w;
            // Counts only pictures made at the full 1500, since smaller ones may be made in their
            // stead.
            fullSize += w == 1500;
            return Image(w, h, Red);
        };
        return std::make_shared<const Sprite>(Vec2{100, 100}, rasterise, true);
    };
    const auto show = [&](const SpritePtr& sprite, const Rect& rect) {
        DrawSprite(painter, YUp, sprite, rect);
        window.Present();
    };

    // Once it holds its size, and off whole pixels, it is put on them: its edge is not smoothed into the pixel that
    // it would share.
    const SpritePtr still = make();
    // The right edge at 199.6 would cover 0.6 of column 199; put on whole pixels it ends at 200
    // and the column is red throughout.
    const Rect offPixels{{-1300.4F, 0}, {199.6F, 1500}};
    show(still, offPixels);
    show(still, offPixels);
    const Image picture = Paint([&] { DrawSprite(painter, YUp, still, offPixels); });
    EXPECT_EQ(width, 1500);
    EXPECT_THAT(picture.At(199, 100), Looks(Red));

    // While its size changes in every frame, a few sizes stand in.
    const SpritePtr zoomed = make();
    made = 0;
    for (float side = 1100; side < 1400; side += 5) show(zoomed, {{}, {side, side}});
    EXPECT_LE(made, 6);

    // Two that would take more than the textures may hold: one at most is made at its size.
    fullSize = 0;
    const SpritePtr first = make(), second = make();
    for (int frame = 0; frame < 3; ++frame) {
        DrawSprite(painter, YUp, first, {{}, {1500, 1500}});
        DrawSprite(painter, YUp, second, {{}, {1500, 1500}});
        window.Present();
    }
    Paint([&] {
        DrawSprite(painter, YUp, first, {{}, {1500, 1500}});
        DrawSprite(painter, YUp, second, {{}, {1500, 1500}});
    });
    EXPECT_LE(fullSize, 1);
}

TEST_F(PainterTest, TheLastScreensPicturesAreLetGoOfBeforeTheNextOnesAreMade) {
    const auto large = [](std::function<void()> whileMade) {
        // The callback runs in the middle of making, the moment at which it can be seen whether
        // the old texture is gone already.
        const auto rasterise = [whileMade](int width, int height) {
            whileMade();
            return Image(width, height, Red);
        };
        return std::make_shared<const Sprite>(Vec2{100, 100}, rasterise, true);
    };
    const SpritePtr before = large([] {});
    DrawSprite(painter, YUp, before, {{}, {1500, 1500}});
    // 15 is the 1500 shown over the sprite's own 100. A weak pointer lets the test watch the
    // texture without keeping it, while the sprite itself stays alive through before.
    const std::weak_ptr<Texture> old = painter.Sprites().Find(before, 15, SpriteLook::Plain, false);
    window.Present();

    std::atomic<bool> oldWasGone = false;
    DrawSprite(painter, YUp, large([&] { oldWasGone = old.expired(); }), {{}, {1500, 1500}});
    window.Present();
    EXPECT_TRUE(oldWasGone) << "two screens' pictures were held at once";
}

TEST_F(PainterTest, CapitalsAreCentredAtEveryDensity) {
    for (const float scale : {0.3F, 1.F, 2.5F}) {
        const TextLayout layout("HH", {.Size = 50, .Align = TextAlign::Center});
        const Rect ink = Paint([&] {
                             DrawText(painter, Transform::From(Whole.Center(), 0, {scale, -scale}), layout, {});
                         }).InkBounds();
        EXPECT_LT((ink.Center() - Whole.Center()).Length(), 1.5F) << scale;
        // Capitals are 35.5 high at size 50, so a scale of 2.5 makes about 89 pixels and 0.3 about
        // 11.
        EXPECT_NEAR(ink.Height(), 35.5F * scale, 2.5F) << scale;
    }
}

/// The camera shows ten metres each way, at 20 pixels to the metre.
class WorldTest : public PainterTest {
protected:
    template <class T>
    T& Add(Vec2 position = {}) {
        Node& node = engine.Scenes().Root().AddChild();
        node.Position = position;
        return node.Add<T>();
    }

    SpriteRenderer& AddSquare(Vec2 position, Color color, int order = 0) {
        auto& square = Add<SpriteRenderer>(position);
        square.Size = Vec2{2, 2};
        square.Tint = color;
        square.SortingOrder = order;
        return square;
    }

    Color Seen(Vec2 point) {
        // Measured from the camera first, which keeps the numbers small even 50 kilometres out.
        // The point has to be in view, for its pixel is read from a picture as large as the
        // window.
        const Vec2 pixel = camera.Lens(Whole.Size()).Point(point - camera.GetNode().Position);
        return Stage::Shared().Capture(painter, camera, Side, Side).At(int(pixel.x), int(pixel.y));
    }

    // Declared after the window of the base class, so it is made later and destroyed first; the
    // camera in turn needs the engine's scene.
    Engine engine{{FindContentFolder()}};
    Camera& camera = Add<Camera>();
};

TEST_F(WorldTest, DrawsByOrderLayerAndOverlay) {
    auto& front = AddSquare({}, Red, 1);
    auto& back = AddSquare({}, Green);
    // The layer keeps it from the main camera; the overlay, which is given no layers here, shows
    // it on top in the end in spite of its low order.
    AddSquare({}, Blue, -1).GetNode().Layer = "UI";
    camera.Layers = {"Default"};
    EXPECT_THAT(Seen({}), Looks(Red));

    front.GetNode().Destroy();
    // The node is gone from the picture once a frame has run after Destroy.
    engine.RunFrame(0.02);
    EXPECT_THAT(Seen({}), Looks(Green));
    back.SetActive(false);
    EXPECT_THAT(Seen({}), Looks(camera.Background));

    auto& overlay = Add<Camera>();
    overlay.IsOverlay = true;
    camera.Overlays.emplace_back(overlay);
    EXPECT_EQ(Stage::Shared().MainCamera(), &camera);
    EXPECT_THAT(Seen({}), Looks(Blue));
}

TEST_F(WorldTest, ARendererOnACanvasIsDrawnByTheCanvasAlone) {
    engine.GetDisplay().PixelSize = Whole.Size();
    auto& square = Add<Canvas>().GetNode().AddChild().Add<SpriteRenderer>();
    square.Size = Vec2{480, 480};  // A quarter of the canvas's width.
    square.GetNode().Alpha = 0.5F;
    camera.OrthographicSize = 5000;
    const Image image = Paint([&] { engine.Draw(painter); });
    // A quarter of 200 pixels around the middle is columns 75 to 124, so 120 lies inside and 130
    // outside.
    EXPECT_THAT(image.At(120, 80), Looks(Color::Hex(0x808080)));
    EXPECT_THAT(image.At(130, 80), Looks(camera.Background));
}

TEST_F(WorldTest, GroundFollowsItsOutlineFiftyKilometresOut) {
    const Vec2 far{50'000, 0};
    camera.GetNode().Position = far;
    // The top dips to 2 in the middle, so a point at height 3 is inside at 3.5, where the top is
    // at 3.75, and in open air at 0.
    Add<PolygonRenderer>(far).SetPoints({{-4, 1}, {-4, 4}, {0, 2}, {4, 4}, {4, 1}});
    EXPECT_THAT(Seen(far + Vec2{3.5F, 3}), Looks(Color::White));
    EXPECT_THAT(Seen(far + Vec2{0, 3}), Looks(camera.Background));

    Image stripes(200, 100, Red);
    for (int y = 0; y < 100; ++y) std::fill_n(stripes.Row(y), 100, Pixel::From(Green));
    auto& road = Add<RibbonRenderer>(far);
    road.Sprite = Sprite::FromImage(stripes);
    road.Phase = far.x + 1;
    // After 0 the road falls as far as it goes: at 2.5 its surface is at -2.5, so -3 lies in it
    // and -1 above it.
    road.SetPoints({{-900, 0}, {0, 0}, {4, -4}});
    EXPECT_THAT(Seen(far + Vec2{-0.5F, -0.5F}), Looks(Green));
    EXPECT_THAT(Seen(far + Vec2{2.5F, -3}), Looks(Red));
    EXPECT_THAT(Seen(far + Vec2{2.5F, -1}), Looks(camera.Background));
}

TEST_F(WorldTest, LayersTakePaintAndTurnWithTheirCarrier) {
    auto& cart = Add<LayeredRenderer>();
    cart.SetArt(LayeredArt::Load(SvgFile(Cart).Path));
    EXPECT_THAT(Seen({0, 0.25F}), Looks(Red));
    cart.SetTint("Body", Blue);
    EXPECT_THAT(Seen({0, 0.25F}), Looks(Blue));
    EXPECT_NEAR(cart.LayerBounds("Wheel").Width(), 0.8F, 0.12F);

    const Vec2 hub = cart.Art()->Marker("Hub").Center;
    EXPECT_EQ(cart.ToLocal(hub), (Vec2{-1, -0.5F}));
    Node& wheel = cart.GetNode().AddChild();
    // The bar is 0.8 long and 0.2 high, so turned by 90 degrees it reaches 0.4 below the hub and
    // 0.1 to each side. It must have left its old place at -0.5 altogether.
    wheel.Position = {-1, -2};
    wheel.Rotation = 90;
    cart.Attach("Wheel", wheel, hub);
    EXPECT_THAT(Seen({-1, -2.3F}), Looks(Green));
    EXPECT_THAT(Seen({-1.3F, -2}), Looks(camera.Background));
    EXPECT_THAT(Seen({-1, -0.5F}), Looks(camera.Background));
}

TEST_F(WorldTest, ParticlesStayBehindDieAndLeaveTheGamesChanceAlone) {
    // A copy, which goes on from the same state: if the particles drew from the game's numbers,
    // the two would differ at the end.
    Random untouched = engine.GetRandom();
    auto& smoke = Add<ParticleSystem>({-3, 0});
    smoke.Space = ParticleSpace::World;
    smoke.Rate = 100;
    smoke.Duration = 0.1F;
    smoke.Size = {1, 1};
    smoke.Play();
    // Moved before the frame runs, so the ten particles of 0.1 seconds are spread along the six
    // metres and stay where they were born.
    smoke.GetNode().Position = {3, 0};
    engine.RunFrame(0.1);
    for (const float x : {-3.F, 0.F, 2.F}) EXPECT_THAT(Seen({x, 0}), Looks(Color::White)) << x;

    for (int frame = 0; frame < 60; ++frame) engine.RunFrame(0.02);
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(smoke.ParticleCount(), 0U);
    EXPECT_EQ(engine.GetRandom().Next(), untouched.Next());
}

TEST_F(WorldTest, TheViewTrailsSteadilyThroughUnevenFramesAndBlendsWithoutAJump) {
    auto& brain = camera.GetNode().Add<CameraBrain>();
    Node& car = engine.Scenes().Root().AddChild();
    auto& close = Add<VirtualCamera>();
    auto& running = Add<VirtualCamera>();
    close.Damping = {0.1F, 0};
    running.OrthographicSize = 11;
    running.FollowOffset = {9, 0};
    close.Follow(&car);
    running.Follow(&car);
    // Moves the car at 100 m/s for one frame and gives how far the camera is ahead of it, negative
    // when behind.
    const auto lead = [&](float seconds) {
        car.Position.x += 100 * seconds;
        engine.RunFrame(seconds);
        return camera.GetNode().Position.x - car.Position.x;
    };
    for (int frame = 0; frame < 100; ++frame) lead(0.02F);
    // A damping of 0.1 at 100 m/s leaves the view 10 metres behind, whatever the length of the
    // frame.
    for (const float seconds : {0.004F, 0.03F, 0.016F}) EXPECT_NEAR(lead(seconds), -10, 0.01F);

    running.Priority = 1;
    for (float before = -10; before < 8.99F;) {
        const float now = lead(0.02F);
        // From 10 behind to 9 ahead is 19 metres, and at under 0.6 a frame the blend has to take
        // at least 32 frames, with no step back.
        ASSERT_THAT(now - before, AllOf(Gt(0), Lt(0.6F)));
        before = now;
    }
    lead(0.05F);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(camera.OrthographicSize, 11);
}

}  // namespace
}  // namespace velorun
