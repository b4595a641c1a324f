// The 3-D grid through lxhost, against an independent model of its camera: the scene's
// centre lands at the frame's centre under the page's camera; the top plane shows its
// clip (white without one) where the model puts it, whatever the camera and the planes'
// spacing; outside the scene the output is black of the chosen clear alpha; the grid's
// lines stand at whole cells from the centre lines, stopping short of the frame's edge;
// a line width of none draws no lines; 16-bit samples when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "CameraModel.h"
#include "CoordinatePicture.h"
#include "Grid2DKeys.h"
#include "KeyAssignment.h"
#include "lxhost/PngCodec.h"

namespace geometrytest {
namespace {
namespace grid2d = allplugins::grid2d;
using lxtest::assign;

const char* const kGrid = "Lumivex_LXGrid2D";
// Small enough for a fast test, large enough that the page's camera keeps the scene
// between its near and far planes.
constexpr int kWidth = 96;
constexpr int kHeight = 54;
constexpr int kClipTag = 200;

// The planes' clip, of the frame's size (as the host hands clips): blue 2x and green 4y,
// so that both fit in a byte; linear, so that a bilinear sample reads back where it was
// taken.
Bgra clipColour(double x, double y) { return {2 * x, 4 * y, double(kClipTag), 255}; }

std::string set(const wchar_t* key, const std::string& value) { return " --set " + assign(key, value); }
std::string setFrame(const std::wstring& key, int frame, double value)
{
    return keyAt(key, frame, std::to_string(value));
}

// The page's camera on a kWidth x kHeight picture: look-at at the centre, eye at 40 %.
Camera pageCamera()
{
    Camera c;
    c.lookAtX = kWidth * 0.5;
    c.lookAtY = kHeight * 0.5;
    c.eyeX = kWidth * 0.4;
    c.eyeY = kHeight * 0.4;
    return c;
}

std::string cameraKeys(int frame, const Camera& c)
{
    using namespace grid2d;
    return setFrame(kFieldOfView, frame, c.fov) + setFrame(kZoomAll, frame, c.zoomAll) +
           setFrame(kEyeZ, frame, c.eyeZ) + setFrame(L"lookAt.x", frame, c.lookAtX) +
           setFrame(L"lookAt.y", frame, c.lookAtY) + setFrame(L"eye.x", frame, c.eyeX) +
           setFrame(L"eye.y", frame, c.eyeY) + setFrame(kRotateX, frame, c.rotX) + setFrame(kRotateY, frame, c.rotY) +
           setFrame(kRotateZ, frame, c.rotZ);
}

// Where a pixel lies against a plane: clearly inside, clearly outside, or too near an edge
// to say (1.5 pixels either way).
enum class Coverage { Inside, Outside, Edge };

// The planes: two thirds of the frame each way around the centre, at depth z.
Coverage coverage(const CameraModel& model, int px, int py, double z)
{
    const double halfX = kWidth / 3.0, halfY = kHeight / 3.0;
    int inside = 0, outside = 0;
    for (double dx : {-1.5, 0.0, 1.5})
        for (double dy : {-1.5, 0.0, 1.5}) {
            const auto p = model.onPlane(px + 0.5 + dx, py + 0.5 + dy, z);
            if (p && std::fabs(p->x) < halfX && std::fabs(p->y) < halfY)
                ++inside;
            else
                ++outside;
        }
    return outside == 0 ? Coverage::Inside : inside == 0 ? Coverage::Outside : Coverage::Edge;
}

// What the top plane shows at a pixel: its clip stretched over it, upright.
Bgra clipColourAt(const CameraModel& model, int px, int py, double z)
{
    const PicturePoint p = *model.onPlane(px + 0.5, py + 0.5, z);
    const double s = (p.x + kWidth / 3.0) / (2 * kWidth / 3.0), t = (p.y + kHeight / 3.0) / (2 * kHeight / 3.0);
    return clipColour(std::clamp(s * kWidth - 0.5, 0.0, kWidth - 1.0),
                      std::clamp(t * kHeight - 0.5, 0.0, kHeight - 1.0));
}

class Grid2DTest : public ::testing::Test {
protected:
    std::string clip()
    {
        lxhost::Picture picture(kWidth, kHeight, false);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Bgra c = clipColour(x, y);
                uint8_t* p = picture.row8(y) + x * 4;
                p[0] = static_cast<uint8_t>(c.b);
                p[1] = static_cast<uint8_t>(c.g);
                p[2] = static_cast<uint8_t>(c.r);
                p[3] = static_cast<uint8_t>(c.a);
            }
        const std::string path = folder / "clip.png";
        lxhost::PngCodec::write(path, picture, false);
        return path;
    }

    lxtest::TemporaryFolder folder{"lumivex-grid2d"};
};

const Bgra kTransparent{0, 0, 0, 0};
const Bgra kWhite{255, 255, 255, 255};

TEST_F(Grid2DTest, ThePageCameraPutsTheSceneCentreAtTheFrameCentre)
{
    const CameraModel model(kWidth, kHeight, pageCamera());
    const PicturePoint centre = model.project(0, 0, 0);
    EXPECT_NEAR(centre.x, kWidth / 2.0, 1e-6);
    EXPECT_NEAR(centre.y, kHeight / 2.0, 1e-6);
    // Through lxhost, the four pixels around the frame's centre average to the middle of
    // the top plane's clip.
    const RenderedFrame out = renderThroughLxhost(kGrid, kWidth, kHeight,
                                                  "--input bars --size 96x54 --clip Key2=" + clip());
    double blue = 0, green = 0;
    for (int y : {kHeight / 2 - 1, kHeight / 2})
        for (int x : {kWidth / 2 - 1, kWidth / 2}) {
            blue += out.at(x, y)[0] / 4.0;
            green += out.at(x, y)[1] / 4.0;
            EXPECT_EQ(out.at(x, y)[2], kClipTag) << out.describe(x, y);
        }
    const Bgra middle = clipColour(kWidth / 2.0 - 0.5, kHeight / 2.0 - 0.5);
    EXPECT_NEAR(blue, middle.b, 2.0);
    EXPECT_NEAR(green, middle.g, 2.0);
}

TEST_F(Grid2DTest, TheTopPlaneShowsItsClipWhereTheCameraPutsItAndOutsideIsTransparent)
{
    // One case a frame: the camera moved and turned, and the planes spread in depth (the
    // fourth plane lies at 3 x spacing, truncated). No lines: the width is 0.
    struct Case {
        Camera camera;
        double spacing;
    };
    std::vector<Case> cases;
    cases.push_back({pageCamera(), 0});
    Camera c = pageCamera();
    c.lookAtX = kWidth * 0.3;
    c.lookAtY = kHeight * 0.6;
    cases.push_back({c, 0});
    c = pageCamera();
    c.eyeX = kWidth * 0.6;
    c.eyeY = kHeight * 0.2;
    c.eyeZ = -800;
    cases.push_back({c, 0});
    c = pageCamera();
    c.rotZ = 30;
    cases.push_back({c, 2.5});
    c = pageCamera();
    c.rotX = 20;
    c.rotY = -15;
    cases.push_back({c, -12});
    c = pageCamera();
    c.zoomAll = 4;
    c.fov = 0.8;
    cases.push_back({c, 40});

    const int frames = static_cast<int>(cases.size());
    std::string keys = set(grid2d::kLineWidth, "0");
    for (int n = 1; n <= frames; ++n)
        keys += cameraKeys(n, cases[n - 1].camera) + setFrame(grid2d::kSpacingZ, n, cases[n - 1].spacing);
    const std::vector<RenderedFrame> out = renderFramesThroughLxhost(
        kGrid, kWidth, kHeight, frames, "--input bars --size 96x54 --clip Key2=" + clip() + keys);

    for (int n = 0; n < frames; ++n) {
        const CameraModel model(kWidth, kHeight, cases[n].camera);
        const double s = cases[n].spacing;
        const double depths[4] = {1, std::trunc(s), std::trunc(s * 2), std::trunc(s * 3)};
        int shown = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Coverage planes[4];
                for (int p = 0; p < 4; ++p)
                    planes[p] = coverage(model, x, y, depths[p]);
                if (planes[3] == Coverage::Inside) {
                    ++shown;
                    ASSERT_TRUE(out[n].near(x, y, clipColourAt(model, x, y, depths[3]), 4))
                        << "case " << n << ": " << out[n].describe(x, y);
                } else if (std::all_of(std::begin(planes), std::end(planes),
                                       [](Coverage c) { return c == Coverage::Outside; })) {
                    ASSERT_TRUE(out[n].near(x, y, kTransparent, 0)) << "case " << n << ": " << out[n].describe(x, y);
                }
            }
        EXPECT_GT(shown, 100) << "case " << n << ": the plane should cover a good part of the frame";
    }
}

TEST_F(Grid2DTest, EmptyClipsGiveWhitePlanesOverTheClearAlpha)
{
    // Frames 1 to 3: clear alpha 0, 128, and 300 held at a byte's 255.
    const std::string keys = set(grid2d::kLineWidth, "0") + keyAt(grid2d::kBackAlpha, 1, "0") +
                             keyAt(grid2d::kBackAlpha, 2, "128") + keyAt(grid2d::kBackAlpha, 3, "300");
    const std::vector<RenderedFrame> out = renderFramesThroughLxhost(kGrid, kWidth, kHeight, 3,
                                                                     "--input bars --size 96x54" + keys);
    const CameraModel model(kWidth, kHeight, pageCamera());
    const double alphas[3] = {0, 128, 255};
    for (int n = 0; n < 3; ++n)
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Coverage top = coverage(model, x, y, 0), first = coverage(model, x, y, 1);
                if (top == Coverage::Inside) {
                    ASSERT_TRUE(out[n].near(x, y, kWhite, 0)) << out[n].describe(x, y);
                } else if (top == Coverage::Outside && first == Coverage::Outside) {
                    ASSERT_TRUE(out[n].near(x, y, {0, 0, 0, alphas[n]}, 0))
                        << "frame " << n + 1 << ": " << out[n].describe(x, y);
                }
            }
}

// The runs of line pixels along a picture row: their centres.
std::vector<double> runsAlongRow(const RenderedFrame& frame, int row)
{
    std::vector<double> centres;
    int start = -1;
    for (int x = 0; x <= frame.width; ++x) {
        const bool line = x < frame.width && frame.at(x, row)[3] > 128;
        if (line && start < 0)
            start = x;
        if (!line && start >= 0) {
            centres.push_back((start + x) / 2.0);
            start = -1;
        }
    }
    return centres;
}

TEST_F(Grid2DTest, VerticalLinesStandAtWholeCellsShortOfTheFrameEdge)
{
    // Along a row above the planes, with only the horizontal centre line (GapY 2), every
    // opaque pixel belongs to a vertical line: at x = i x W / GapX for |i| < GapX / 2.
    // Frame 4 draws them at opacity 0: none shows.
    struct Case {
        double gapX, alpha;
        int outermost; // cells, -1 for no lines
    };
    const Case cases[] = {{2, 255, 0}, {20, 255, 9}, {21, 255, 10}, {20, 0, -1}};
    const int frames = static_cast<int>(std::size(cases));
    std::string keys = set(grid2d::kGapY, "2") + set(grid2d::kLineWidth, "1") + " --set lineColor=1,1,1";
    for (int n = 1; n <= frames; ++n)
        keys += setFrame(grid2d::kGapX, n, cases[n - 1].gapX) + setFrame(grid2d::kLineAlpha, n, cases[n - 1].alpha);
    const std::vector<RenderedFrame> out = renderFramesThroughLxhost(kGrid, kWidth, kHeight, frames,
                                                                     "--input bars --size 96x54" + keys);

    const CameraModel model(kWidth, kHeight, pageCamera());
    constexpr int kRow = 10;
    for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(coverage(model, x, kRow, 1), Coverage::Outside) << "the row must lie above the planes";
    for (int n = 0; n < frames; ++n) {
        const Case& c = cases[n];
        std::vector<double> expected;
        for (int i = -c.outermost; i <= c.outermost; ++i) {
            // The line's two ends, and where it crosses the row's centre.
            const double x = i * (kWidth / c.gapX);
            const PicturePoint top = model.project(x, -kHeight / 2.0, -1), bottom = model.project(x, kHeight / 2.0, -1);
            const double share = (kRow + 0.5 - top.y) / (bottom.y - top.y);
            ASSERT_TRUE(share > 0 && share < 1) << "every line must cross the row";
            expected.push_back(top.x + share * (bottom.x - top.x));
        }
        const std::vector<double> runs = runsAlongRow(out[n], kRow);
        ASSERT_EQ(runs.size(), expected.size()) << "GapX " << c.gapX << " alpha " << c.alpha;
        for (size_t k = 0; k < runs.size(); ++k)
            EXPECT_NEAR(runs[k], expected[k], 1.0) << "GapX " << c.gapX << ", line " << k;
    }
}

TEST_F(Grid2DTest, CellCountsBeyondTheSliderAreHeldAtItsEnds)
{
    // Ten million cells across would ask for five million lines a frame (and a count near
    // the float's top for lines without end): held at 2000, as at the slider's end. Below
    // its start, one cell draws what two do: the centre lines alone.
    struct Case {
        const char *stored, *held;
    };
    const Case cases[] = {{"10000000", "2000"}, {"1", "2"}, {"-5", "2"}};
    const int frames = 2 * static_cast<int>(std::size(cases));
    std::string keys;
    for (int n = 0; n < frames / 2; ++n)
        keys += keyAt(grid2d::kGapX, 2 * n + 1, cases[n].stored) + keyAt(grid2d::kGapY, 2 * n + 1, cases[n].stored) +
                keyAt(grid2d::kGapX, 2 * n + 2, cases[n].held) + keyAt(grid2d::kGapY, 2 * n + 2, cases[n].held);
    const std::vector<RenderedFrame> out = renderFramesThroughLxhost(kGrid, kWidth, kHeight, frames,
                                                                     "--input bars --size 96x54" + keys);
    for (int n = 0; n < frames / 2; ++n)
        EXPECT_EQ(out[2 * n].bytes, out[2 * n + 1].bytes) << "GapX and GapY " << cases[n].stored;
}

TEST_F(Grid2DTest, ALineWidthOfNoneDrawsNoLines)
{
    // The page's grid, but a width of 0, as a project without the key reads: outside the
    // planes nothing is drawn.
    const CameraModel model(kWidth, kHeight, pageCamera());
    for (const char* width : {"0", "-2"}) {
        const RenderedFrame out = renderThroughLxhost(kGrid, kWidth, kHeight,
                                                      "--input bars --size 96x54" + set(grid2d::kLineWidth, width));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (coverage(model, x, y, 0) == Coverage::Outside && coverage(model, x, y, 1) == Coverage::Outside) {
                    ASSERT_TRUE(out.near(x, y, kTransparent, 0)) << "width " << width << ": " << out.describe(x, y);
                }
    }
}

TEST_F(Grid2DTest, SixteenBitOutputKeepsTheLineColourToSixteenBits)
{
    // Lines of (0.3, 0.6, 0.9): in 16 bits 19661, 39321, 58982; through 8 bits they would
    // be 77, 153, 230 times 257 (19789, 39321, 59110).
    const std::string pattern = folder / "out_%04d.png";
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(
        {"render", std::string(LX_PLUGIN_DIR) + "/" + kGrid + ".so", "--input", "bars", "--size", "96x54", "--frames",
         "1-1", "--set", "64BitColor=true", "--set", "lineColor=0.3,0.6,0.9", "--set", "LineWidth=2", "--output",
         pattern});
    ASSERT_EQ(run.status, 0) << run.err;
    const lxhost::Picture picture = lxhost::PngCodec::read(folder / "out_0001.png");
    ASSERT_TRUE(picture.isSixteenBit());
    const CameraModel model(kWidth, kHeight, pageCamera());
    int linePixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint16_t* p = picture.row16(y) + x * 4;
            if (coverage(model, x, y, 0) == Coverage::Inside) {
                EXPECT_EQ(p[0] & p[1] & p[2] & p[3], 65535) << x << ", " << y;
            } else if (coverage(model, x, y, 0) == Coverage::Outside && coverage(model, x, y, 1) == Coverage::Outside &&
                       p[3] != 0) {
                ++linePixels;
                EXPECT_EQ(p[3], 65535) << x << ", " << y;
                EXPECT_NEAR(p[2], 0.3 * 65535, 2) << x << ", " << y;
                EXPECT_NEAR(p[1], 0.6 * 65535, 2) << x << ", " << y;
                EXPECT_NEAR(p[0], 0.9 * 65535, 2) << x << ", " << y;
            }
        }
    EXPECT_GT(linePixels, 100);
}

} // namespace
} // namespace geometrytest
