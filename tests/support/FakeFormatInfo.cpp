/*
 * Answers format queries from the object's public fields, so a test sets a field and the code it
 * exercises reads the value through the interface. Every getter first appends its own name to
 * calls and then hands out the field, so the log keeps the order in which queries arrived. setSize
 * only writes fields and leaves no entry in the log.
 */
#include "FakeFormatInfo.h"

namespace lxtest {

namespace {
// Shared by the four time code getters. The parts pass through as they are, with no range check or
// carry, so frames = 30 comes out as 30 whatever the rate is.
void copyParts(const TimeParts& p, int& h, int& m, int& s, int& f, bool& drop)
{
    h = p.hours;
    m = p.minutes;
    s = p.seconds;
    f = p.frames;
    drop = p.drop;
}
} // namespace

// Keeps the three sizes in step and leaves the origin of rect alone: setSize(1920, 1080) turns {0,
// 0, 64, 36} into {0, 0, 1920, 1080}. The aspect is not recalculated.
void FakeFormatInfo::setSize(int width, int height)
{
    imageSize[0] = frameSize[0] = rect[2] = width;
    imageSize[1] = frameSize[1] = rect[3] = height;
}

void FakeFormatInfo::getImageSize(int& w, int& h)
{
    calls.push_back("getImageSize");
    w = imageSize[0];
    h = imageSize[1];
}
void FakeFormatInfo::getAspect(int& first, int& second)
{
    calls.push_back("getAspect");
    first = aspect[0];
    second = aspect[1];
}
void FakeFormatInfo::getFrameSize(int& w, int& h)
{
    calls.push_back("getFrameSize");
    w = frameSize[0];
    h = frameSize[1];
}
void FakeFormatInfo::getRect(int& x, int& y, int& w, int& h)
{
    calls.push_back("getRect");
    x = rect[0];
    y = rect[1];
    w = rect[2];
    h = rect[3];
}
int FakeFormatInfo::getProgressiveScan()
{
    calls.push_back("getProgressiveScan");
    return progressive;
}
int FakeFormatInfo::getInfoValue()
{
    calls.push_back("getInfoValue");
    return infoValue;
}
bool FakeFormatInfo::getInfoFlag()
{
    calls.push_back("getInfoFlag");
    return infoFlag;
}
void FakeFormatInfo::getSourceTimeCode(int& h, int& m, int& s, int& f, bool& drop)
{
    calls.push_back("getSourceTimeCode");
    copyParts(sourceTimeCode, h, m, s, f, drop);
}
int FakeFormatInfo::getSourceLength()
{
    calls.push_back("getSourceLength");
    return sourceLength;
}
torvane::eFps FakeFormatInfo::getFrameRate()
{
    calls.push_back("getFrameRate");
    return rate;
}
// Answers from the same field as getFrameRate, so the two cannot disagree; only the log shows
// which one was asked.
torvane::eFps FakeFormatInfo::getFps()
{
    calls.push_back("getFps");
    return rate;
}
bool FakeFormatInfo::getSourceFlag1001()
{
    calls.push_back("getSourceFlag1001");
    return flag1001;
}
void FakeFormatInfo::getDestTimeCode(int& h, int& m, int& s, int& f, bool& drop)
{
    calls.push_back("getDestTimeCode");
    copyParts(destTimeCode, h, m, s, f, drop);
}
std::wstring FakeFormatInfo::getName()
{
    calls.push_back("getName");
    return name;
}
void FakeFormatInfo::getFrameSourceTimeCode(int& h, int& m, int& s, int& f, bool& drop)
{
    calls.push_back("getFrameSourceTimeCode");
    copyParts(frameSourceTimeCode, h, m, s, f, drop);
}
void FakeFormatInfo::getFrameDestTimeCode(int& h, int& m, int& s, int& f, bool& drop)
{
    calls.push_back("getFrameDestTimeCode");
    copyParts(frameDestTimeCode, h, m, s, f, drop);
}

} // namespace lxtest
