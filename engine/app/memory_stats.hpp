#pragma once
// Memory figures of the running game and the garbage collector's entry point. The headless engine has no
// managed script heap and no collector: the figures are fixed defaults (so runs repeat) with setters for
// the runner and tests, and a requested collection is only counted. Like SystemInfo they describe the
// device, so Engine::Reset() keeps them. Main thread only.
#include <cstdint>

namespace Engine {

class MemoryStats {
public:
    // The managed script heap: bytes in use and its current size.
    static int64_t managedHeapUsed();
    static int64_t managedHeapSize();
    static void set_managedHeap(int64_t used, int64_t size);
    // The engine's own memory: bytes allocated and bytes reserved from the system.
    static int64_t totalAllocatedMemory();
    static int64_t totalReservedMemory();
    static void set_engineMemory(int64_t allocated, int64_t reserved);

    // Asks for a full collection; nothing is collected here, the request is counted.
    static void Collect();
    static int collectionRequests();

    // Every figure back to its default and no collection requested.
    static void ResetForTests();
};

}  // namespace Engine
