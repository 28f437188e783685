#pragma once
// Numbered-placeholder formatting of texts: "{0}" takes the first argument, "{1:D2}" the second with a
// format specifier; "{{" and "}}" are literal braces. Specifiers:
//   D<n>   an integer with at least n digits ("{0:D2}" of 7 is "07")
//   F<n>   fixed point with n decimals (2 when n is left out)
//   N<n>   fixed point with n decimals and "," between thousands ("{0:N0}" of 12345.6 is "12,346")
//   P<n>   the value times 100 with n decimals and "%" ("{0:P0}" of 0.25 is "25%")
//   custom digit patterns of '0' (a digit always shown), '#' (a digit shown when significant), '.', ','
//     (thousands), '%' (times 100) and literal text ('quoted', "quoted" or \x), in up to three sections
//     split by ';': positive; negative (shown without its minus); zero ("{0:0.00}", "{0:+#;-#;0}").
// Numbers round half away from zero. A placeholder whose index has no argument, or an unclosed brace,
// stays in the text as written (the text is authored; a fault in it must not lose the rest).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(float v) : value_(static_cast<double>(v)), isFloat_(true) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}

    const std::variant<int64_t, double, std::string>& value() const { return value_; }
    // A float argument prints its shortest float form ("0.1", not "0.10000000149").
    bool isFloat() const { return isFloat_; }

private:
    std::variant<int64_t, double, std::string> value_;
    bool isFloat_ = false;
};

std::string FormatText(std::string_view pattern, std::span<const FormatArg> args);
inline std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return FormatText(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

// One argument formatted by one specifier (the part after ':'); empty for the plain form.
std::string FormatValue(const FormatArg& arg, std::string_view spec);

}  // namespace Engine
