/*
 * Expands numbered placeholders and turns numbers into text. FormatText scans the pattern and
 * passes each argument with its specifier to FormatValue, which selects a standard form by the
 * first letter or falls back to CustomSections. The fixed, percent and custom forms all take their
 * rounded digits from Digits, which drops the sign, so each caller decides on the minus itself.
 * The integer form works on the 64-bit value and avoids the trip through double.
 */
#include "engine/localization/text_format.hpp"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

namespace Engine {
namespace {

// Text counts as 0 here, but FormatValue returns strings before it gets this far.
double AsDouble(const FormatArg& a) {
    if (auto* i = std::get_if<int64_t>(&a.value())) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&a.value())) return *d;
    return 0.0;
}

std::string Plain(const FormatArg& a) {
    if (auto* i = std::get_if<int64_t>(&a.value())) return fmt::format("{}", *i);
    if (auto* d = std::get_if<double>(&a.value())) {
        if (a.isFloat()) return fmt::format("{}", static_cast<float>(*d));
        return fmt::format("{}", *d);
    }
    return std::get<std::string>(a.value());
}

// Digits of |v| rounded half away from zero to `decimals`: the integer part and the decimals.
void Digits(double v, int decimals, std::string& intPart, std::string& fracPart) {
    v = std::fabs(v);
    const double scale = std::pow(10.0, decimals);
    // The nudge keeps values such as 2.675 (stored as 2.67499...) rounding the way they are written.
    double scaled = std::floor(v * scale + 0.5 + 1e-9 * std::max(1.0, v * scale));
    // Prints the whole scaled number without an exponent, so it can be cut by position.
    std::string all = fmt::format("{:.0f}", scaled);
    // Pads so that at least one integer digit remains: 0.05 with two decimals scales to "5",
    // becomes "005" and splits into "0" and "05".
    if (static_cast<int>(all.size()) <= decimals) all.insert(0, static_cast<size_t>(decimals) + 1 - all.size(), '0');
    intPart = all.substr(0, all.size() - static_cast<size_t>(decimals));
    fracPart = all.substr(all.size() - static_cast<size_t>(decimals));
}

std::string Group(const std::string& digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where the digits left are a multiple of three: in "12346" that is before
        // the third digit, giving "12,346".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return out;
}

bool IsZeroDigits(const std::string& a, const std::string& b) {
    for (char c : a) if (c != '0') return false;
    for (char c : b) if (c != '0') return false;
    return true;
}

std::string Fixed(double v, int decimals, bool grouped) {
    std::string ip, fp;
    Digits(v, decimals, ip, fp);
    // The sign depends on the rounded digits, so -0.001 with two decimals is "0.00" and not
    // "-0.00".
    std::string out = v < 0 && !IsZeroDigits(ip, fp) ? "-" : "";
    out += grouped ? Group(ip) : ip;
    if (decimals > 0) out += "." + fp;
    return out;
}

// Splits at semicolons outside quotes and escapes. Quotes and backslashes stay in the sections
// because Custom interprets them itself. The result has at least one section, even for an empty
// specifier.
std::vector<std::string> Sections(std::string_view spec) {
    std::vector<std::string> out(1);
    char quote = 0;
    for (size_t i = 0; i < spec.size(); ++i) {
        char c = spec[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\' && i + 1 < spec.size()) {
            out.back() += c;
            c = spec[++i];
        } else if (c == ';') {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// One section of a custom pattern applied to |v|.
std::string Custom(double v, const std::string& section) {
    // The first pass only measures the pattern: digit counts, grouping and percent. Quoted and
    // escaped characters are skipped so that they don't count as digit positions.
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouped = false, percent = false, seenPoint = false, seenDigit = false;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') quote = c;
        else if (c == '\\') ++i;
        else if (c == '0' || c == '#') {
            seenDigit = true;
            if (seenPoint) {
                ++maxFrac;
                // A '0' makes every decimal place up to it obligatory: ".#0" shows two decimals at
                // least.
                if (c == '0') minFrac = maxFrac;
            } else if (c == '0') {
                ++minInt;
            }
        } else if (c == '.') seenPoint = true;
        else if (c == ',' && seenDigit && !seenPoint) grouped = true;
        else if (c == '%') percent = true;
    }
    // Scaling comes before rounding, so 0.256 with "0%" gives "26%". The percent sign itself is
    // copied as a literal in the second pass.
    if (percent) v *= 100.0;
    std::string ip, fp;
    Digits(v, maxFrac, ip, fp);
    while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0') fp.pop_back();
    // Drops leading zeros, and the whole part when it is all zeros; the next step puts back as
    // many as the pattern's '0's demand. So 0.5 is ".5" with "#.0" and "0.5" with "0.0".
    ip.erase(0, std::min(ip.find_first_not_of('0'), ip.size()));
    if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
    std::string number = grouped ? Group(ip) : ip;
    if (!fp.empty()) number += "." + fp;

    // The second pass writes the literals and puts the finished number in whole at the first digit
    // position; later positions add nothing.
    std::string out;
    bool placed = false;
    quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            else out += c;
            continue;
        }
        if (c == '\'' || c == '"') quote = c;
        else if (c == '\\' && i + 1 < section.size()) out += section[++i];
        else if (c == '0' || c == '#' || c == '.' || (c == ',' && seenDigit)) {
            if (!placed) out += number;
            placed = true;
        } else out += c;
    }
    // Without any digit position the number follows the literals. A zero has an empty number in
    // that case, so a section "none" stays "none".
    if (!placed) out += number;
    return out;
}

std::string CustomSections(double v, std::string_view spec) {
    auto sections = Sections(spec);
    if (sections.size() == 1) {
        std::string s = Custom(v, sections[0]);
        // A negative value keeps its minus unless it rounds to zero.
        bool zero = s.find_first_of("123456789") == std::string::npos;
        return v < 0 && !zero ? "-" + s : s;
    }
    // With only two sections, zero falls through to the first one.
    if (v == 0.0 && sections.size() >= 3) return Custom(0.0, sections[2]);
    // Custom works on the magnitude, so a minus appears here only if the section spells one out.
    if (v < 0) return Custom(v, sections[1]);
    return Custom(v, sections[0]);
}

// Reads the number after the specifier's letter: "D2" gives 2, a lone letter the fallback.
// Anything but digits, or a value above 30, gives -1, which sends FormatValue to the custom
// patterns. The limit also stops n long before it could overflow.
int Precision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int n = 0;
    for (char c : spec.substr(1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
        if (n > 30) return -1;
    }
    return n;
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view spec) {
    if (spec.empty() || std::holds_alternative<std::string>(arg.value())) return Plain(arg);
    // Clearing this bit maps 'd' to 'D'. Pattern characters such as '0' and '#' turn into control
    // codes and match no case.
    const char kind = static_cast<char>(spec[0] & ~0x20);  // upper case
    const double v = AsDouble(arg);
    switch (kind) {
        case 'D': {
            int n = Precision(spec, 0);
            if (n < 0 || !std::holds_alternative<int64_t>(arg.value())) break;
            int64_t i = std::get<int64_t>(arg.value());
            // Negating as unsigned also gives the right magnitude for the smallest int64_t, where
            // a signed negation would overflow.
            std::string digits = fmt::format("{}", i < 0 ? -static_cast<uint64_t>(i) : static_cast<uint64_t>(i));
            // The width counts digits and not the sign: -7 with "D2" is "-07".
            if (static_cast<int>(digits.size()) < n) digits.insert(0, static_cast<size_t>(n) - digits.size(), '0');
            return (i < 0 ? "-" : "") + digits;
        }
        case 'F':
        case 'N': {
            int n = Precision(spec, 2);
            if (n < 0) break;
            return Fixed(v, n, kind == 'N');
        }
        case 'P': {
            int n = Precision(spec, 2);
            if (n < 0) break;
            return Fixed(v * 100.0, n, true) + "%";
        }
        default: break;
    }
    return CustomSections(v, spec);
}

std::string FormatText(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Only a doubled closing brace is special; a lone one is copied as it stands.
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first closing brace ends the placeholder, so a specifier can't contain one, even in
        // quotes.
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        std::string_view indexText = inner.substr(0, inner.find(':'));
        // Both "{0}" and "{0:}" leave the specifier empty and give the plain form.
        std::string_view spec = inner.size() > indexText.size() ? inner.substr(indexText.size() + 1) : std::string_view{};
        size_t index = 0;
        // At most three digits are accepted, and no spaces or signs.
        bool ok = !indexText.empty() && indexText.size() < 4;
        for (char d : indexText) {
            if (d < '0' || d > '9') ok = false;
            else index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (!ok || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            // The inserted text is not scanned again, so braces inside an argument come out
            // unchanged.
            out += FormatValue(args[index], spec);
        }
        i = close;
    }
    return out;
}

}  // namespace Engine
