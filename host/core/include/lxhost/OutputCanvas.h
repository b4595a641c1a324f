#pragma once
// The output picture of one frame and the views a plug-in gets of it.
//
// There is one picture; iResult::getImage hands out views of it in buffer format codes
// 0, 1, 16, 256 and 272. Code 256 on 8-bit content and code 272 on 16-bit content are the
// picture itself. Every other view is a converted copy that is folded back into the
// picture when another view is asked for, when the input is copied in, when the view is
// released and when the frame ends: only the samples that changed since the view was
// handed out are written back (see BufferFormatConverter). So what is written through
// one view is seen by every later view and by the final frame, alpha survives a view
// without alpha, and a pixel left unchanged keeps its exact value.
//
// Asking for a 16-bit view (16 or 272) widens the picture to 16 bits for the rest of
// the frame, and marks the frame as rendered at 16 bits.
//
// The pre-fill and every copy of an input frame are made only when something needs them:
// until a view is asked for, the output is the input picture itself, shared with the
// clip. An effect that only copies frames (or does nothing) costs no copy at all, one
// that draws costs one copy, made in row bands on the host's workers.
//
// A view asked for with its rows unfilled (viewRowsUnfilled) defers even that copy: the
// effect fills each band of rows (fillRows) just before it works on it, so the band is
// copied and rewritten while it is in one core's cache, one pass over memory instead of
// two. Rows it never fills are filled before anything else can see the picture: another
// view, a copy in, the view's release, the frame's end. A 24-bit view of an 8-bit frame
// asked for so is converted only on the rows filled, and only they are folded back: an
// effect that works on part of the frame pays no conversion for the rest (at 1080p the
// whole frame's was about a millisecond on one thread). Its rows never filled are copied
// into the picture when it is released, and into the view as well while it stays in use.
#include "lxhost/KitTypes.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "lxhost/Picture.h"
#include "lxos/FrameMemory.h"
#include "torvane/cPtr.h"
#include "tplugin/iImage.h"

namespace lxhost {

class CanvasView;

class OutputCanvas : public std::enable_shared_from_this<OutputCanvas> {
public:
    OutputCanvas(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // Starts a frame holding the input picture (the pre-fill). Views of the previous
    // frame no longer reach the picture.
    void beginFrame(std::shared_ptr<const Picture> input);
    void beginFrame(const Picture& input) { beginFrame(std::make_shared<const Picture>(input)); }
    // The output now holds this picture (iResult::copyInputCurrFrameToOutputTile). A
    // picture of another size is laid in at the top left, transparent black elsewhere.
    void copyIn(std::shared_ptr<const Picture> source);
    void copyIn(const Picture& source) { copyIn(std::make_shared<const Picture>(source)); }
    // A view in a buffer format code; none for a code the host does not serve.
    torvane::cPtr<tplugin::iImage> view(int code);
    // As view, but while the output still holds a frame it shares, the rows of a view that
    // is the picture itself (code 256 on 8-bit content, 272) or a 24-bit view of an 8-bit
    // frame (code 0) are left to fillRows. Other views come filled.
    torvane::cPtr<tplugin::iImage> viewRowsUnfilled(int code);
    // Fills the rows [firstRow, endRow) left unfilled from the frame the output holds, and
    // waits for those another thread is filling. Safe on several threads at once.
    void fillRows(int firstRow, int endRow);
    // As fillRows for rows the effect will not touch through its view: a 24-bit view's rows
    // are filled in the picture alone, not converted into the view, and not folded back
    // (until a commit that leaves the view in use converts them after all).
    void leaveRows(int firstRow, int endRow);
    // Folds every view back and answers the finished picture, valid until the next frame.
    const Picture& finish();

    bool sixteenBitRendered() const;

    // Conversions run in row bands through this runner when one is set (the host's
    // worker pool); without one they run on the calling thread.
    using ParallelRunner = std::function<void(int count, const std::function<void(int)>& body)>;
    void setParallelRunner(ParallelRunner runner, int bands);
    // Codes asked for during the frame, in order.
    std::vector<int> codesAsked() const;

private:
    friend class CanvasView;
    torvane::cPtr<tplugin::iImage> makeView(int code, bool rowsUnfilled);
    // Rows left unfilled, one state each: still to fill, being filled, filled. A thread
    // claims a row by moving it from the first state to the second, and only a thread that
    // holds a claimed row reads the frame being filled in: the frame ends only once every
    // claimed row is filled, so no lock is taken on the way.
    // A row left (leaveRows) is filled in the picture but not in the view that converts rows.
    enum RowState : uint8_t { kRowUnfilled, kRowFilling, kRowFilled, kRowLeft };
    bool claimRow(int y);
    // Marks every row filled, with no thread filling any (none waits to be filled).
    void markEveryRowFilled();
    // Fills the rows of [first, end) nobody has claimed yet, in runs of consecutive rows;
    // `intoView`: into the converting view as well, when there is one.
    void fillUnclaimedRows(int first, int end, bool intoView = true);
    void waitUntilFilled(int first, int end) const;
    // Calls run(firstRow, rows) for each run of rows in that state within [first, end).
    void forEachRunIn(RowState state, int first, int end, const std::function<void(int, int)>& run) const;
    // Fills every row still unfilled; afterwards the picture is the output's own copy.
    void fillUnfilledRowsLocked();
    // The 24-bit view whose rows are converted as they are filled: no longer so.
    void stopFillingViewLocked();
    void release(CanvasView* view);
    // Folds what was written through the view since its snapshot into the picture. A view
    // that stays in use then takes what it holds as its new snapshot; a released one is
    // recycled right after, so copying a frame into its snapshot would be wasted.
    void commitLocked(CanvasView& view, bool keepsWriting);
    void commitAllLocked();
    void widenLocked();
    // Copies the input picture the output still shares into the output's own picture; before
    // any frame, makes the picture transparent black.
    void materializeLocked();
    // Runs work(firstRow, rows) over the picture's rows in bands.
    void forRowBands(const std::function<void(int, int)>& work);
    void detachDirectViewsLocked();
    // View buffers are recycled: at 1920x1080 fresh memory for every view costs more
    // than the conversions themselves.
    lxos::FrameBytes takeBufferLocked(size_t size);
    void recycleLocked(lxos::FrameBytes&& buffer);

    int m_Width;
    int m_Height;
    mutable std::mutex m_Mutex;
    std::shared_ptr<const Picture> m_Source; // the output while it is an input picture unchanged
    std::shared_ptr<Picture> m_Picture;
    std::shared_ptr<Picture> m_Spare; // the other picture, for widening into
    // The frame whose rows are still being filled into the picture (held while it is), the
    // two pictures as the threads filling rows reach them, and the rows' states.
    std::shared_ptr<const Picture> m_Unfilled;
    std::atomic<const Picture*> m_FillFrom{nullptr};
    std::atomic<Picture*> m_FillInto{nullptr};
    // The 24-bit view whose rows are filled too (its buffer, its pitch), while it is in use.
    CanvasView* m_FillView = nullptr;
    std::atomic<uint8_t*> m_FillViewPixels{nullptr};
    int m_FillViewPitch = 0;
    std::unique_ptr<std::atomic<uint8_t>[]> m_RowStates;
    std::atomic<int> m_RowsLeft{0}; // rows not yet marked filled
    std::vector<lxos::FrameBytes> m_SpareBuffers;
    std::vector<CanvasView*> m_Live;
    uint64_t m_Generation = 0;
    bool m_SixteenBit = false;
    std::vector<int> m_Codes;
    ParallelRunner m_Runner;
    int m_Bands = 1;
};

} // namespace lxhost
