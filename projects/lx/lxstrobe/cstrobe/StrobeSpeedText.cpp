/*
 * Turns the hold and the mode into the one line of text that tells the user the tempo or the
 * apparent slow motion.
 */
#include "StrobeSpeedText.h"

#include "helpers/TextFormat.h"

namespace allplugins {

std::wstring strobeSpeedText(const StrobeSpeed& speed)
{
    // Must not be 0, since both branches divide by it.
    const float hold = static_cast<float>(speed.hold);
    wchar_t text[64];
    if (speed.simpleStrobe) {
        // The flag alters 24 and 30 only; 60 stays 60. At 29.97 and a hold of 2 the text says 899
        // BPM.
        float rate = static_cast<float>(speed.fps);
        if (speed.flag1001 && speed.fps == 24)
            rate = 23.98f;
        else if (speed.flag1001 && speed.fps == 30)
            rate = 29.97f;
        formatToBuffer(text, L"tempo is %3.0f BPM.", static_cast<double>(rate / hold * 60.0f));
    } else {
        // A hold of 4 gives 50.0% between frames and 25.0% between fields.
        const float motion = speed.framesMove ? 200.0f : 100.0f;
        formatToBuffer(text, L"perceived SloMo is %3.1f%%", static_cast<double>(motion / hold));
    }
    return text;
}

} // namespace allplugins
