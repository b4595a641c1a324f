#pragma once
// The page side of an effect that works on a range of frames (pause, flash): it counts
// every parameter change into the change number, and offers the steps both pages build
// their range editing from: reading a frame key, setting the in or out frame at the
// current frame with the correction that keeps the other end on its side, the
// out-before-in correction with the length text, and the two range sliders.
//
// The current frame is the base's, as the host last reported it (1 before any report).
#include <string>

#include "ui/LXBasePluginUI.h"

namespace allplugins {

class LXFrameRangeUI : public LXBasePluginUI {
protected:
    struct RangeSlider {
        std::wstring control{};
        std::wstring key{};
        tplugin::cRect rect{};
        std::wstring caption{};
        float initial = 1.0f; // also the lowest value the slider offers
    };
    // The page frame of both: the "settings" tab, the pause's "advanced" tab when asked
    // for, and the "info" tab, beside a backdrop one column in from the page's edge.
    void addRangePageFrame(LXPage& page, bool withAdvancedTab);
    // The information page's labels, one column in, and its first text.
    void addRangeInfoPage(LXPage& page, const wchar_t* spare1);
    // A frame slider of the range: whole frames up to 9999999, no animation tag.
    static void addRangeSlider(LXPage& page, const RangeSlider& slider);

    // A frame key as an int (saturated, truncated toward zero), with a fallback.
    int frameValue(const wchar_t* key, int fallback) const;
    void writeFrame(const wchar_t* key, int frame);
    // The frame `step` frames after (before, for a negative step) the given one, worked out in double and held
    // within int: a stored frame far beyond the sliders, the largest int among them, has no frame after it.
    static int frameBeside(int frame, int step);
    // Counts one more change and writes the count as the change number.
    void countChange();

    // After the in frame was set at the current frame: when the out frame is no longer
    // after it, the out frame moves to the frame after the current one.
    void keepOutAfterIn();
    // After the out frame was set at the current frame: when the in frame is no longer
    // before it, the in frame moves to the frame before the current one.
    void keepInBeforeOut();
    // Reads the range (fallback the current frame), moves an out frame that lies before the
    // in frame to the frame after it, and writes the length text with the length as read;
    // gives that length.
    int correctRangeAndWriteDuration();

    // The source clip's start time code, and its length as a time code (whole frames at
    // the clip's nominal rate, not drop frame) with the clip's length in frames.
    cTimeCode sourceStart();
    cTimeCode sourceLength(int& frames);
    // The source start plus the clip's length, less a number of frames: where the clip's
    // end lies on the time code once that many frames are taken off it.
    cTimeCode clipEndLess(int frames);
    // The clip's length in frames, as the length time code counts it.
    int clipFrames();

private:
    int m_ChangeCounter = 0;
};

} // namespace allplugins
