/*
 * Holds made-up memory figures and a counter of collection requests in one static struct. Setters
 * replace a pair of figures together and do not check that the first fits within the second.
 */
#include "engine/app/memory_stats.hpp"

namespace Engine {
namespace {

struct MemoryState {
    // Byte counts: 24 * 1024 * 1024 is 25,165,824. The LL suffix makes the multiplication 64-bit,
    // so larger defaults can be written the same way without overflowing int.
    int64_t managedHeapUsed = 24LL * 1024 * 1024;
    int64_t managedHeapSize = 64LL * 1024 * 1024;
    int64_t totalAllocated = 256LL * 1024 * 1024;
    int64_t totalReserved = 512LL * 1024 * 1024;
    int collections = 0;
};

MemoryState& State() {
    static MemoryState state;
    return state;
}

}  // namespace

int64_t MemoryStats::managedHeapUsed() { return State().managedHeapUsed; }
int64_t MemoryStats::managedHeapSize() { return State().managedHeapSize; }
void MemoryStats::set_managedHeap(int64_t used, int64_t size) {
    State().managedHeapUsed = used;
    State().managedHeapSize = size;
}
int64_t MemoryStats::totalAllocatedMemory() { return State().totalAllocated; }
int64_t MemoryStats::totalReservedMemory() { return State().totalReserved; }
void MemoryStats::set_engineMemory(int64_t allocated, int64_t reserved) {
    State().totalAllocated = allocated;
    State().totalReserved = reserved;
}

void MemoryStats::Collect() { ++State().collections; }
int MemoryStats::collectionRequests() { return State().collections; }

void MemoryStats::ResetForTests() { State() = MemoryState{}; }

}  // namespace Engine
