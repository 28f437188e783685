#pragma once
// Facts about the device. The headless engine runs on no phone: each fact has a fixed default (so runs
// repeat) and a setter for the runner and tests. The facts describe the device, not a run: Engine::Reset()
// keeps them, so boot code may set them before Engine::Initialize. Main thread only.
#include <string>

namespace Engine {

class SystemInfo {
public:
    // A stable identifier of the device: 32 hexadecimal digits by default. "n/a" is what a device
    // answers when it cannot tell one.
    static const std::string& deviceUniqueIdentifier();
    static void set_deviceUniqueIdentifier(std::string id);
    static const std::string& deviceModel();
    static void set_deviceModel(std::string model);
    static const std::string& deviceName();
    static void set_deviceName(std::string name);
    static const std::string& operatingSystem();
    static void set_operatingSystem(std::string os);
    static const std::string& graphicsDeviceName();
    static void set_graphicsDeviceName(std::string name);
    // The graphics interface and its version, as drivers report it ("OpenGL ES 3.0 ...").
    static const std::string& graphicsDeviceVersion();
    static void set_graphicsDeviceVersion(std::string version);
    // In megabytes.
    static int systemMemorySize();
    static void set_systemMemorySize(int megabytes);
    // The graphics device's own memory, in megabytes, and the number of processor cores.
    static int graphicsMemorySize();
    static void set_graphicsMemorySize(int megabytes);
    static int processorCount();
    static void set_processorCount(int count);

    // The engine's own version string, and the quality and graphics facts a developer overlay shows.
    static const std::string& engineVersion();
    static void set_engineVersion(std::string version);
    // The graphics interface's name ("OpenGLES3", "Vulkan"), its vendor and its shader model (30 = 3.0).
    static const std::string& graphicsDeviceType();
    static void set_graphicsDeviceType(std::string type);
    static const std::string& graphicsDeviceVendor();
    static void set_graphicsDeviceVendor(std::string vendor);
    static int graphicsShaderLevel();
    static void set_graphicsShaderLevel(int level);
    // The processor's description and its frequency in megahertz.
    static const std::string& processorType();
    static void set_processorType(std::string type);
    static int processorFrequency();
    static void set_processorFrequency(int megahertz);

    // Whether the graphics device runs full-screen image effects (true by default).
    static bool supportsImageEffects();
    static void set_supportsImageEffects(bool supported);

    // Every fact back to its default.
    static void ResetForTests();
};

}  // namespace Engine
