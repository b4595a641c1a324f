#pragma once
// The render result of a session: views of the output picture (OutputCanvas), the output
// format info, and the copy of an input frame into the output, also filled a band of rows
// at a time.
#include "lxhost/KitTypes.h"
#include <memory>
#include <mutex>
#include <set>

#include "lxhost/ClipFormatInfo.h"
#include "lxhost/HostLog.h"
#include "lxhost/OutputCanvas.h"
#include "tplugin/iSource.h"

namespace lxhost {

class HostResult : public tplugin::iResult, public tplugin::iResultRowFill, public torvane::cRefCount {
public:
    HostResult(std::shared_ptr<OutputCanvas> canvas, cPtr<ClipFormatInfo> info, std::shared_ptr<HostLog> log);

    cPtr<tplugin::iImage> getImage(int bufferFormat) override;
    cPtr<tplugin::iFormatInfo> getInfo() override;
    void copyInputCurrFrameToOutputTile(cPtr<tplugin::iSource> input, int frame) override;

    cPtr<tplugin::iImage> getImageRowsUnfilled(int bufferFormat) override;
    void fillOutputRows(int firstRow, int endRow) override;
    void leaveOutputRows(int firstRow, int endRow) override;

    OutputCanvas& canvas() { return *m_Canvas; }

private:
    // False, with a warning the first time, for a code the host does not serve.
    bool serves(int bufferFormat);

    std::shared_ptr<OutputCanvas> m_Canvas;
    cPtr<ClipFormatInfo> m_Info;
    std::shared_ptr<HostLog> m_Log;
    std::mutex m_Mutex;
    std::set<int> m_BadCodesReported;
};

} // namespace lxhost
