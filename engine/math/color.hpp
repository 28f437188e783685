/*
 * Represents colours as floats or bytes and converts between them, and to and from hue, saturation
 * and value. Float arithmetic doesn't clamp, so sums and tints may leave 0..1 until the conversion
 * to bytes brings them back. The byte type converts implicitly in both directions, which lets it
 * enter float arithmetic, but it interpolates and compares on the bytes themselves.
 */
#pragma once
// Colours: Color with float channels (normally 0..1, not clamped) and Color32 with byte channels.
// Color == compares with a 1e-5 tolerance on the (r, g, b, a) distance.
#include <cassert>
#include <cmath>
#include <cstdint>

#include "engine/math/mathf.hpp"
#include "engine/math/vector4.hpp"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is fully transparent, whereas the constructor with three channels makes an
    // opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not the pure (1, 1, 0): in bytes it is 255, 235, 4.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Indices 0 to 3 are r, g, b, a. The range is checked by the assert alone.
    float& operator[](int i) {
        assert(i >= 0 && i < 4 && "Color index out of range");
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 4 && "Color index out of range");
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }

    // Perceived brightness (the usual 0.299 / 0.587 / 0.114 weights).
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0 to 1 with t = 1.5 a channel becomes 1.5.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Hue, saturation and value, each in [0, 1], of the colour's r, g, b.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v) {
        float max = rgb.maxColorComponent();
        float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
        float delta = max - min;
        v = max;
        // Black has no saturation; the test avoids dividing by zero.
        s = max > 0.0f ? delta / max : 0.0f;
        // Greys have no hue, and the divisions below need a delta above zero, so the hue is set to
        // 0.
        if (delta <= 0.0f) {
            h = 0.0f;
            return;
        }
        float hue;
        // The hue is counted in sixths of the circle from the largest channel: red at 0, green at
        // 2, blue at 4. The exact comparison works because max is a copy of one of the channels.
        if (max == rgb.r) {
            hue = (rgb.g - rgb.b) / delta;
        } else if (max == rgb.g) {
            hue = 2.0f + (rgb.b - rgb.r) / delta;
        } else {
            hue = 4.0f + (rgb.r - rgb.g) / delta;
        }
        hue /= 6.0f;
        // Reds leaning to blue come out negative and wrap round: (1, 0, 0.5) gives -0.5 / 6, about
        // -0.083, which becomes 0.917.
        if (hue < 0.0f) hue += 1.0f;
        h = hue;
    }
    // An opaque colour from hue (wrapped into [0, 1)), saturation and value (each clamped to [0, 1]).
    static Color HSVToRGB(float h, float s, float v) {
        h = Mathf::Repeat(h, 1.0f);
        s = Mathf::Clamp01(s);
        v = Mathf::Clamp01(v);
        float scaled = h * 6.0f;
        // The remainder sends a scaled hue of exactly 6 back to sector 0, which is the same red.
        int sector = static_cast<int>(std::floor(scaled)) % 6;
        float f = scaled - std::floor(scaled);
        // Within a sector one channel stays at v and one at p, the lowest, while the third falls
        // (q) or rises (t) with f. For h = 0.25 and s = v = 1, scaled is 1.5, so sector 1 with f =
        // 0.5 gives (0.5, 1, 0).
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: return {v, t, p, 1.0f};
            case 1: return {q, v, p, 1.0f};
            case 2: return {p, v, t, 1.0f};
            case 3: return {p, q, v, 1.0f};
            case 4: return {t, p, v, 1.0f};
            default: return {v, p, q, 1.0f};
        }
    }

    Color& operator+=(Color o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    // Alpha is scaled too, so dimming a colour this way also makes it more transparent.
    Color& operator*=(float d) {
        r *= d;
        g *= d;
        b *= d;
        a *= d;
        return *this;
    }
};

// Alpha takes part as well: the sum of two opaque colours has alpha 2.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Channel-wise product (tinting).
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
inline bool operator==(Color x, Color y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }

// A colour with byte channels; converts exactly with Color (channel / 255, and back rounded after
// clamping to [0, 1]).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit and lossy: channels outside 0..1 are clamped and the rest rounded to the nearest of
    // 256 steps.
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t) {
        t = Mathf::Clamp01(t);
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            // The difference is taken in float because q may be below p. The cast drops the
            // fraction: halfway from 0 to 255 is 127.
            return static_cast<std::uint8_t>(p + (static_cast<float>(q) - static_cast<float>(p)) * t);
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

    // Exact, without the tolerance of the float type.
    friend constexpr bool operator==(Color32, Color32) = default;

private:
    static std::uint8_t ToByte(float channel) {
        if (!(channel > 0.0f)) return 0;  // also NaN
        // Clamping comes before the cast, since converting a float beyond the byte range is
        // undefined. A channel of 0.2 gives 51, and 3.0 gives 255.
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

}  // namespace Engine
