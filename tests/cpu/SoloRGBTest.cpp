// The channel solo plug-in through the stand-in host: the chosen channel in all three
// colour samples, the choice order, bypass, alpha and row padding, its page and start lines.
#include <gtest/gtest.h>

#include "PluginHostTest.h"
#include "torvane/cRefCount.h"
#include "tplugin/iImage.h"
#include "SoloRGBKeys.h"
#include "tplugin/BufferFormat.h"

using namespace lxplugintest;
namespace solorgb = allplugins::solorgb;

namespace {

// The picture with every pixel's blue, green and red set to its sample of the channel
// (0 blue, 1 green, 2 red), alpha as it was.
std::vector<uint8_t> referenceSolo(const Picture& in, int channel)
{
    // Starting from a copy keeps alpha and the size; only the three colour samples of each
    // four-byte pixel are replaced below.
    std::vector<uint8_t> out = bytesOf(in);
    // The chained assignment runs from right to left, so the chosen sample is read before it can
    // be overwritten. With channel 2, a pixel 10, 20, 30, 77 becomes 30, 30, 30, 77.
    for (size_t i = 0; i < out.size(); i += 4)
        out[i] = out[i + 1] = out[i + 2] = out[i + static_cast<size_t>(channel)];
    return out;
}

class CpuSoloRGB : public PluginHostTest {
protected:
    EffectSession& start(Picture input) { return PluginHostTest::start(LX_SOLORGB_PLUGIN, std::move(input)); }
    // Writes all four keys on every call, so nothing from an earlier choice carries over within a
    // session. Several colours may be true at once, which the precedence cases rely on.
    void choose(bool blue, bool green, bool red, bool bypass = false)
    {
        setBool(solorgb::kBlueOnly, blue);
        setBool(solorgb::kGreenOnly, green);
        setBool(solorgb::kRedOnly, red);
        setBool(solorgb::kBypass, bypass);
    }
};

// Pixels owned by a test, with a pitch of its choosing.
class TestImage : public tplugin::iImage, public torvane::cRefCount {
public:
    // The pitch is in bytes and may exceed the bytes the pixels need. The buffer starts zeroed.
    TestImage(int width, int height, int pitch)
        : m_Width(width), m_Height(height), m_Pitch(pitch), m_Bytes(pitch * height)
    {}
    void getSize(int& width, int& height) override
    {
        width = m_Width;
        height = m_Height;
    }
    int getPitch() override { return m_Pitch; }
    // The pointer holds only as long as the vector exposed by bytes() is not resized.
    unsigned char* getPixels() override { return m_Bytes.data(); }
    std::vector<unsigned char>& bytes() { return m_Bytes; }

private:
    int m_Width, m_Height, m_Pitch;
    std::vector<unsigned char> m_Bytes;
};

// A result whose 8-bit RGB picture has padding at the end of every row.
class PaddedResult : public tplugin::iResult, public torvane::cRefCount {
public:
    PaddedResult(int width, int height, int padding)
        : rgba(new TestImage(width, height, width * 4)), rgb(new TestImage(width, height, width * 3 + padding))
    {}
    // Hands out the same two images on every call, so whatever the plug-in writes can be read back
    // through the members. Any other format gets an empty pointer.
    cPtr<tplugin::iImage> getImage(int format) override
    {
        if (format == tplugin::kBufferRGBA8)
            return rgba;
        if (format == tplugin::kBufferRGB8)
            return rgb;
        return cPtr<tplugin::iImage>();
    }
    cPtr<tplugin::iFormatInfo> getInfo() override { return cPtr<tplugin::iFormatInfo>(); }
    // Only counts the call and moves no pixels, so the pattern the test put in the images is what
    // the plug-in works on.
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource>, int) override { ++copies; }

    cPtr<TestImage> rgba;
    cPtr<TestImage> rgb;
    int copies = 0;
};

} // namespace

TEST_F(CpuSoloRGB, TheChosenChannelFillsBlueGreenAndRedAndRedWinsOverGreenOverBlue)
{
    const Picture input = randomPicture(13, 5, 21);
    start(input);
    const struct {
        bool blue, green, red;
        int channel; // -1: the input stays
    } cases[] = {
        {true, false, false, 0}, {false, true, false, 1}, {false, false, true, 2}, {false, true, true, 2},
        {true, true, false, 1},  {true, false, true, 2},  {true, true, true, 2},   {false, false, false, -1},
    };
    for (const auto& c : cases) {
        choose(c.blue, c.green, c.red);
        // The -1 case must not reach referenceSolo: cast to size_t it would wrap and index before
        // the pixel.
        const std::vector<uint8_t> expected = c.channel < 0 ? bytesOf(input) : referenceSolo(input, c.channel);
        EXPECT_EQ(renderBytes(), expected) << c.blue << c.green << c.red;
    }
}

TEST_F(CpuSoloRGB, APixelShowsItsRedAsGrey)
{
    start(solidPicture(4, 2, 10, 20, 30, 77));
    choose(false, false, true);
    const Picture& out = session->render(1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const uint8_t* px = out.row8(y) + x * 4;
            EXPECT_EQ(px[0], 30);
            EXPECT_EQ(px[1], 30);
            EXPECT_EQ(px[2], 30);
            EXPECT_EQ(px[3], 77);
        }
}

TEST_F(CpuSoloRGB, EveryRowWidthIsDoneToItsLastPixel)
{
    // Widths on and around 4, 8, 16 and 32 exercise the pixels left over when a row is handled in
    // blocks.
    for (int width : {1, 2, 4, 5, 6, 7, 8, 9, 15, 16, 17, 21, 32, 33}) {
        const Picture input = randomPicture(width, 3, 100u + width);
        start(input);
        for (int channel = 0; channel < 3; ++channel) {
            choose(channel == 0, channel == 1, channel == 2);
            EXPECT_EQ(renderBytes(), referenceSolo(input, channel)) << "width " << width << " channel " << channel;
        }
        // Each width needs a new session, so the old one is released here. GoogleTest calls
        // TearDown once more after the body, so it has to bear a repeated call.
        TearDown();
    }
}

TEST_F(CpuSoloRGB, AGreyPictureComesOutUnchangedForEveryChoice)
{
    Picture input(9, 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) {
            uint8_t* px = input.row8(y) + x * 4;
            // The highest level is 8 * 25 + 3 = 203, so nothing wraps. Alpha runs from 200 down to
            // 192 and never equals its pixel's grey, so a mix-up with alpha would show.
            px[0] = px[1] = px[2] = static_cast<uint8_t>(x * 25 + y);
            px[3] = static_cast<uint8_t>(200 - x);
        }
    start(input);
    for (int channel = 0; channel < 3; ++channel) {
        choose(channel == 0, channel == 1, channel == 2);
        EXPECT_EQ(renderBytes(), bytesOf(input));
    }
}

TEST_F(CpuSoloRGB, OneCallWorksOnTheOutputInTwoFormatsAndBypassAsksForNone)
{
    start(randomPicture(8, 4, 5));
    choose(false, true, false);
    session->render(1);
    // The vectors are compared whole, so both the number of requests and their order count.
    EXPECT_EQ(session->canvas().codesAsked(), (std::vector<int>{256, 0}));

    // The first picture was moved into the session, so an equal one is made again from the same
    // size and seed.
    const Picture input = randomPicture(8, 4, 5);
    choose(false, true, false, true);
    EXPECT_EQ(renderBytes(), bytesOf(input));
    EXPECT_TRUE(session->canvas().codesAsked().empty());
}

TEST_F(CpuSoloRGB, BytesPastTheLastPixelOfARowAreNeverWritten)
{
    // Each row has 33 pixel bytes and 5 of padding, a pitch of 38.
    constexpr int kWidth = 11, kHeight = 3, kPadding = 5;
    start(randomPicture(kWidth, kHeight, 1));
    choose(true, false, false);
    cPtr<PaddedResult> result(new PaddedResult(kWidth, kHeight, kPadding));
    std::vector<unsigned char>& rgb = result->rgb->bytes();
    const int pitch = result->rgb->getPitch();
    // Neighbouring samples differ by 7 modulo 256, so the channels of a pixel are distinct. No
    // pixel byte in this buffer equals the 0xEE marker.
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = (i % pitch) < kWidth * 3 ? static_cast<unsigned char>(i * 7) : 0xEE;
    // The plug-in changes the buffer in place, so the starting samples are kept for comparison.
    const std::vector<unsigned char> before = rgb;

    // Drives the renderer directly instead of through session->render, so that it works on the
    // padded result. Parameters and result are set before the frame is rendered.
    cPtr<tplugin::iTpluginRender> render = session->renderer();
    render->setParameters(cPtr<tplugin::iParameterSet>(&session->parameters()));
    render->onSetResult(cPtr<tplugin::iResult>(result));
    render->renderFrame(1, 3, 0, cPtr<tplugin::iSourceContext>(&session->context()));

    EXPECT_EQ(result->copies, 1);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const size_t at = static_cast<size_t>(y) * pitch + x * 3;
            // Blue is the first byte of each three, so it stays and fills the other two: 21, 28,
            // 35 becomes 21, 21, 21.
            EXPECT_EQ(rgb[at], before[at]);
            EXPECT_EQ(rgb[at + 1], before[at]);
            EXPECT_EQ(rgb[at + 2], before[at]);
        }
        for (int b = kWidth * 3; b < pitch; ++b)
            EXPECT_EQ(rgb[static_cast<size_t>(y) * pitch + b], 0xEE) << "row " << y << " byte " << b;
    }
}

TEST_F(CpuSoloRGB, ThePagesFirstStateRendersBlue)
{
    start(randomPicture(4, 4, 1));
    // No choose() here: the values the page build stores are the only ones in play.
    session->buildPage();
    const Picture input = randomPicture(4, 4, 1);
    EXPECT_EQ(renderBytes(), referenceSolo(input, 0));
}
