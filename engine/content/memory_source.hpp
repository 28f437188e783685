/*
 * Keeps files as whole byte strings in one ordered map keyed by their full path, and answers
 * lookups from it. No folder is stored: a folder exists only as the part of a path before its last
 * slash. Paths are compared exactly as given, with no normalising.
 */
#pragma once
// A content source held in memory: files added by path (tests, tools, content assembled at run time).
#include <map>
#include <string>

#include "engine/content/content_source.hpp"

namespace Engine {

class MemorySource : public ContentSource {
public:
    explicit MemorySource(std::string name = "memory") : name_(std::move(name)) {}

    void Set(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }
    void Erase(std::string_view path) {
        if (auto it = files_.find(path); it != files_.end()) files_.erase(it);
    }
    void Clear() { files_.clear(); }

    bool Exists(std::string_view path) override { return files_.find(path) != files_.end(); }
    std::optional<std::string> Read(std::string_view path) override {
        auto it = files_.find(path);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    // Gives bare names of the files directly in `folder`, in map order. With "a/b/c.txt" stored,
    // "a/b" yields "c.txt", while "a" yields nothing, not even the subfolder. An empty folder
    // selects paths without a slash.
    std::vector<std::string> List(std::string_view folder) override {
        std::vector<std::string> out;
        for (auto& [path, bytes] : files_) {
            size_t slash = path.rfind('/');
            std::string_view parent = slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
            if (parent == folder) out.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
        }
        return out;
    }
    std::string Describe() const override { return name_; }

private:
    std::string name_;
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace Engine
