#pragma once
// The part `page` and `render` share: checks the options, sets up the host, loads the
// plug-in, opens the clips and builds the page with the --set values applied.
#include <memory>
#include <optional>
#include <utility>

#include "CommandOptions.h"
#include "lxhost/ClipTiming.h"
#include "lxhost/EffectSession.h"
#include "lxhost/HostEnvironment.h"
#include "lxhost/InputFiles.h"
#include "lxhost/KeyAtFrame.h"
#include "lxhost/ParameterAssignment.h"
#include "lxhost/PluginLibrary.h"

namespace lxhost::cli {

class SessionSetup {
public:
    // Checks every option that can be checked without loading anything (throws HostError).
    explicit SessionSetup(const CommandOptions& options);
    ~SessionSetup();

    // Loads the plug-in and the clips, builds the page and applies the --set values.
    EffectSession& start();

    HostEnvironment& environment() { return *m_Environment; }
    // The files the clips opened by start() read.
    const InputFiles& inputFiles() const { return m_InputFiles; }
    const PluginIdentity& plugin() const { return m_Library->identity(); }

private:
    cPtr<HostSource> openClip(const std::string& source, const std::string& what);

    const CommandOptions& m_Options;
    std::optional<std::pair<int, int>> m_Size;
    std::optional<int> m_Length;
    std::optional<int> m_Threads;
    ClipTiming m_Timing;
    std::vector<ParameterAssignment> m_Assignments;
    std::vector<std::pair<KeyAtFrame, std::string>> m_Presses;
    std::vector<std::pair<std::wstring, std::string>> m_Clips;
    std::unique_ptr<HostEnvironment> m_Environment;
    std::shared_ptr<RenderClock> m_Clock;
    std::unique_ptr<PluginLibrary> m_Library;
    std::unique_ptr<EffectSession> m_Session;
    InputFiles m_InputFiles;
};

} // namespace lxhost::cli
