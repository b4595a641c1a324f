/*
 * Checks how a cFactory makes objects by class id, and how class descriptions and ids made on
 * first use behave. A registered constructor answers createInstance for as long as the guard from
 * registerConstructor lives; Widget and WidgetCtor are a minimal pair for this. The other tests
 * look at the kernel factory shared by the process, at the interfaces' names and bases, and at
 * cClassIdSetup, which runs its maker once and keeps the id.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "torvane/Exceptions.h"
#include "tplugin/ClassInfos.h"
#include "tplugin/cFactory.h"

using namespace tplugin;
using torvane::cPtr;

namespace {
struct Widget : iInstance, torvane::cRefCount {
    cPtr<iClassInfo> getClassInfo() override { return cPtr<iClassInfo>(new iInstance::cClassInfo()); }
};

struct WidgetCtor : iConstructor, torvane::cRefCount {
    explicit WidgetCtor(const char* idText) : m_Id(idText) {}
    cPtr<iInstance> create() override
    {
        ++created;
        return cPtr<iInstance>(new Widget());
    }
    cPtr<iInstance> createWithParameters(const cPtr<iParameters>&) override { return create(); }
    cPtr<iClassInfo> getClassInfo() override
    {
        // The description takes its name from the comment in the id text, here "widget", and holds
        // its own copy of the id, so it does not depend on the constructor's lifetime.
        struct Info : iClassInfo, torvane::cRefCount {
            explicit Info(cGuid id) : id(id) {}
            cGuid getGuid() override { return id; }
            std::wstring getName() override { return id.getComment(); }
            std::vector<cPtr<iClassInfo>> getBaseClasses() override { return {}; }
            cPtr<iClassInfo> clone() override { return cPtr<iClassInfo>(new Info(id)); }
            cGuid id;
        };
        return cPtr<iClassInfo>(new Info(m_Id));
    }
    cGuid m_Id;
    // Rises through both create functions, so a test can tell that the factory came through here.
    int created = 0;
};

const char* kWidgetId = "{11111111-2222-3333-4444-555555555555} // widget";
} // namespace

TEST(Factory, CreatesByIdUntilTheGuardGoes)
{
    cFactory factory;
    WidgetCtor* ctor = new WidgetCtor(kWidgetId);
    // held owns the constructor; the raw pointer serves only to read created and is valid while an
    // owner remains.
    cPtr<iConstructor> held(ctor);
    cPtr<cGuard> guard = factory.registerConstructor(held);
    ASSERT_TRUE(guard);
    EXPECT_EQ(factory.registrations().size(), 1u);
    EXPECT_TRUE(factory.createInstance(cGuid(kWidgetId)));
    EXPECT_EQ(ctor->created, 1);
    // Only the last digit differs from the registered id: an unknown id gives a null pointer, not
    // an exception.
    EXPECT_FALSE(factory.createInstance(cGuid("{11111111-2222-3333-4444-555555555556}")));

    std::vector<cGuid> withdrawn;
    // Set before the guard goes, because the observer is called during guard.reset().
    factory.setWithdrawObserver([&](const cGuid& id) { withdrawn.push_back(id); });
    guard.reset();
    EXPECT_TRUE(factory.registrations().empty());
    ASSERT_EQ(withdrawn.size(), 1u);
    EXPECT_EQ(withdrawn[0], cGuid(kWidgetId));
    // held still keeps the constructor alive, so the null result comes from the withdrawn
    // registration and not from a dead object.
    EXPECT_FALSE(factory.createInstance(cGuid(kWidgetId)));
}

TEST(Factory, InstanceEndsReachTheKernelFactory)
{
    // The count belongs to the whole process and other tests end instances too, so only the
    // difference is compared.
    const long long before = kernelFactory().instanceEndCount();
    {
        cPtr<iInstance> one(new Widget());
        cPtr<iInstance> two(new Widget());
    }
    EXPECT_EQ(kernelFactory().instanceEndCount() - before, 2);
    EXPECT_EQ(&gFactory, static_cast<iFactory*>(&kernelFactory()));
    EXPECT_EQ(cKernel::m_Factory, &gFactory);
}

TEST(ClassInfos, InterfaceNamesIdsAndBases)
{
    cPtr<iClassInfo> instance(new iInstance::cClassInfo());
    EXPECT_EQ(instance->getGuid(), cGuid("{08218E69-D1F2-4B4B-87C4-20F2D01F9C08}"));
    EXPECT_EQ(instance->getName(), L"iInstance");
    EXPECT_TRUE(instance->getBaseClasses().empty());

    cPtr<iClassInfo> ui(new iTpluginUI::cClassInfo());
    EXPECT_EQ(ui->getName(), L"Tplugin GUI Interface");
    cPtr<iClassInfo> render(new iTpluginRender::cClassInfo());
    EXPECT_EQ(render->getName(), L"Tplugin Render Interface");
    cPtr<iClassInfo> service(new iTplugin::cClassInfo());
    EXPECT_EQ(service->getName(), L"iTplugin");
    for (cPtr<iClassInfo> info : {ui, render, service}) {
        auto bases = info->getBaseClasses();
        ASSERT_EQ(bases.size(), 1u);
        EXPECT_EQ(bases[0]->getName(), L"iInstance");
        EXPECT_EQ(info->clone()->getGuid(), info->getGuid());
    }
}

TEST(ClassIdSetup, ConcurrentFirstCallsMakeTheIdOnce)
{
    // Each round takes a fresh cClassIdSetup, since one object can show the race of first calls
    // only once.
    for (int round = 0; round < 20; ++round) {
        cClassIdSetup setup;
        std::atomic<int> made{0};
        std::vector<cGuid> seen(8);
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                // Each thread writes its own element of seen, so the vector needs no lock; made is
                // atomic in case several makers run at once.
                seen[t] = setup.get([&] {
                    ++made;
                    return cGuid(kWidgetId);
                });
            });
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(made.load(), 1);
        for (const cGuid& id : seen)
            EXPECT_EQ(id, cGuid(kWidgetId));
        EXPECT_EQ(setup.marker(), 0x7FBDE80Fu);
    }
}

TEST(ClassIdSetup, AFailedSetUpLeavesTheMarkerUnset)
{
    cClassIdSetup setup;
    // The text is no id, so the maker throws and the exception passes out through get. With the
    // marker still 0, the next call runs its own maker instead of returning an id that was never
    // made.
    EXPECT_THROW(setup.get([] { return cGuid("gutz"); }), torvane::cNotFound);
    EXPECT_EQ(setup.marker(), 0u);
    EXPECT_EQ(setup.get([] { return cGuid(kWidgetId); }), cGuid(kWidgetId));
    EXPECT_EQ(setup.marker(), cClassIdSetup::kSetUpMarker);
}
