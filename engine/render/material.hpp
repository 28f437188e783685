#pragma once
// A material, data only: a shader name and property maps (floats, colours, vectors, texture names), as
// game code sets and reads them. A property never set answers the type's default (and HasProperty false).
#include <map>
#include <string>
#include <utility>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector4.hpp"

namespace Engine {

// How an object made at run time is kept out of the scene's lists and out of saved content.
enum class HideFlags : int { None = 0, HideInHierarchy = 1, HideInInspector = 2, DontSave = 52, HideAndDontSave = 61 };

class Material {
public:
    explicit Material(std::string shader = "Standard") : shader_(std::move(shader)) {}

    std::string name;
    HideFlags hideFlags = HideFlags::None;
    const std::string& shader() const { return shader_; }
    // Another shader over the same properties.
    void set_shader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(const std::string& p, float v) { floats_[p] = v; }
    float GetFloat(const std::string& p) const { return Get(floats_, p, 0.0f); }
    void SetInt(const std::string& p, int v) { SetFloat(p, static_cast<float>(v)); }
    int GetInt(const std::string& p) const { return static_cast<int>(GetFloat(p)); }
    void SetColor(const std::string& p, Color c) { colors_[p] = c; }
    Color GetColor(const std::string& p) const { return Get(colors_, p, Color::white()); }
    void SetVector(const std::string& p, Vector4 v) { vectors_[p] = v; }
    Vector4 GetVector(const std::string& p) const { return Get(vectors_, p, Vector4{}); }
    void SetTexture(const std::string& p, std::string texture) { textures_[p] = std::move(texture); }
    std::string GetTexture(const std::string& p) const { return Get(textures_, p, std::string{}); }
    // The tiling and offset of a named texture; (1, 1) and (0, 0) until set.
    void SetTextureScale(const std::string& p, Vector2 scale) { textureScales_[p] = scale; }
    Vector2 GetTextureScale(const std::string& p) const { return Get(textureScales_, p, Vector2{1.0f, 1.0f}); }
    void SetTextureOffset(const std::string& p, Vector2 offset) { textureOffsets_[p] = offset; }
    Vector2 GetTextureOffset(const std::string& p) const { return Get(textureOffsets_, p, Vector2{}); }
    const std::map<std::string, float>& floats() const { return floats_; }
    bool HasProperty(const std::string& p) const {
        return floats_.count(p) || colors_.count(p) || vectors_.count(p) || textures_.count(p);
    }
    // The main texture ("_MainTex"), its scale and its offset.
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    // The colour of "_Color".
    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }

private:
    template <class M, class V>
    static V Get(const M& map, const std::string& p, V fallback) {
        auto it = map.find(p);
        return it == map.end() ? fallback : it->second;
    }
    std::string shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::string> textures_;
    std::map<std::string, Vector2> textureScales_;
    std::map<std::string, Vector2> textureOffsets_;
};

}  // namespace Engine
