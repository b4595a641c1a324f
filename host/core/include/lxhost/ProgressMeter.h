#pragma once
// Progress of a render on a terminal: frames done and frames a second on one line that
// is rewritten, then a closing line with the time taken. Silent when not enabled (the
// command line enables it when standard error is a terminal).
#include <chrono>

#include "lxhost/HostLog.h"

namespace lxhost {

class ProgressMeter {
public:
    // A total of 0 stands for not known (a stream that ends when it ends).
    ProgressMeter(HostLog& log, int total, bool enabled);
    ~ProgressMeter();
    void frameDone();
    void finish();

private:
    HostLog& m_Log;
    int m_Total;
    bool m_Enabled;
    int m_Done = 0;
    bool m_Finished = false;
    std::chrono::steady_clock::time_point m_Start;
};

} // namespace lxhost
