/*
 * Burns one frame's overlay into the picture in a 2-D pass. The pass first derives the time codes,
 * the rate and the scale from page positions to output pixels, then collects the style, font and
 * position of the rows, then the texts of the metadata rows, and only then draws. Rows and lamps
 * take their values from one shared set of texts, which points at the renderer's own copy of the
 * record. The row styles borrow their fonts from an array local to the pass, so the drawing has to
 * be done before it returns.
 */
#include "cMetaDataRenderer.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include <lx2d/Bitmap.h>
#include <lx2d/Font.h>
#include <lx2d/Graphics.h>

#include "BurnInTimes.h"
#include "FrameInfos.h"
#include "MetaDataKeys.h"
#include "MetaDataPictures.h"
#include "ValueChoices.h"
#include "helpers/ColourHelpers.h"
#include "helpers/FontHelpers.h"
#include "helpers/NumberConversions.h"
#include "helpers/TextFormat.h"
#include "helpers/TimeText.h"
#include "render/LXBasePluginRender.h"
#include "ui/XYControl.h"

namespace allplugins {

using namespace metadata;
using torvane::cTimeCode;

namespace {
// Row indices here count from 0, and the same index picks the row's style, font, position and pad
// name. rowKey takes it as it is, while the switch and colour keys take index + 1.
constexpr int kRows = 8;
constexpr int kTimeCodeRow = 0, kDetailsRow = 1, kUserTextRow = 2, kFirstMetadataRow = 3;
constexpr int kMetadataRows = 5;

std::wstring frameNumberText(long long number)
{
    // The precision pads with zeros to six digits and cuts nothing: 42 becomes "000042" and
    // 1234567 stays whole.
    wchar_t text[256];
    formatToBuffer(text, L"%6.6lld", number);
    return text;
}

// The first flag that is on wins, in the order left, centre, right. With none on the result is 0,
// which the drawing treats as left.
int justification(tplugin::iParameterSet& parameters, int row)
{
    if (parameters.getBool(rowKey(row, L"jL"), false))
        return 1;
    if (parameters.getBool(rowKey(row, L"jC"), false))
        return 2;
    if (parameters.getBool(rowKey(row, L"jR"), false))
        return 3;
    return 0;
}

// A row's font, or none for a size that gives no text (0 or below, or not a number).
std::unique_ptr<lx2d::Font> rowFont(const std::wstring& family, float pixels)
{
    // The negated comparison also catches a value that is not a number, since each comparison with
    // one is false; isfinite is needed for infinity.
    if (!(pixels > 0.0f) || !std::isfinite(pixels))
        return nullptr;
    return std::make_unique<lx2d::Font>(family.c_str(), pixels, lx2d::FontStyleRegular, lx2d::UnitPixel);
}

// Leaves the top byte clear for withAlpha to fill: 255, 128, 0 gives 0x00FF8000.
std::uint32_t packRGB(unsigned char red, unsigned char green, unsigned char blue)
{
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}
} // namespace

cMetaDataRenderer::cMetaDataRenderer(const MetaDataRecord& record) : m_Record(record)
{
    setUseGL(false);
    setUse2D(true);
    // Finds the family now, so that every later call takes it from the cache.
    defaultFontName();
}

void cMetaDataRenderer::render2D(lx2d::Graphics* graphics)
{
    if (!graphics || !m_Parameters)
        return;
    applyAspectScale(graphics, m_Height);

    // Without both format infos there are no time codes, rate or clip name, and without an input width no scale
    // for the page's positions: the frame stays as the input gave it.
    const FrameInfos infos = frameInfos(*this);
    if (!infos.result || !infos.input)
        return;
    tplugin::iFormatInfo& outputInfo = *infos.result;
    tplugin::iFormatInfo& inputInfo = *infos.input;
    int inputWidth = 0, inputHeight = 0;
    inputInfo.getFrameSize(inputWidth, inputHeight);
    if (inputWidth <= 0)
        return;
    // Pad positions, lamp sizes and the logo are in input pixels; an output 960 wide from an input
    // 1920 wide gives 0.5. The one factor serves both axes.
    const float scale = m_Width / static_cast<float>(inputWidth);
    // The rate is derived from the input's format, while both time codes are read from the
    // output's; all the codes built here must share this one rate.
    const torvane::eFps rate = burnInRate(inputInfo, m_SharedData);
    const cTimeCode source = frameSourceTimeCode(outputInfo, rate);
    const cTimeCode destination = frameDestTimeCode(outputInfo, rate);
    const float rateText = shownRate(rate, outputInfo.getSourceFlag1001());
    const std::wstring clipName = inputInfo.getName();
    // Frames before the source time code's midnight wrap round to the day before.
    const cTimeCode clipIn(static_cast<long long>(source.framesSinceMidnight()) - m_Frame + 1, rate, false);
    const cTimeCode lastFrameCode(static_cast<long long>(m_LastFrame), rate, false);

    wchar_t range[256];
    formatToBuffer(range, L" %d - %d", m_Frame, lastFrameCode.framesSinceMidnight());
    // Built once per frame, so that a row and a lamp on the same item see the same text. The
    // destination frame is shown counting from 1: 0 since midnight reads "000001". The source
    // frame is shown as it is.
    const ValueTexts values{.date = dateTimeText(4),
                            .sourceFrame = frameNumberText(source.framesSinceMidnight()),
                            .destinationFrame = frameNumberText(destination.framesSinceMidnight() + 1LL),
                            .range = range,
                            .record = &m_Record};

    tplugin::iParameterSet& parameters = *m_Parameters;
    // The right eye alone carries the whole offset, twice the disparity: 3 moves it by 6 pixels,
    // while the left eye and mono stay in place.
    const float eye = parameters.getProperty(kEyeState, L"mono") == L"right"
                          ? 2.0f * parameters.getFloat(kDisparity, 3.0f)
                          : 0.0f;

    // Per row: switch, colour, opacities, justification, font and position.
    std::array<bool, kRows> on{};
    std::array<RowStyle, kRows> styles{};
    // Owns the fonts; the styles and their later copies hold plain pointers into it, so it must
    // outlive the draw calls below.
    std::array<std::unique_ptr<lx2d::Font>, kRows> fonts;
    std::array<lx2d::PointF, kRows> positions{};
    std::array<unsigned char, 3> timeCodeRGB{};
    const std::wstring family = defaultFontName();
    const float lines = static_cast<float>(truncToInt(m_Height));
    // The order must follow the row indices, as each name is looked up by its row.
    static const std::array<const wchar_t*, kRows> pads = {kTimeCodePad, kDetailsPad,  kUserTextPad, L"metadata1",
                                                           L"metadata2", L"metadata3", L"metadata4", L"metadata5"};
    for (int row = 0; row < kRows; ++row) {
        RowStyle& style = styles[static_cast<size_t>(row)];
        on[static_cast<size_t>(row)] = parameters.getBool(rowSwitchKey(row + 1), false);
        unsigned char red = 0, green = 0, blue = 0;
        colourToRGBBytes(parameters.getColour(rowColourKey(row + 1), cColour(1.0f, 1.0f, 1.0f)), red, green, blue);
        float pixels = 0.0f;
        if (row == kTimeCodeRow) {
            // The time code's opacities are percentages spread over the full byte, so 100 gives
            // 255. The other rows use a factor of 2.5, where 100 gives 250.
            style.textAlpha = alphaByte(parameters.getFloat(kTimeCodeTextOpacity, 0.0f) * 255.0f / 100.0f);
            style.boxAlpha = alphaByte(parameters.getFloat(kTimeCodeBoxOpacity, 0.0f) * 255.0f / 100.0f);
            // The size follows the output's height: 20 on 1080 lines gives 20 * 0.25 * 1080 / 100
            // = 54 pixels.
            pixels = parameters.getFloat(kTimeCodeSize, 0.0f) * 0.25f * lines / 100.0f;
            // Kept as separate bytes besides the packed colour, because the time-code box takes
            // the row's colour in that form.
            timeCodeRGB = {red, green, blue};
        } else {
            style.textAlpha = alphaByte(parameters.getFloat(rowKey(row, L"TextOpac"), 1.0f) * 2.5f);
            style.boxAlpha = alphaByte(parameters.getFloat(rowKey(row, L"BoxOpac"), 1.0f) * 2.5f);
            // A size of 10 on 1080 lines gives 10 / 10 * 3 * 1080 / 120 = 27 pixels.
            pixels = parameters.getFloat(rowKey(row, L"TextSize"), 1.0f) / 10.0f * 3.0f * lines / 120.0f;
        }
        style.textColour = withAlpha(style.textAlpha, packRGB(red, green, blue));
        style.justification = justification(parameters, row);
        fonts[static_cast<size_t>(row)] = rowFont(family, pixels);
        style.font = fonts[static_cast<size_t>(row)].get();
        const std::wstring pad = pads[static_cast<size_t>(row)];
        positions[static_cast<size_t>(row)] = lx2d::PointF(parameters.getFloat(xyPadXKey(pad), 0.0f),
                                                           parameters.getFloat(xyPadYKey(pad), 0.0f));
    }

    // Metadata rows: the chosen item's own text, or the value it stands for.
    std::array<std::wstring, kMetadataRows> rowTexts;
    for (int k = 1; k <= kMetadataRows; ++k) {
        const std::wstring itemText = parameters.getChoiceText(slotChoiceKey(k));
        // Only a missing value falls back to the item's own text; a value that is present but
        // empty stays empty.
        std::wstring text = valueText(parameters.getInt(slotChoiceKey(k)), values).value_or(itemText);
        // k counts the metadata rows from 1, so k = 1 reads the flag of row 3, the first one after
        // the user text.
        if (parameters.getBool(rowKey(kFirstMetadataRow + k - 1, L"addF"), false))
            text = itemText + L": " + text;
        rowTexts[static_cast<size_t>(k - 1)] = text;
    }

    graphics->SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    graphics->SetSmoothingMode(lx2d::SmoothingModeAntiAlias);
    graphics->SetPixelOffsetMode(lx2d::PixelOffsetModeHighQuality);
    graphics->SetInterpolationMode(lx2d::InterpolationModeHighQuality);
    graphics->SetCompositingQuality(lx2d::CompositingQualityHighQuality);

    // Every row but the time code takes the eye's shift unscaled.
    auto anchor = [&](int row) {
        const lx2d::PointF& p = positions[static_cast<size_t>(row)];
        return lx2d::PointF(p.X * scale + eye, p.Y * scale);
    };

    // Later items cover earlier ones where they overlap: details, user text, metadata rows, time
    // code, lamps, logo. The details and the time code get their anchor already corrected for the
    // aspect; the user text and the metadata rows get it uncorrected.
    if (on[kDetailsRow]) {
        RowStyle style = styles[kDetailsRow];
        const lx2d::PointF p = toDrawPoint(anchor(kDetailsRow));
        style.x = p.X;
        style.y = p.Y;
        drawClipDetails(*graphics,
                        {.lastFrameCode = lastFrameCode,
                         .clipIn = clipIn,
                         .width = truncToInt(m_Width),
                         .height = truncToInt(m_Height),
                         .frames = parameters.getBool(kFrames, false),
                         .lastFrame = m_LastFrame,
                         .rateShown = rateText,
                         .clipName = clipName,
                         .allData = parameters.getBool(kAllDetails, false)},
                        style);
    }
    if (on[kUserTextRow]) {
        RowStyle style = styles[kUserTextRow];
        const lx2d::PointF p = anchor(kUserTextRow);
        style.x = p.X;
        style.y = p.Y;
        drawUserTextBox(*graphics, parameters.getString(kUserText, L"not_found"), style);
    }
    for (int k = 0; k < kMetadataRows; ++k) {
        const int row = kFirstMetadataRow + k;
        if (!on[static_cast<size_t>(row)])
            continue;
        RowStyle style = styles[static_cast<size_t>(row)];
        const lx2d::PointF p = anchor(row);
        style.x = p.X;
        style.y = p.Y;
        drawMetadataLine(*graphics, rowTexts[static_cast<size_t>(k)], style);
    }
    if (on[kTimeCodeRow]) {
        const lx2d::PointF& pad = positions[kTimeCodeRow];
        // Here the eye's shift is scaled with the position.
        lx2d::PointF p = toDrawPoint(lx2d::PointF(pad.X + eye, pad.Y));
        // Aspect correction aside, a pad at 100 with a shift of 6 and a scale of 0.5 lands at (100
        // + 6) * 0.5 = 53, where the other rows would land at 100 * 0.5 + 6 = 56.
        p = lx2d::PointF(p.X * scale, p.Y * scale);
        drawTimeCodeBox(*graphics, {.anchor = p,
                                    .style = styles[kTimeCodeRow],
                                    .rgb = timeCodeRGB,
                                    .source = source,
                                    .destination = destination});
    }

    // Lamps. A lamp that searches one of the record's values was tested on the whole value where it was read.
    const int lampSide = truncToInt(static_cast<double>(truncToInt(parameters.getFloat(kLampSize, 25.0f))) * scale);
    const auto lamps = readLampTests(parameters);
    for (int n = 1; n <= kLamps; ++n) {
        const std::optional<LampTest>& lamp = lamps[static_cast<size_t>(n - 1)];
        if (!lamp)
            continue;
        const std::optional<bool> found = m_Record.lampFound[static_cast<size_t>(n - 1)];
        // The stored result counts only for a record item that has one. Otherwise the item's text
        // is tested here, and an item without a value is tested as an empty text.
        const bool lit = isRecordItem(lamp->item) && found
                             ? *found
                             : lampLit(valueText(lamp->item, values).value_or(L""), lamp->search, lamp->test);
        if (!lit)
            continue;
        const int x = truncToInt(static_cast<double>(truncToInt(parameters.getFloat(xyPadXKey(lampPad(n)), 0.0f))) *
                                 scale);
        const int y = truncToInt(static_cast<double>(truncToInt(parameters.getFloat(xyPadYKey(lampPad(n)), 0.0f))) *
                                 scale);
        // The stored choice counts from 0 and the pictures from 1. The position is the lamp's
        // centre, and the eye's shift is added after scaling, as for the text rows.
        drawLed(*graphics, truncToInt(static_cast<double>(x) + eye), y, lampSide,
                parameters.getInt(lampPictureKey(n)) + 1);
    }

    // The logo, in the top-left corner.
    const int logoSteps = truncToInt(parameters.getFloat(kLogoSize, 2.0f));
    if (logoSteps > 0) {
        const int side = truncToInt(static_cast<double>(logoSteps) * scale * 50.0);
        // The caller owns the returned bitmap, which is freed at the end of this block; a null one
        // just leaves the logo out.
        std::unique_ptr<lx2d::Bitmap> logo(overlayLogoBitmap());
        if (logo && side > 0)
            graphics->DrawImage(logo.get(), truncToInt(32.0 * scale) + truncToInt(eye), truncToInt(16.0 * scale), side,
                                side);
    }
}

} // namespace allplugins
