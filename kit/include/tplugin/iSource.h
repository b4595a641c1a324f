#pragma once
#include <memory>
#include <string>

#include "torvane/cGuid.h"
#include "torvane/cPtr.h"
#include "tplugin/iFormatInfo.h"
#include "tplugin/iImage.h"

namespace tplugin {
using torvane::cGuid;
using torvane::cPtr;

// A clip.
class TORVANE_API iSource {
public:
    virtual ~iSource();
    virtual cPtr<iImage> getImage(int frame, int bufferFormat) = 0;
    virtual cPtr<iFormatInfo> getInfo() = 0;
    // The value of a key in one metadata set of the clip; "allKeys" answers every key
    // of the set joined by ";".
    virtual std::wstring getMetadata(const cGuid& set, const std::wstring& key) = 0;
};

// Second interface of a source (found by a cast of the iSource): a metadata value as a shared
// text that nobody changes. The host hands back the same object while the value stays the
// same, and another one once it changes, so that a plug-in can keep what it worked out from a
// value (a search of it, say) together with the object, and skip that work on later frames: a
// value of megabytes is then neither converted, copied nor searched again for each frame. A
// host without it serves only iSource::getMetadata.
class TORVANE_API iSourceSharedMetadata {
public:
    virtual ~iSourceSharedMetadata();
    // The text iSource::getMetadata answers for the same set and key (the empty text for a
    // key the set lacks), never null.
    virtual std::shared_ptr<const std::wstring> getSharedMetadata(const cGuid& set, const std::wstring& key) = 0;
};

// The clips of one render call.
class TORVANE_API iSourceContext {
public:
    virtual ~iSourceContext();
    virtual cPtr<iSource> getMainInput() = 0;
    virtual cPtr<iSource> getClip(const std::wstring& clipSelectorName) = 0;
};

// The output of one render call.
class TORVANE_API iResult {
public:
    virtual ~iResult();
    // The output picture in a buffer format; writing its pixels changes the output.
    virtual cPtr<iImage> getImage(int bufferFormat) = 0;
    virtual cPtr<iFormatInfo> getInfo() = 0;
    // Afterwards the output holds that frame of the input.
    virtual void copyInputCurrFrameToOutputTile(cPtr<iSource> input, int frame) = 0;
};

// Second interface of a result (found by a cast of the iResult): the output's rows filled
// from the frame it holds a band at a time, each band by the thread that then works on it
// while the rows are still in that core's cache, rather than in one pass over the whole
// frame before any work starts. A host without it serves only iResult.
class TORVANE_API iResultRowFill {
public:
    virtual ~iResultRowFill();
    // As iResult::getImage, except that rows still holding the frame the output was given
    // (the input frame, or one copied in by copyInputCurrFrameToOutputTile) may be left
    // unfilled: their bytes mean nothing until fillOutputRows has filled them. The host
    // fills every row still unfilled as soon as anything else could see the output: when
    // another view is asked for, a frame is copied in, this view is released or the frame
    // ends. A 24-bit view of an 8-bit frame may be left unfilled too: it is converted only on
    // the rows filled, and only they are folded back into the output. A view the host can
    // only hand out as a copy converted from every row comes filled.
    virtual cPtr<iImage> getImageRowsUnfilled(int bufferFormat) = 0;
    // Fills the rows [firstRow, endRow) not yet filled (the range is clipped to the frame);
    // on return every one of them is filled. Several threads may fill rows at once, the
    // same rows too.
    virtual void fillOutputRows(int firstRow, int endRow) = 0;
    // Says that the rows [firstRow, endRow) not yet filled will be neither read nor written
    // through the view: the output there becomes the frame it holds, on the calling thread,
    // without converting them into the view (their bytes in it keep meaning nothing). An
    // effect that works on part of the frame hands the rest over so while it has workers to
    // spare, rather than leaving it to the view's release. Safe on several threads at once.
    virtual void leaveOutputRows(int firstRow, int endRow) = 0;
};

} // namespace tplugin
