#include "PageCommand.h"

#include <iostream>

#include "ParamsPrinter.h"
#include "SessionSetup.h"
#include "lxhost/PagePrinter.h"

namespace lxhost::cli {

int runPage(const CommandOptions& options)
{
    SessionSetup setup(options);
    EffectSession& session = setup.start();
    // Nothing is rendered: buttons pressed for a frame are pressed at it now.
    session.pressScheduled();
    // The page has been built and told of every setting; a key that reached nothing may
    // still be one the render reads, which a page alone cannot tell.
    session.warnUnknownSettings();
    if (options.params) {
        printParams(session.page(), session.parameters(), std::cout);
    } else {
        PagePrinter printer(setup.plugin(), session.page(), session.parameters(), session.timelineEvents());
        if (options.json)
            printer.printJson(std::cout);
        else
            printer.printText(std::cout);
    }
    std::cout.flush();
    session.reportUnusedSettings();
    return 0;
}

} // namespace lxhost::cli
