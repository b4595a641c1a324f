#pragma once
// Small clips of raw BGRA frames that lxhost reads on standard input, writing what the
// effect made on standard output. In the numbered clip every frame carries its number, so a
// test can tell which source frame landed in which output frame. Its rows differ by field
// (the red sample of odd rows is high, of even rows low) and every sample differs by row and
// column, so a deinterlaced frame tells which rows were mixed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "KeyAssignment.h"
#include "LxhostRunner.h"
#include "TemporaryFolder.h"
#include "lxhost/PngCodec.h"

namespace timefx {

constexpr int kWidth = 4;
constexpr int kHeight = 6;
constexpr size_t kFrameBytes = static_cast<size_t>(kWidth) * kHeight * 4;

using Frame = std::vector<uint8_t>; // BGRA rows, top row first

// Frame f (1-based) of the clip.
inline Frame numberedFrame(int frame)
{
    Frame pixels(kFrameBytes);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
            p[0] = static_cast<uint8_t>(frame);
            p[1] = static_cast<uint8_t>(20 + 30 * y + x);
            p[2] = static_cast<uint8_t>((y % 2 ? 220 : 40) + x);
            p[3] = 255;
        }
    return pixels;
}

inline Frame blackTransparentFrame() { return Frame(kFrameBytes, 0); }

// The host's warning when an effect asks for a frame the clip does not have.
inline bool askedOutsideTheClip(const std::string& log) { return log.find("' is outside 1..") != std::string::npos; }

struct Rendered {
    int status = -1;
    std::vector<Frame> frames; // frames[n - 1] is output frame n
    std::string log;
};

// A clip of BGRA frames of one size, given frame by frame (frames[f - 1] is frame f).
struct Clip {
    int width = kWidth;
    int height = kHeight;
    std::vector<Frame> frames;
};

// Renders every frame of the clip, handed over as the input words and standard input given,
// through the plug-in with the further lxhost arguments (--set, --press, ...).
inline Rendered renderInput(const std::string& plugin, const Clip& clip, std::vector<std::string> input,
                            const std::string& standardInput, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{"render", plugin};
    words.insert(words.end(), input.begin(), input.end());
    const std::vector<std::string> rest{"--size",   std::to_string(clip.width) + "x" + std::to_string(clip.height),
                                        "--length", std::to_string(clip.frames.size()),
                                        "--output", "-"};
    words.insert(words.end(), rest.begin(), rest.end());
    words.insert(words.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(words, standardInput);
    Rendered rendered{run.status, {}, run.err};
    const size_t frameBytes = static_cast<size_t>(clip.width) * static_cast<size_t>(clip.height) * 4;
    for (size_t at = 0; at + frameBytes <= run.out.size(); at += frameBytes)
        rendered.frames.emplace_back(run.out.begin() + static_cast<std::ptrdiff_t>(at),
                                     run.out.begin() + static_cast<std::ptrdiff_t>(at + frameBytes));
    return rendered;
}

// The clip streamed on standard input, its length stated: the stream keeps the frames that
// preRender lists for the output frames still to come.
inline Rendered renderClip(const std::string& plugin, const Clip& clip, const std::vector<std::string>& arguments)
{
    std::string input;
    for (const Frame& frame : clip.frames)
        input.append(frame.begin(), frame.end());
    return renderInput(plugin, clip, {"--input", "-"}, input, arguments);
}

// The clip as a sequence of PNG files, which the host reads at any frame in any order.
inline Rendered renderClipFromFiles(const std::string& plugin, const Clip& clip,
                                    const std::vector<std::string>& arguments)
{
    const lxtest::TemporaryFolder folder("lumivex-timefx");
    for (size_t f = 0; f < clip.frames.size(); ++f) {
        lxhost::Picture picture(clip.width, clip.height, false);
        std::copy(clip.frames[f].begin(), clip.frames[f].end(), picture.bytes());
        char name[32];
        std::snprintf(name, sizeof name, "in_%04zu.png", f + 1);
        lxhost::PngCodec::write(folder / name, picture, false);
    }
    return renderInput(plugin, clip, {"--input", folder / "in_%04d.png"}, "", arguments);
}

// Renders every frame of a clip of `length` numbered frames through the plug-in, with the
// further lxhost arguments given (--set, --press, ...).
inline Rendered renderNumbered(const std::string& plugin, int length, std::vector<std::string> arguments)
{
    Clip clip;
    for (int f = 1; f <= length; ++f)
        clip.frames.push_back(numberedFrame(f));
    return renderClip(plugin, clip, std::move(arguments));
}

// "--set", "KEY=VALUE" for one of the plug-in's key constants.
inline std::vector<std::string> set(const std::wstring& key, const std::string& value)
{
    return {"--set", lxtest::assign(key, value)};
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace timefx
