// Loading plug-ins, finding them by name, the host service and instance ends.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "SessionFixture.h"
#include "TemporaryFolder.h"
#include "lxhost/HostError.h"
#include "lxhost/PluginCatalog.h"
#include "lxhost/WideText.h"
#include "tplugin/ClassInfos.h"
#include "tplugin/cFactory.h"

using namespace lxhosttest;

namespace {
// Asks the kernel factory for its current registrations instead of a library object, so it still
// answers after the library is gone, which the unload check relies on.
bool registered(const torvane::cGuid& id)
{
    for (const auto& r : tplugin::kernelFactory().registrations())
        if (r.classId == id)
            return true;
    return false;
}

// Runs f and returns the message of the HostError it throws, or an empty string when it finishes.
// The callers look for text that is not empty, so a call that wrongly succeeds fails their check
// too. Other exception types pass through to the test.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const HostError& e) {
        return e.what();
    }
    return "";
}
} // namespace

class PluginLoading : public HostFixture {};

TEST_F(PluginLoading, ALibraryIsStartedAndKnownByItsClassComments)
{
    auto library = PluginLibrary::load(testPlugin("lxtest_copy"));
    const PluginIdentity& id = library->identity();
    EXPECT_EQ(id.deliverable, "lxtest_copy");
    EXPECT_EQ(id.effectName, L"HostCopy");
    EXPECT_EQ(id.developerName, L"LX_Test");
    EXPECT_EQ(id.uiClassId, torvane::cGuid("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_EQ(id.renderClassId, torvane::cGuid("{66666666-7777-8888-9999-AAAAAAAAAAAA}"));
    EXPECT_EQ(library->registeredClasses().size(), 2u);
    EXPECT_TRUE(registered(id.uiClassId));
    // Its start-up line came through the host service.
    ASSERT_FALSE(infos().empty());
    // back() needs a line to be there, which is why the emptiness check before it is an ASSERT and
    // not an EXPECT.
    EXPECT_EQ(infos().back(), "HostCopy started");

    // Unloading withdraws its registrations.
    const torvane::cGuid ui = id.uiClassId;
    // The id is copied before this reset because the identity came from the library object and
    // must not be read once that is gone.
    library.reset();
    EXPECT_FALSE(registered(ui));
}

TEST_F(PluginLoading, LibrariesThatCannotStartAreErrorsNamingTheFile)
{
    const std::string bad = LXHOST_BAD_PLUGIN_DIR;
    lxtest::TemporaryFolder folder("lxhost-notlib");
    const std::string dir = folder.path();
    {
        // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
        // the file closed before load() opens it.
        std::ofstream(dir + "/text.so") << "not a library";
    }
    struct Case {
        std::string path;
        std::string message;
    };
    for (const Case& c : {Case{bad + "/absent.so", "plug-in file '" + bad + "/absent.so' does not exist"},
                          Case{bad + "/lxtest_noinit.so", "plug-in '" + bad + "/lxtest_noinit.so' has no moduleInit"},
                          Case{bad + "/lxtest_empty.so", "plug-in '" + bad + "/lxtest_empty.so' registers no classes"},
                          Case{dir + "/text.so", "plug-in '" + dir + "/text.so' is not an ELF file"}}) {
        const std::string error = errorOf([&] { PluginLibrary::load(c.path); });
        // rfind with position 0 matches only at the very start, so this is a "begins with" test:
        // the message may go on after the expected part.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST_F(PluginLoading, PlugInsAreFoundByDeliverableEffectNameOrPath)
{
    const PluginCatalog catalog("", LXHOST_TEST_PLUGIN_DIR);
    const auto libraries = catalog.libraries();
    // Fatal on a mismatch, since libraries[0] is read next.
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(PluginIdentity::deliverableOf(libraries[0]), "lxtest_copy");
    // The same plug-in is reached by its file name without .so and then by its effect name; both
    // give the full path that testPlugin() builds.
    EXPECT_EQ(catalog.resolve("lxtest_fetch", environment.log()), testPlugin("lxtest_fetch"));
    EXPECT_EQ(catalog.resolve("HostFetch", environment.log()), testPlugin("lxtest_fetch"));
    EXPECT_EQ(catalog.resolve(testPlugin("lxtest_copy"), environment.log()), testPlugin("lxtest_copy"));
    EXPECT_NE(errorOf([&] { catalog.resolve("Nothing", environment.log()); }).find("unknown plug-in 'Nothing'"),
              std::string::npos);
    // A name written as a path is reported as a missing file, not as an unknown plug-in.
    EXPECT_NE(errorOf([&] { catalog.resolve("./absent.so", environment.log()); }).find("does not exist"),
              std::string::npos);
    // Probing libraries for their effect names lets none of their start-up lines through.
    for (const std::string& line : infos())
        EXPECT_EQ(line.find("HostCopy started"), std::string::npos);
}

TEST_F(PluginLoading, AnEffectNameThatTwoPlugInsShareIsAnErrorListingBoth)
{
    // The second argument takes several folders joined by a colon. The twin folder adds a second
    // plug-in with the effect name HostCopy, so the name alone cannot decide.
    const PluginCatalog catalog("", std::string(LXHOST_TEST_PLUGIN_DIR) + ":" + LXHOST_TWIN_PLUGIN_DIR);
    const std::string error = errorOf([&] { catalog.resolve("HostCopy", environment.log()); });
    EXPECT_NE(error.find("lxtest_copy and lxtest_copytwin"), std::string::npos) << error;
}

TEST_F(PluginLoading, TheServiceRunsJobsOnItsWorkersAndCountsThem)
{
    HostService& service = environment.service();
    // The 2 is the worker count that HostFixture's constructor gives the environment.
    EXPECT_EQ(service.getWorkerCount(), 2);
    struct Job {
        std::thread::id ranOn;
        std::atomic<int> runs{0};
        // Set for the outer job only; the job function reads it only when inner is set.
        HostService* service;
        Job* inner = nullptr;
    };
    Job inner;
    Job outer;
    outer.service = &service;
    outer.inner = &inner;
    // The outer job submits another from its worker and waits for it: that one runs at
    // once on the same worker instead of queueing behind it.
    auto run = [](void* arg) {
        // The lambdas capture nothing, so a job's whole state arrives through the void pointer.
        auto* job = static_cast<Job*>(arg);
        job->ranOn = std::this_thread::get_id();
        job->runs++;
        if (job->inner) {
            job->service
                ->submitJob(
                    [](void* a) {
                        static_cast<Job*>(a)->ranOn = std::this_thread::get_id();
                        static_cast<Job*>(a)->runs++;
                    },
                    job->inner)
                ->wait();
        }
    };
    cPtr<tplugin::iJobHandle> handle = service.submitJob(run, &outer);
    // Both jobs live on this stack frame and ranOn is not atomic, so the results may be read, and
    // the jobs destroyed, only after the wait.
    handle->wait();
    EXPECT_EQ(outer.runs, 1);
    EXPECT_EQ(inner.runs, 1);
    EXPECT_NE(outer.ranOn, std::this_thread::get_id());
    EXPECT_EQ(inner.ranOn, outer.ranOn);
    // The nested job counts like a queued one: outer plus inner makes 2.
    EXPECT_EQ(service.jobsRun(), 2);

    // The plug-ins find the service in the factory by the iTplugin id.
    cPtr<tplugin::iClassInfo> info(new tplugin::iTplugin::cClassInfo());
    auto found = torvane::ptrCast<tplugin::iTplugin>(tplugin::gFactory.createInstance(info->getGuid()));
    // Compares addresses: the factory has to hand out this very service, not another object of the
    // same class.
    EXPECT_EQ(found.get(), static_cast<tplugin::iTplugin*>(&service));
}

TEST_F(PluginLoading, TheSessionsObjectsEndAndTheFactoryHearsOfIt)
{
    // Taken before the session starts because the kernel factory's count can already hold ends
    // from earlier tests; only the growth is checked, and with "at least".
    const long long endsBefore = tplugin::kernelFactory().instanceEndCount();
    start("lxtest_copy", bars());
    EXPECT_EQ(environment.instances().alive(), 2);
    // Ended by hand so that the counts can be read while the environment and the library still
    // exist; TearDown then resets an empty pointer.
    session.reset();
    EXPECT_EQ(environment.instances().alive(), 0);
    EXPECT_EQ(environment.instances().ended(), 2);
    EXPECT_GE(tplugin::kernelFactory().instanceEndCount(), endsBefore + 2);
    EXPECT_TRUE(warnings().empty());
}
