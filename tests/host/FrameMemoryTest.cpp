// Frame memory: blocks of every size class are whole, aligned and private to their
// holder, also when freed blocks are kept and handed out again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "lxos/FrameMemory.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kHdFrame = std::size_t{1920} * 1080 * 4;

// Fills a block with a pattern that depends on a seed and the offset, and checks it.
void fill(uint8_t* p, std::size_t n, unsigned seed)
{
    for (std::size_t i = 0; i < n; i += 4093)
        p[i] = static_cast<uint8_t>(seed * 31u + i);
    if (n)
        p[n - 1] = static_cast<uint8_t>(seed * 7u + 1u);
}

bool holds(const uint8_t* p, std::size_t n, unsigned seed)
{
    for (std::size_t i = 0; i < n; i += 4093)
        if (p[i] != static_cast<uint8_t>(seed * 31u + i) && !(i == n - 1))
            return false;
    return n == 0 || p[n - 1] == static_cast<uint8_t>(seed * 7u + 1u);
}

TEST(FrameMemory, BlocksOfEverySizeAreAlignedAndWholeToTheirLastByte)
{
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{4096}, 2 * kMiB - 1, 2 * kMiB, 2 * kMiB + 1, kHdFrame}) {
        SCOPED_TRACE(size);
        auto* p = static_cast<uint8_t*>(lxos::allocateFrameMemory(size));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 0u);
        if (size)
            std::memset(p, 0xA5, size);
        fill(p, size, 3);
        EXPECT_TRUE(holds(p, size, 3));
        lxos::freeFrameMemory(p, size);
    }
}

TEST(FrameMemory, BlocksHeldAtOnceNeverShareMemoryAcrossRoundsOfKeptBlocks)
{
    // More frames than are kept when freed, in two sizes, over several rounds: a kept
    // block handed out twice, or a block given back while kept, shows as a broken pattern.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::pair<uint8_t*, std::size_t>> held;
        for (unsigned i = 0; i < 12; ++i) {
            const std::size_t size = i % 3 == 0 ? 3 * kMiB + 5 : kHdFrame;
            held.emplace_back(static_cast<uint8_t*>(lxos::allocateFrameMemory(size)), size);
            fill(held.back().first, size, i + 1);
        }
        for (unsigned i = 0; i < held.size(); ++i)
            EXPECT_TRUE(holds(held[i].first, held[i].second, i + 1)) << "round " << round << ", block " << i;
        for (auto& [p, size] : held)
            lxos::freeFrameMemory(p, size);
    }
}

TEST(FrameMemory, FrameBytesBehaveAsAVectorOfZeroedBytes)
{
    lxos::FrameBytes a(kHdFrame, 0);
    a[kHdFrame - 1] = 9;
    lxos::FrameBytes b = a;
    EXPECT_EQ(b.size(), kHdFrame);
    EXPECT_EQ(b[kHdFrame - 1], 9);
    // A block from the kept ones holds the last user's bytes: value-initialised growth
    // must still read as zero.
    a.assign(a.size(), 0xFF);
    a = lxos::FrameBytes();
    lxos::FrameBytes c;
    c.resize(kHdFrame);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[kHdFrame / 2], 0);
    EXPECT_EQ(c[kHdFrame - 1], 0);
}

} // namespace
