// The block reuse the test processes are started with (MemoryBlockReuse.cpp): a kept block comes back as fresh
// memory would, and never one whose mapping someone else changed.

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <QTemporaryFile>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

bool reuseIsLoaded()
{
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::string(preload).find("pinvale_block_reuse") != std::string::npos;
}

char* mapBlock(std::size_t size = kBlock)
{
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(block, MAP_FAILED);
    return static_cast<char*>(block);
}

bool allZero(const char* block, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (block[i] != 0)
            return false;
    }
    return true;
}

class MemoryBlockReuse : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!reuseIsLoaded())
            GTEST_SKIP() << "the tests run without block reuse (PINVALE_TEST_BLOCK_REUSE)";
    }
};

TEST_F(MemoryBlockReuse, AnUnmappedBlockComesBackZeroedAtItsSize)
{
    for (std::size_t size : {kBlock, std::size_t{4096}, std::size_t{17 * 4096}, std::size_t{256 * 1024}}) {
        char* first = mapBlock(size);
        std::memset(first, 0x5a, size);
        ASSERT_EQ(munmap(first, size), 0);
        char* second = mapBlock(size);
        EXPECT_EQ(second, first) << size;
        EXPECT_TRUE(allZero(second, size)) << size;
        munmap(second, size);
    }
}

TEST_F(MemoryBlockReuse, ABlockUnmappedTwiceIsHandedOutOnce)
{
    char* block = mapBlock();
    ASSERT_EQ(munmap(block, kBlock), 0);
    ASSERT_EQ(munmap(block, kBlock), 0);
    char* first = mapBlock();
    char* second = mapBlock();
    EXPECT_NE(first, second);
    std::memset(first, 1, kBlock);
    EXPECT_TRUE(allZero(second, kBlock));
    munmap(first, kBlock);
    munmap(second, kBlock);
}

// Each case changes a tracked block's mapping in some other way first; the memory handed out next must be plain
// writable memory (a kept guard page would crash the write) and no write may reach the file.
TEST_F(MemoryBlockReuse, ABlockWhoseMappingChangedIsNeverHandedOut)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(QByteArray(kBlock, 'f')) == qint64(kBlock));
    file.flush();

    struct Change {
        const char* name;
        void (*apply)(char* block, int fd);
    };
    const Change changes[] = {
        {"protection of one page", [](char* block, int) { mprotect(block + 4096, 4096, PROT_NONE); }},
        {"a shared file mapped over it",
         [](char* block, int fd) { mmap(block, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, fd, 0); }},
        {"its first page unmapped alone", [](char* block, int) { munmap(block, 4096); }},
    };
    for (const Change& change : changes) {
        char* block = mapBlock();
        change.apply(block, file.handle());
        munmap(block, kBlock);
        for (int i = 0; i < 4; ++i) {
            char* next = mapBlock();
            std::memset(next, 'w', kBlock);
            munmap(next, kBlock);
        }
        ASSERT_TRUE(file.seek(0));
        EXPECT_EQ(file.readAll(), QByteArray(kBlock, 'f')) << change.name;
    }
}

// The caller unmapped the block, so its address is free to it: a mapping that must not replace anything is placed
// there, as without the reuse.
TEST_F(MemoryBlockReuse, AnUnmappedBlocksAddressTakesAMappingThatReplacesNothing)
{
    char* block = mapBlock();
    ASSERT_EQ(munmap(block, kBlock), 0);
    void* placed = mmap(block, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE,
                        -1, 0);
    ASSERT_EQ(placed, static_cast<void*>(block));
    std::memset(block, 'p', kBlock);
    char* next = mapBlock(); // the pool no longer holds it
    EXPECT_NE(next, block);
    EXPECT_EQ(block[0], 'p');
    munmap(next, kBlock);
    munmap(block, kBlock);
}

// A long-lived process (a test's database server) maps and forgets blocks at ever new addresses: the bookkeeping
// must go on answering, however many blocks it forgot before.
TEST_F(MemoryBlockReuse, ManyForgottenBlocksAtNewAddressesLeaveItAnswering)
{
    constexpr int kRounds = 40;
    constexpr int kBlocksPerRound = 2000;
    std::vector<char*> spacers;
    std::vector<char*> blocks(kBlocksPerRound);
    for (int round = 0; round < kRounds; ++round) {
        // One page left mapped per round moves the next round's blocks to new addresses.
        spacers.push_back(mapBlock(4096));
        for (char*& block : blocks) {
            block = mapBlock();
            ASSERT_EQ(mprotect(block, kBlock, PROT_READ), 0); // forgotten
        }
        for (char* block : blocks)
            ASSERT_EQ(munmap(block, kBlock), 0);
    }
    char* last = mapBlock();
    std::memset(last, 1, kBlock);
    EXPECT_EQ(munmap(last, kBlock), 0);
    for (char* spacer : spacers)
        munmap(spacer, 4096);
}

} // namespace
