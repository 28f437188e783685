/*
 * Serves a fixed description of a device from one static struct through pairs of getters and
 * setters. Values are stored as given, and no value is derived from another, so a caller
 * simulating a different device has to set each related fact itself. No reset hook is registered
 * here, which is why the facts outlast an engine reset; ResetForTests is the one call that
 * restores the defaults.
 */
#include "engine/app/system_info.hpp"

#include <utility>

namespace Engine {
namespace {

struct SystemInfoState {
    std::string deviceUniqueIdentifier = "6b2f0c9e4d1a4f3b8e7c5a2d9f1e0b37";
    std::string deviceModel = "Kestrova Headless Device";
    std::string deviceName = "kestrova";
    // Separate from Application::platform(), which also starts as Android. Changing one does not
    // change the other, so code that simulates another system sets both.
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string graphicsDeviceName = "Null Device";
    // Free text that is not parsed here; graphicsDeviceType and graphicsShaderLevel do not follow
    // when it changes.
    std::string graphicsDeviceVersion = "OpenGL ES 3.0 Null Device";
    // Megabytes, so the default of 4096 stands for 4 GB.
    int systemMemorySize = 4096;
    int graphicsMemorySize = 1024;
    int processorCount = 8;
    bool supportsImageEffects = true;
    // Independent of Application::version(), although both begin as "1.0.0".
    std::string engineVersion = "1.0.0";
    std::string graphicsDeviceType = "Null";
    std::string graphicsDeviceVendor = "Kestrova";
    int graphicsShaderLevel = 30;
    std::string processorType = "ARM64 FP ASIMD AES";
    int processorFrequency = 2000;
};

// Constructed on first use and kept for the life of the process, so boot code can call a setter at
// any point, even from a static initializer.
SystemInfoState& State() {
    static SystemInfoState state;
    return state;
}

}  // namespace

// The text getters return references into the shared state. A reference stays valid, but its
// contents change with the next setter or ResetForTests, so copy the text to compare before and
// after.
const std::string& SystemInfo::deviceUniqueIdentifier() { return State().deviceUniqueIdentifier; }
void SystemInfo::set_deviceUniqueIdentifier(std::string id) { State().deviceUniqueIdentifier = std::move(id); }
const std::string& SystemInfo::deviceModel() { return State().deviceModel; }
void SystemInfo::set_deviceModel(std::string model) { State().deviceModel = std::move(model); }
const std::string& SystemInfo::deviceName() { return State().deviceName; }
void SystemInfo::set_deviceName(std::string name) { State().deviceName = std::move(name); }
const std::string& SystemInfo::operatingSystem() { return State().operatingSystem; }
void SystemInfo::set_operatingSystem(std::string os) { State().operatingSystem = std::move(os); }
const std::string& SystemInfo::graphicsDeviceName() { return State().graphicsDeviceName; }
void SystemInfo::set_graphicsDeviceName(std::string name) { State().graphicsDeviceName = std::move(name); }
const std::string& SystemInfo::graphicsDeviceVersion() { return State().graphicsDeviceVersion; }
void SystemInfo::set_graphicsDeviceVersion(std::string version) { State().graphicsDeviceVersion = std::move(version); }
int SystemInfo::systemMemorySize() { return State().systemMemorySize; }
// Zero and negative sizes are stored like any other number.
void SystemInfo::set_systemMemorySize(int megabytes) { State().systemMemorySize = megabytes; }

bool SystemInfo::supportsImageEffects() { return State().supportsImageEffects; }
void SystemInfo::set_supportsImageEffects(bool supported) { State().supportsImageEffects = supported; }

int SystemInfo::graphicsMemorySize() { return State().graphicsMemorySize; }
void SystemInfo::set_graphicsMemorySize(int megabytes) { State().graphicsMemorySize = megabytes; }
int SystemInfo::processorCount() { return State().processorCount; }
void SystemInfo::set_processorCount(int count) { State().processorCount = count; }

const std::string& SystemInfo::engineVersion() { return State().engineVersion; }
void SystemInfo::set_engineVersion(std::string version) { State().engineVersion = std::move(version); }
const std::string& SystemInfo::graphicsDeviceType() { return State().graphicsDeviceType; }
void SystemInfo::set_graphicsDeviceType(std::string type) { State().graphicsDeviceType = std::move(type); }
const std::string& SystemInfo::graphicsDeviceVendor() { return State().graphicsDeviceVendor; }
void SystemInfo::set_graphicsDeviceVendor(std::string vendor) { State().graphicsDeviceVendor = std::move(vendor); }
int SystemInfo::graphicsShaderLevel() { return State().graphicsShaderLevel; }
void SystemInfo::set_graphicsShaderLevel(int level) { State().graphicsShaderLevel = level; }
const std::string& SystemInfo::processorType() { return State().processorType; }
void SystemInfo::set_processorType(std::string type) { State().processorType = std::move(type); }
int SystemInfo::processorFrequency() { return State().processorFrequency; }
void SystemInfo::set_processorFrequency(int megahertz) { State().processorFrequency = megahertz; }

// Assigns over the existing object instead of making a new one, so references handed out earlier
// remain valid and show the defaults.
void SystemInfo::ResetForTests() { State() = SystemInfoState{}; }

}  // namespace Engine
