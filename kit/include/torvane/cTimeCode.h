#pragma once
#include <string>

#include "torvane/Export.h"

namespace torvane {

// Frame rate code; its value is the nominal rate in frames a second.
// 1000/1001 rates carry their nominal value (29.97 is 30) plus a separate flag.
enum eFps : int {
    kFps24 = 24,
    kFps25 = 25,
    kFps30 = 30,
    kFps48 = 48,
    kFps50 = 50,
    kFps60 = 60,
};

// A time of day counted in frames since midnight at a nominal rate.
// Drop-frame counting exists at nominal 30 and 60 only (two or four frame labels
// skipped at each minute except every tenth); a drop flag at any other rate is ignored.
// Counts wrap modulo 24 hours and are never negative.
class TORVANE_API cTimeCode {
public:
    cTimeCode() = default; // 00:00:00:00 at 25
    cTimeCode(int hours, int minutes, int seconds, int frames, eFps fps, bool dropFrame);
    cTimeCode(long long framesSinceMidnight, eFps fps, bool dropFrame);

    int hour() const;
    int minute() const;
    int second() const;
    int frame() const;
    int framesSinceMidnight() const noexcept { return m_Frames; }
    eFps fps() const noexcept { return m_Fps; }
    bool isDropFrame() const noexcept { return m_Drop; }

    // "HH:MM:SS:FF"; drop-frame codes use ';' before the frames.
    std::wstring toString() const;

    cTimeCode& operator+=(const cTimeCode& other); // adds the other's frame count
    cTimeCode& operator+=(int frames);
    cTimeCode& operator-=(int frames);
    cTimeCode operator+(int frames) const
    {
        cTimeCode t(*this);
        t += frames;
        return t;
    }
    cTimeCode operator-(int frames) const
    {
        cTimeCode t(*this);
        t -= frames;
        return t;
    }

    bool operator==(const cTimeCode& other) const noexcept
    {
        return m_Frames == other.m_Frames && m_Fps == other.m_Fps && m_Drop == other.m_Drop;
    }
    bool operator!=(const cTimeCode& other) const noexcept { return !(*this == other); }

    // Frames in 24 hours at this code's rate and counting.
    int framesPerDay() const;

private:
    struct Parts {
        int hours, minutes, seconds, frames;
    };
    Parts parts() const;
    void setCount(long long frames);

    int m_Frames = 0;
    eFps m_Fps = kFps25;
    bool m_Drop = false;
};

} // namespace torvane
