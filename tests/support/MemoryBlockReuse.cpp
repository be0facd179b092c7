// Loaded into the test processes (LD_PRELOAD, set by CTest): keeps the small anonymous memory blocks a process
// unmaps and hands them out again, zeroed, instead of asking the kernel for fresh ones.
//
// The database engine takes its memory pools from the kernel in blocks of 64 KB and gives most of them back at
// every detach, a few hundred per test. On the virtual machines the tests run on, every mapping change and every
// first touch of a page is a trip to the host, and with one test per processor those trips queue behind each
// other: they took two thirds of the run. Kept blocks stay mapped and touched, so their next use costs a memset.
//
// In a process of the sanitizer build a kept block is marked unusable in the sanitizer's shadow while it waits, so
// that a read or write after its unmap by the program's code is reported there as the kernel's fault would have been,
// at no cost of mapping: closing the block itself (a change of protection) costs as much as the unmap it saves.
//
// Only blocks this library mapped are kept, and only when they are unmapped whole. Any other change over one of
// them (a fixed mapping, a partial unmap, a remap, a change of protection) forgets it first, so a kept block is
// never anyone else's memory. Nothing here allocates: the engine may call in while the allocator holds its own locks.

#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kLargestKept = 256 * 1024;
constexpr std::size_t kSizeClasses = kLargestKept / kPage;
constexpr std::size_t kKeptPerClass = 1024;
constexpr std::size_t kMostBytesKept = std::size_t{256} * 1024 * 1024;
// Open addressing, a power of two; small, as an unmap of memory that is not a kept size scans it whole.
constexpr std::size_t kTracked = std::size_t{1} << 13;

using MmapFunction = void* (*)(void*, std::size_t, int, int, int, off_t);
using MunmapFunction = int (*)(void*, std::size_t);
using MremapFunction = void* (*)(void*, std::size_t, std::size_t, int, ...);
using MprotectFunction = int (*)(void*, std::size_t, int);
using PoisonFunction = void (*)(const volatile void*, std::size_t);

struct Tracked {
    std::uintptr_t address; // 0: empty; kRemoved: a deleted slot
    std::size_t size;
    bool kept; // unmapped by its user and waiting in the pool
};
constexpr std::uintptr_t kRemoved = 1;

struct State {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    Tracked tracked[kTracked];
    Tracked compacting[kTracked]; // the live entries while the table is rebuilt without its deleted slots
    std::size_t trackedCount = 0;
    std::size_t removedCount = 0;
    std::uintptr_t lowestTracked = UINTPTR_MAX;
    std::uintptr_t highestTracked = 0; // end of the highest block
    void* kept[kSizeClasses][kKeptPerClass];
    std::size_t keptCount[kSizeClasses];
    std::size_t bytesKept = 0;
};

State state;

template <typename Function>
Function nextDefinition(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The C library's own calls, which these wrap.
struct RealCalls {
    MmapFunction mmap = nextDefinition<MmapFunction>("mmap");
    MunmapFunction munmap = nextDefinition<MunmapFunction>("munmap");
    MremapFunction mremap = nextDefinition<MremapFunction>("mremap");
    MprotectFunction mprotect = nextDefinition<MprotectFunction>("mprotect");
    // The sanitizer's marks, where the program carries the sanitizer (null elsewhere).
    PoisonFunction poison = reinterpret_cast<PoisonFunction>(dlsym(RTLD_DEFAULT, "__asan_poison_memory_region"));
    PoisonFunction unpoison = reinterpret_cast<PoisonFunction>(dlsym(RTLD_DEFAULT, "__asan_unpoison_memory_region"));
};

const RealCalls& real()
{
    static const RealCalls calls;
    return calls;
}

class Locked {
public:
    Locked() { pthread_mutex_lock(&state.lock); }
    ~Locked() { pthread_mutex_unlock(&state.lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// A fork keeps the state consistent: no thread changes it while another forks.
[[maybe_unused]] const int forkHandlers = pthread_atfork([] { pthread_mutex_lock(&state.lock); },
                                                         [] { pthread_mutex_unlock(&state.lock); },
                                                         [] { pthread_mutex_unlock(&state.lock); });

std::size_t slotOf(std::uintptr_t address)
{
    return (address / kPage * 0x9E3779B97F4A7C15ull) & (kTracked - 1);
}

bool isKeptKind(void* address, std::size_t size, int protection, int flags, int fd, off_t offset)
{
    return address == nullptr && size > 0 && size <= kLargestKept && size % kPage == 0 &&
           protection == (PROT_READ | PROT_WRITE) && flags == (MAP_PRIVATE | MAP_ANONYMOUS) && fd == -1 &&
           offset == 0;
}

void insert(const Tracked& entry)
{
    std::size_t slot = slotOf(entry.address);
    while (state.tracked[slot].address > kRemoved)
        slot = (slot + 1) & (kTracked - 1);
    if (state.tracked[slot].address == kRemoved)
        --state.removedCount;
    state.tracked[slot] = entry;
    ++state.trackedCount;
}

// Deleted slots only ever turn back into used ones, never into empty ones, and a look-up for an address that is not
// there runs until an empty slot: a long-lived process would end with a table without one, and loop for ever.
void dropRemovedSlots()
{
    std::size_t live = 0;
    for (const Tracked& entry : state.tracked) {
        if (entry.address > kRemoved)
            state.compacting[live++] = entry;
    }
    std::memset(state.tracked, 0, sizeof state.tracked);
    state.trackedCount = 0;
    state.removedCount = 0;
    for (std::size_t i = 0; i < live; ++i)
        insert(state.compacting[i]);
}

// Called locked. A full table only means the block is not tracked, and so never kept.
void track(std::uintptr_t address, std::size_t size)
{
    if ((state.trackedCount + state.removedCount) * 4 >= kTracked * 3)
        dropRemovedSlots();
    if (state.trackedCount * 4 >= kTracked * 3)
        return;
    insert({address, size, false});
    if (address < state.lowestTracked)
        state.lowestTracked = address;
    if (address + size > state.highestTracked)
        state.highestTracked = address + size;
}

// Called locked: the slot of a tracked block, or null.
Tracked* find(std::uintptr_t address)
{
    std::size_t slot = slotOf(address);
    while (state.tracked[slot].address != 0) {
        if (state.tracked[slot].address == address)
            return &state.tracked[slot];
        slot = (slot + 1) & (kTracked - 1);
    }
    return nullptr;
}

void forget(Tracked* entry)
{
    entry->address = kRemoved;
    --state.trackedCount;
    ++state.removedCount;
}

// Called locked, for a change of mapping over [address, address + size) that is not a tracked block unmapped
// whole: every tracked block it touches is forgotten. A kept one leaves the pool and is unmapped for real: its user
// unmapped it, so the change must meet the address as the kernel would, free.
void forgetOverlapping(std::uintptr_t address, std::size_t size)
{
    const std::uintptr_t end = address + size;
    if (state.trackedCount == 0 || end <= state.lowestTracked || address >= state.highestTracked)
        return;
    for (Tracked& entry : state.tracked) {
        if (entry.address <= kRemoved || entry.address >= end || entry.address + entry.size <= address)
            continue;
        std::size_t sizeClass = entry.size / kPage - 1;
        std::size_t& count = state.keptCount[sizeClass];
        for (std::size_t i = 0; entry.kept && i < count; ++i) {
            if (reinterpret_cast<std::uintptr_t>(state.kept[sizeClass][i]) == entry.address) {
                state.kept[sizeClass][i] = state.kept[sizeClass][--count];
                state.bytesKept -= entry.size;
                if (real().unpoison)
                    real().unpoison(reinterpret_cast<void*>(entry.address), entry.size);
                real().munmap(reinterpret_cast<void*>(entry.address), entry.size);
                break;
            }
        }
        forget(&entry);
    }
}

void* mapOrReuse(void* address, std::size_t size, int protection, int flags, int fd, off_t offset)
{
    if ((flags & (MAP_FIXED | MAP_FIXED_NOREPLACE)) != 0) {
        // The kept blocks it lands on leave the pool before the new mapping exists, and under the same lock: taken
        // from the pool in between, one would be cleared over the caller's new memory.
        Locked locked;
        forgetOverlapping(reinterpret_cast<std::uintptr_t>(address), size);
        return real().mmap(address, size, protection, flags, fd, offset);
    }
    if (!isKeptKind(address, size, protection, flags, fd, offset))
        return real().mmap(address, size, protection, flags, fd, offset);
    const std::size_t sizeClass = size / kPage - 1;
    void* reused = nullptr;
    {
        Locked locked;
        if (state.keptCount[sizeClass] > 0) {
            reused = state.kept[sizeClass][--state.keptCount[sizeClass]];
            state.bytesKept -= size;
            find(reinterpret_cast<std::uintptr_t>(reused))->kept = false;
        }
    }
    if (reused) {
        if (real().unpoison)
            real().unpoison(reused, size);
        std::memset(reused, 0, size); // as the kernel hands out a fresh mapping
        return reused;
    }
    void* mapped = real().mmap(address, size, protection, flags, fd, offset);
    if (mapped != MAP_FAILED) {
        Locked locked;
        track(reinterpret_cast<std::uintptr_t>(mapped), size);
    }
    return mapped;
}

} // namespace

extern "C" {

void* mmap(void* address, std::size_t size, int protection, int flags, int fd, off_t offset)
{
    return mapOrReuse(address, size, protection, flags, fd, offset);
}

void* mmap64(void* address, std::size_t size, int protection, int flags, int fd, off_t offset)
{
    return mapOrReuse(address, size, protection, flags, fd, offset);
}

int munmap(void* address, std::size_t size)
{
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    {
        Locked locked;
        if (Tracked* entry = find(start); entry && entry->size == size) {
            if (entry->kept)
                return 0; // unmapped twice: the kernel would not mind either
            const std::size_t sizeClass = size / kPage - 1;
            if (state.keptCount[sizeClass] < kKeptPerClass && state.bytesKept + size <= kMostBytesKept) {
                state.kept[sizeClass][state.keptCount[sizeClass]++] = address;
                state.bytesKept += size;
                entry->kept = true;
                if (real().poison)
                    real().poison(address, size);
                return 0;
            }
        }
        forgetOverlapping(start, size);
    }
    return real().munmap(address, size);
}

void* mremap(void* address, std::size_t oldSize, std::size_t newSize, int flags, ...)
{
    void* newAddress = nullptr;
    if ((flags & MREMAP_FIXED) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        newAddress = va_arg(arguments, void*);
        va_end(arguments);
    }
    {
        Locked locked;
        forgetOverlapping(reinterpret_cast<std::uintptr_t>(address), oldSize);
        if (newAddress)
            forgetOverlapping(reinterpret_cast<std::uintptr_t>(newAddress), newSize);
    }
    return real().mremap(address, oldSize, newSize, flags, newAddress);
}

// A block whose protection changed is no longer one to hand out as plain read-write memory.
int mprotect(void* address, std::size_t size, int protection)
{
    {
        Locked locked;
        forgetOverlapping(reinterpret_cast<std::uintptr_t>(address), size);
    }
    return real().mprotect(address, size, protection);
}

} // extern "C"
