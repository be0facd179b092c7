// The faults the sanitizer build must stop, each made on purpose: `memory_faults KIND` commits the one named and
// returns 0 when nothing stopped it. Registered in the sanitizer build only, where each run must end with the
// sanitizer's report of that fault; the plain build's test processes would let some of them pass unnoticed.

#include <sys/mman.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The engine's memory comes in 64 KB mappings; one read after its unmap is the fault a kept block would hide, were
// it not marked in the sanitizer's shadow while it is kept.
int useAfterUnmap()
{
    constexpr std::size_t kBlock = 64 * 1024;
    auto* block = static_cast<volatile char*>(
        mmap(nullptr, kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (block == MAP_FAILED)
        return 2;
    block[100] = 'a';
    munmap(const_cast<char*>(block), kBlock);
    std::printf("read %d\n", block[100]);
    return 0;
}

// A large block freed and read: the size the allocator would hand straight back to the kernel, or keep.
int useAfterFree()
{
    constexpr std::size_t kLarge = 1024 * 1024;
    auto* block = static_cast<volatile char*>(std::malloc(kLarge));
    block[kLarge - 1] = 'a';
    std::free(const_cast<char*>(block));
    std::printf("read %d\n", block[kLarge - 1]);
    return 0;
}

int signedOverflow()
{
    volatile int big = INT_MAX;
    int sum = big + 1;
    std::printf("sum %d\n", sum);
    return 0;
}

int leak()
{
    volatile char* lost = static_cast<char*>(std::malloc(4096));
    lost[0] = 'a';
    lost = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind == "use-after-unmap")
        return useAfterUnmap();
    if (kind == "use-after-free")
        return useAfterFree();
    if (kind == "signed-overflow")
        return signedOverflow();
    if (kind == "leak")
        return leak();
    std::fprintf(stderr, "usage: memory_faults use-after-unmap|use-after-free|signed-overflow|leak\n");
    return 2;
}
