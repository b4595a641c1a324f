/*
 * Checks that cPtr keeps an object alive by a count held in the object itself, which pointers to
 * different interfaces share. Square's destructor adds to gDeleted; the tests that use it set it
 * to zero first, then read it to see exactly when the object goes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "torvane/cPtr.h"

using torvane::cPtr;
using torvane::cRefCount;

namespace {
std::atomic<int> gDeleted{0};

struct iShape {
    virtual ~iShape() = default;
    virtual int sides() = 0;
};
struct iNamed {
    virtual ~iNamed() = default;
    virtual const char* name() = 0;
};
struct Square : iShape, cRefCount, iNamed {
    ~Square() override { ++gDeleted; }
    int sides() override { return 4; }
    const char* name() override { return "square"; }
};
} // namespace

TEST(CountedPointer, FirstPointerCountsOneAndLastReleaseDeletes)
{
    gDeleted = 0;
    Square* raw = new Square();
    EXPECT_EQ(raw->getRefCount(), 0);
    {
        cPtr<iShape> a(raw);
        EXPECT_EQ(raw->getRefCount(), 1);
        cPtr<iShape> b = a;
        EXPECT_EQ(raw->getRefCount(), 2);
        // The move hands over b's share, so the count stays at 2 and b is left null; after
        // a.reset() c is the sole owner until the block ends.
        cPtr<iShape> c = std::move(b);
        EXPECT_EQ(raw->getRefCount(), 2);
        EXPECT_FALSE(b);
        a.reset();
        EXPECT_EQ(raw->getRefCount(), 1);
        EXPECT_EQ(gDeleted, 0);
        EXPECT_EQ(c->sides(), 4);
    }
    EXPECT_EQ(gDeleted, 1);
}

TEST(CountedPointer, InterfaceQuerySharesTheCount)
{
    gDeleted = 0;
    cPtr<iShape> shape(new Square());
    cPtr<iNamed> named = torvane::ptrCast<iNamed>(shape);
    ASSERT_TRUE(named);
    EXPECT_STREQ(named->name(), "square");
    // Read through the iNamed pointer, 2 shows that the cast joined the existing count; a second
    // count would delete the object twice.
    EXPECT_EQ(named.getRefCount()->getRefCount(), 2);
    EXPECT_TRUE(named == shape);
    shape.reset();
    EXPECT_EQ(gDeleted, 0);
    named.reset();
    EXPECT_EQ(gDeleted, 1);

    struct Other : iShape, cRefCount {
        int sides() override { return 3; }
    };
    cPtr<iShape> triangle(new Other());
    // Other has no iNamed part, so the cast gives a null pointer.
    EXPECT_FALSE(torvane::ptrCast<iNamed>(triangle));
}

TEST(CountedPointer, ConcurrentCopiesDeleteExactlyOnce)
{
    gDeleted = 0;
    cPtr<iShape> shared(new Square());
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([shared] {
            for (int i = 0; i < 10000; ++i) {
                cPtr<iShape> copy = shared;
                copy.reset();
            }
        });
    for (auto& t : threads)
        t.join();
    // Each thread's lambda holds its own copy of shared, so the count is back at 1 only after the
    // joins.
    EXPECT_EQ(shared.getRefCount()->getRefCount(), 1);
    shared.reset();
    EXPECT_EQ(gDeleted, 1);
}
