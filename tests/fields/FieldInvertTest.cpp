// The field invert plug-in through the stand-in host: where each output row comes from in
// every mode, for even and odd heights and the smallest frames, temporal twice giving the
// input back, and the page's default and the modes through the command line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PluginHostTest.h"
#include "FieldInvertKeys.h"
#include "FieldsCommandLine.h"
#include "KeyAssignment.h"

using namespace lxplugintest;
namespace fieldinvert = allplugins::fieldinvert;

namespace {

enum class Mode { None, Temporal, Spatial, Both };

// A picture whose rows are told apart by every sample (random, seeded by the height).
Picture rowsPicture(int width, int height) { return randomPicture(width, height, 40u + height); }

// The picture made of the input's rows in the order given.
Picture rowsFrom(const Picture& in, const std::vector<int>& sources)
{
    Picture out = in;
    for (int y = 0; y < in.height(); ++y)
        std::memcpy(out.row8(y), in.row8(sources[static_cast<size_t>(y)]), static_cast<size_t>(in.pitch()));
    return out;
}

class FieldsFieldInvert : public PluginHostTest {
protected:
    void choose(Mode mode)
    {
        setBool(fieldinvert::kTemporal, mode == Mode::Temporal);
        setBool(fieldinvert::kSpatial, mode == Mode::Spatial);
        setBool(fieldinvert::kBoth, mode == Mode::Both);
    }
};

} // namespace

TEST_F(FieldsFieldInvert, EachOutputRowComesFromTheInputRowOfItsMode)
{
    // Source rows worked out by hand from the three moves: temporal exchanges rows 2k and
    // 2k + 1, spatial moves every row up one and keeps the last, both does one and then
    // the other.
    const struct {
        int height;
        Mode mode;
        std::vector<int> sources;
    } cases[] = {
        {6, Mode::None, {0, 1, 2, 3, 4, 5}},
        {6, Mode::Temporal, {1, 0, 3, 2, 5, 4}},
        {6, Mode::Spatial, {1, 2, 3, 4, 5, 5}},
        {6, Mode::Both, {0, 3, 2, 5, 4, 4}},
        {7, Mode::Temporal, {1, 0, 3, 2, 5, 4, 6}}, // the odd last row stays
        {7, Mode::Spatial, {1, 2, 3, 4, 5, 6, 6}},
        {7, Mode::Both, {0, 3, 2, 5, 4, 6, 6}},
        {2, Mode::Temporal, {1, 0}},
        {2, Mode::Spatial, {1, 1}},
        {2, Mode::Both, {0, 0}},
        {1, Mode::Temporal, {0}}, // one row: nothing to move
        {1, Mode::Spatial, {0}},
        {1, Mode::Both, {0}},
    };
    for (const auto& c : cases) {
        const Picture input = rowsPicture(5, c.height);
        start(LX_FIELDINVERT_PLUGIN, input);
        choose(c.mode);
        EXPECT_EQ(renderBytes(), bytesOf(rowsFrom(input, c.sources)))
            << "height " << c.height << " mode " << static_cast<int>(c.mode);
    }
}

TEST_F(FieldsFieldInvert, TemporalOnItsOwnOutputGivesTheInputBack)
{
    for (int height : {6, 7}) {
        const Picture input = rowsPicture(9, height);
        start(LX_FIELDINVERT_PLUGIN, input);
        choose(Mode::Temporal);
        const Picture once = session->render(1);
        EXPECT_NE(bytesOf(once), bytesOf(input));
        start(LX_FIELDINVERT_PLUGIN, once);
        choose(Mode::Temporal);
        EXPECT_EQ(renderBytes(), bytesOf(input)) << "height " << height;
    }
}

TEST(FieldsFieldInvertCommandLine, ThePageStartsOnSpatialAndEveryModeMovesTheRowsOfAPipedFrame)
{
    const Picture input = rowsPicture(9, 8);
    const struct {
        std::string settings;
        std::vector<int> sources;
    } cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 7}},
        {"--set " + lxtest::assign(fieldinvert::kTemporal, "true"), {1, 0, 3, 2, 5, 4, 7, 6}},
        {"--set " + lxtest::assign(fieldinvert::kBoth, "true"), {0, 3, 2, 5, 4, 7, 6, 6}},
    };
    for (const auto& c : cases) {
        const fieldstest::CommandLineFrame out = fieldstest::renderThroughCommandLine(LX_FIELDINVERT_PLUGIN, input,
                                                                                      c.settings);
        ASSERT_EQ(out.run.status, 0) << out.run.err;
        EXPECT_EQ(bytesOf(out.picture), bytesOf(rowsFrom(input, c.sources))) << c.settings;
    }
}
