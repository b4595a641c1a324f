#pragma once
// A small clip whose every frame carries its number: lxhost reads it as raw BGRA frames on
// standard input and writes what the effect made on standard output, so a test can tell
// which source frame landed in which output frame. Rows differ by field (the red sample of
// odd rows is high, of even rows low) and every sample differs by row and column, so a
// deinterlaced frame tells which rows were mixed.
#include <cstdint>
#include <string>
#include <vector>

#include "KeyAssignment.h"
#include "LxhostRunner.h"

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

struct Rendered {
    int status = -1;
    std::vector<Frame> frames; // frames[n - 1] is output frame n
    std::string log;
};

// Renders every frame of a clip of `length` numbered frames through the plug-in, with the
// further lxhost arguments given (--set, --press, ...).
inline Rendered renderNumbered(const std::string& plugin, int length, std::vector<std::string> arguments)
{
    std::string input;
    for (int f = 1; f <= length; ++f) {
        const Frame frame = numberedFrame(f);
        input.append(frame.begin(), frame.end());
    }
    std::vector<std::string> words{"render",   plugin,
                                   "--input",  "-",
                                   "--size",   std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                   "--length", std::to_string(length),
                                   "--output", "-"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const lxtest::LxhostRun run = lxtest::LxhostRunner().run(words, input);
    Rendered rendered{run.status, {}, run.err};
    for (size_t at = 0; at + kFrameBytes <= run.out.size(); at += kFrameBytes)
        rendered.frames.emplace_back(run.out.begin() + static_cast<std::ptrdiff_t>(at),
                                     run.out.begin() + static_cast<std::ptrdiff_t>(at + kFrameBytes));
    return rendered;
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
