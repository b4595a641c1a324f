/*
 * Loads a built plug-in with dlopen, as a host does, and checks what it registers, creates and
 * withdraws in the kernel factory that it shares with the test process. The fixture starts the
 * module through its init symbol, with a fake service already in place to catch the lines written
 * at that moment. The tests then look up the two classes by id, create instances of them and
 * unload the library. The final test needs no library and writes the information lines from the
 * test process itself.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FakeService.h"
#include "module/LXModuleEntry.h"
#include "torvane/Exceptions.h"
#include "tplugin/cFactory.h"
#include "tplugin/iTpluginRender.h"
#include "tplugin/iTpluginUI.h"

using namespace tplugin;
using torvane::cGuid;
using torvane::cPtr;

namespace {

class ModuleHost : public iModuleHost, public torvane::cRefCount {
public:
    // UserInterfaceClassIdentity expects this same text from an instance, which shows that the
    // host given to init reaches the objects created later.
    std::wstring getModuleText() override { return L"/opt/lumivex/plugins/"; }
};

const cGuid kUiId("{1BA7B9FB-AAEB-4369-8D07-B68208AC5446}");
const cGuid kRenderId("{8901DD48-91CF-4723-8117-CA93792B7A24}");

// Returns copies, so a caller can hold the result while the factory's own list changes.
std::vector<cFactory::Registration> registrationsOf(const cGuid& id)
{
    std::vector<cFactory::Registration> found;
    for (const auto& r : kernelFactory().registrations())
        if (r.classId == id)
            found.push_back(r);
    return found;
}

// Loads the test plug-in, starts it, and unloads it at the end of the test.
class LoadedModule : public testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves the undefined symbols at load, so a missing function fails here with
        // dlerror's text and not at its first call. RTLD_LOCAL keeps the plug-in's symbols from
        // serving libraries loaded later.
        m_Library = dlopen(LX_TEST_MODULE_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_Library, nullptr) << dlerror();
        auto init = reinterpret_cast<tModuleInit>(dlsym(m_Library, kModuleInitSymbol));
        ASSERT_NE(init, nullptr);
        init(cPtr<iModuleHost>(new ModuleHost()));
    }
    void TearDown() override
    {
        // The observer set by the unload test captures a vector local to that test's body, which
        // is gone by now. It must be removed before another unload can call it.
        kernelFactory().setWithdrawObserver(nullptr);
        if (m_Library)
            dlclose(m_Library);
    }

    // As a member it exists before SetUp calls init and lasts until after TearDown, so it covers
    // both the start and the unloading of the library.
    lxtest::ScopedFakeService m_Service;
    // Null after a failed load, and set to null by the test that unloads the library itself, so
    // that TearDown does not close it a second time.
    void* m_Library = nullptr;
};

} // namespace

TEST_F(LoadedModule, WritesItsInformationLinesVersionFirst)
{
    auto lines = m_Service->info();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"[LX - Scanlines] this plugin has been compiled to run KASO v3 (64-bit)");
    EXPECT_EQ(lines[1], L"[LX - Scanlines] Build date:27 June 2015 Build time: 21:31");
}

TEST_F(LoadedModule, ExportsOnlyItsTwoEntryPoints)
{
    EXPECT_NE(dlsym(m_Library, "moduleCleanUp"), nullptr);
    // These mangled names are LXModule::instance and logInfo. The plug-in must keep them to
    // itself, so looking them up has to fail.
    EXPECT_EQ(dlsym(m_Library, "_ZN10allplugins8LXModule8instanceEv"), nullptr);
    EXPECT_EQ(dlsym(m_Library, "_ZN10allplugins7logInfoEPKwz"), nullptr);
}

TEST_F(LoadedModule, RegistersUserInterfaceThenRenderClass)
{
    auto all = kernelFactory().registrations();
    // Only a lower bound, since the factory may hold other registrations. The searches by id below
    // check for exactly one of each.
    ASSERT_GE(all.size(), 2u);
    const auto& ui = registrationsOf(kUiId);
    const auto& render = registrationsOf(kRenderId);
    ASSERT_EQ(ui.size(), 1u);
    ASSERT_EQ(render.size(), 1u);
    EXPECT_LT(ui[0].serial, render[0].serial);
}

TEST_F(LoadedModule, UserInterfaceClassIdentity)
{
    cPtr<iTpluginUI> ui = torvane::ptrCast<iTpluginUI>(kernelFactory().createInstance(kUiId));
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->getModuleText(), L"/opt/lumivex/plugins/");
    EXPECT_EQ(ui->getClassGuid(), kUiId);
    EXPECT_EQ(ui->getRenderClassGuid(), kRenderId);
    cPtr<iClassInfo> info = ui->getClassInfo();
    EXPECT_EQ(info->getGuid(), kUiId);
    EXPECT_EQ(info->getName(), L"DeveloperName:<LX_GPU> EffectName:<Scanlines>");
    auto bases = info->getBaseClasses();
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases[0]->getName(), L"Tplugin GUI Interface");
    EXPECT_EQ(info->clone()->getName(), info->getName());
}

TEST_F(LoadedModule, RenderClassIdentityFromDoubledBraces)
{
    cPtr<iTpluginRender> render = torvane::ptrCast<iTpluginRender>(kernelFactory().createInstance(kRenderId));
    ASSERT_TRUE(render);
    EXPECT_EQ(render->getClassGuid(), kRenderId);
    cPtr<iClassInfo> info = render->getClassInfo();
    EXPECT_EQ(info->getName(), L"DeveloperName:<LX_GPU> EffectName:<Scanlines>");
    auto bases = info->getBaseClasses();
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases[0]->getName(), L"Tplugin Render Interface");
}

TEST_F(LoadedModule, CreationWithParametersIsRefused)
{
    cPtr<iConstructor> uiCtor = registrationsOf(kUiId).at(0).constructor;
    // Caught by hand because EXPECT_THROW, used for the render class below, would not let the
    // message, path and line be read.
    try {
        uiCtor->createWithParameters(cPtr<iParameters>());
        FAIL() << "expected cNotSupported";
    } catch (const torvane::cNotSupported& refused) {
        EXPECT_STREQ(refused.what(), "No parameterised \"cScanlinesUI\" ctor");
        EXPECT_EQ(refused.getSourcePath(), "projects/lx/gpuscanlines/cgpuscanlines");
        EXPECT_EQ(refused.getLine(), 31);
    }
    cPtr<iConstructor> renderCtor = registrationsOf(kRenderId).at(0).constructor;
    EXPECT_THROW(renderCtor->createWithParameters(cPtr<iParameters>()), torvane::cNotSupported);
    EXPECT_EQ(renderCtor->getClassInfo()->getGuid(), kRenderId);
}

TEST_F(LoadedModule, EveryInstanceReportsItsEnd)
{
    // The counter is compared by difference, since earlier tests may have raised it. The inner
    // block releases both instances before the second reading.
    const long long before = kernelFactory().instanceEndCount();
    {
        cPtr<iInstance> a = kernelFactory().createInstance(kUiId);
        cPtr<iInstance> b = kernelFactory().createInstance(kRenderId);
        ASSERT_TRUE(a && b);
    }
    EXPECT_EQ(kernelFactory().instanceEndCount() - before, 2);
}

TEST_F(LoadedModule, CleanUpKeepsRegistrationsAndUnloadWithdrawsThemInOrder)
{
    auto cleanUp = reinterpret_cast<tModuleCleanUp>(dlsym(m_Library, kModuleCleanUpSymbol));
    ASSERT_NE(cleanUp, nullptr);
    cleanUp();
    EXPECT_EQ(registrationsOf(kUiId).size(), 1u);
    EXPECT_EQ(registrationsOf(kRenderId).size(), 1u);

    std::vector<cGuid> withdrawn;
    // Set only after cleanUp has run, so the ids recorded are those withdrawn by dlclose. They
    // arrive in the order of registration, user interface first, not in reverse.
    kernelFactory().setWithdrawObserver([&](const cGuid& id) { withdrawn.push_back(id); });
    dlclose(m_Library);
    m_Library = nullptr;
    ASSERT_EQ(withdrawn.size(), 2u);
    EXPECT_EQ(withdrawn[0], kUiId);
    EXPECT_EQ(withdrawn[1], kRenderId);
    EXPECT_TRUE(registrationsOf(kUiId).empty());
}

// Written in this process (whose module has no identity) the forms A and B give one line.
TEST(ModuleInfoLines, FormsAAndBWriteOneLineEach)
{
    lxtest::ScopedFakeService service;
    allplugins::writeModuleInfoLines(allplugins::LXInfoForm::BuildDate);
    allplugins::writeModuleInfoLines(allplugins::LXInfoForm::HostVersion);
    auto lines = service->info();
    ASSERT_EQ(lines.size(), 2u);
    // Searched for within the line, so the check does not depend on the tag in front.
    EXPECT_NE(lines[0].find(L"Build date:27 June 2015 Build time: 21:31"), std::wstring::npos);
    EXPECT_NE(lines[1].find(L"this plugin has been compiled to run KASO v3 (64-bit)"), std::wstring::npos);
}
