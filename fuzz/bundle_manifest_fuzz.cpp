// Feeds its input to the two readers of bundle data that arrives from outside: as a bundle manifest
// (Manifest::Parse) and as a bundle archive (written to a file, opened and checked, every entry read as
// a content source would). Whatever the bytes, each reader refuses or accepts them with a reason: no
// crash, no leak, no undefined behaviour, and an accepted archive never lists an unsafe entry name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/bundles/bundle_archive.hpp"
#include "engine/content/content_source.hpp"
#include "framework/bundles/manifest.hpp"

namespace {

const std::filesystem::path& ArchivePath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bundle_fuzz_" + std::to_string(::getpid()) + ".zip");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto m = HVFramework::Core::AssetBundles::Manifest::Parse(text, "Manifest", error)) {
        m->Setup();
        for (const auto& b : m->Bundles) {
            if (m->Get(b->Name) == nullptr) std::abort();
            (void)m->FindBundleAsset(b->Name);
            (void)b->Hash128();
        }
    }

    {
        std::ofstream out(ArchivePath(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    Engine::BundleLimits limits;
    limits.maxExpandedBytes = 1u << 20;
    limits.maxEntries = 256;
    if (auto archive = Engine::BundleArchive::Open(ArchivePath().string(), std::nullopt, limits, error)) {
        for (const std::string& folder : {std::string(), std::string("resources"), std::string("scenes")})
            for (const std::string& name : archive->List(folder)) {
                std::string path = folder.empty() ? name : folder + "/" + name;
                if (!Engine::Content::IsSafePath(path)) std::abort();
                (void)archive->Read(path);
            }
    }
    return 0;
}
