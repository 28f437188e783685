#pragma once
// Bundle files for tests: zip archives with any entries (unsafe names included), their index entry and
// CRC-32, written with libzip as the builder writes them.
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace BundleTest {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string Index(const std::string& name, const std::vector<std::string>& assets,
                         const std::vector<std::string>& scenes = {}) {
    return nlohmann::json{{"name", name}, {"assets", assets}, {"scenes", scenes}}.dump();
}

// `comment`: the archive's comment, which adds exactly its length to the file (to make an archive of an
// exact size).
inline void WriteZip(const fs::path& path, const Entries& entries, const std::string& comment = {}) {
    fs::create_directories(path.parent_path());
    int code = 0;
    zip_t* za = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        if (!src || zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("cannot add " + name);
    }
    if (!comment.empty() && zip_set_archive_comment(za, comment.data(), static_cast<zip_uint16_t>(comment.size())) < 0)
        throw std::runtime_error("cannot set the comment of " + path.string());
    if (zip_close(za) != 0) throw std::runtime_error("cannot write " + path.string());
}

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::uint32_t Crc(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

inline std::uint32_t Crc(const fs::path& path) { return Crc(ReadAll(path)); }

// A small valid bundle: a template asset per name and the index.
inline Entries AssetBundleEntries(const std::string& name, const std::vector<std::string>& assets) {
    Entries e{{"bundle.json", Index(name, assets)}};
    for (const auto& a : assets) e.emplace_back("resources/" + a + ".json", R"({"object": {"name": ")" + a + R"("}})");
    return e;
}

}  // namespace BundleTest
