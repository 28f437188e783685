/*
 * Compares the clock with a stored validation time. The constructor reads that time back from the
 * preferences, ValidateDate replaces both the member and the stored text, and
 * IsDateSameSinceLastValidation measures the gap between the member and the present. Until a
 * stored text parses or ValidateDate runs, the member holds the earliest date, so the check
 * answers false.
 */
#include "framework/clock/date_changed_detector.hpp"

#include <charconv>
#include <string>

#include "engine/app/player_prefs.hpp"
#include "framework/clock/app_date_time.hpp"

namespace HVFramework::Core {
namespace {

// Reads digits up to `stop` (or the end); false unless 1 to maxDigits digits were read.
bool ReadNumber(std::string_view& text, char stop, int maxDigits, int& out) {
    // Cuts the field and its separator off the front of text, so consecutive calls walk through
    // the string; a failed call leaves text untouched.
    std::size_t end = stop ? text.find(stop) : text.size();
    if (end == std::string_view::npos) return false;
    std::string_view digits = text.substr(0, end);
    if (digits.empty() || digits.size() > static_cast<std::size_t>(maxDigits)) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), out);
    text.remove_prefix(stop ? end + 1 : end);
    return true;
}

// "M/d/yyyy h:mm:ss tt", the culture form older builds stored.
std::optional<System::DateTime> ParseCultureForm(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, '/', 2, month) || !ReadNumber(text, '/', 2, day) || !ReadNumber(text, ' ', 4, year) ||
        !ReadNumber(text, ':', 2, hour) || !ReadNumber(text, ':', 2, minute) || !ReadNumber(text, ' ', 2, second))
        return std::nullopt;
    if (hour < 1 || hour > 12) return std::nullopt;
    // Twelve-hour to 24-hour: 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. The marker must
    // be upper case with nothing after it.
    if (text == "AM") {
        if (hour == 12) hour = 0;
    } else if (text == "PM") {
        if (hour != 12) hour += 12;
    } else {
        return std::nullopt;
    }
    return System::DateTime::TryCreate(year, month, day, hour, minute, second, 0, System::DateTimeKind::Utc);
}

}  // namespace

std::optional<System::DateTime> DateChangedDetector::ParseStored(std::string_view text) {
    // Brought to UTC because the gap is later taken against the UTC clock.
    if (auto roundTrip = System::DateTime::Parse(text)) return roundTrip->ToUniversalTime();
    return ParseCultureForm(text);
}

DateChangedDetector::DateChangedDetector() {
    std::string stored = Engine::PlayerPrefs::GetString(_appDateTimeBoot, "");
    if (auto parsed = ParseStored(stored)) _lastTrustableBootTime = *parsed;
}

System::DateTime DateChangedDetector::GetUtcBootTime() { return AppDateTime::UtcNow(); }

void DateChangedDetector::ValidateDate() {
    _lastTrustableBootTime = GetUtcBootTime();
    Engine::PlayerPrefs::SetString(_appDateTimeBoot, _lastTrustableBootTime.ToString());
    Engine::PlayerPrefs::Save();
}

bool DateChangedDetector::IsDateSameSinceLastValidation() const {
    // The gap is signed, negative when the clock was set back; a gap of exactly 10 seconds counts
    // as changed.
    System::TimeSpan gap = GetUtcBootTime() - _lastTrustableBootTime;
    return gap < System::TimeSpan::FromSeconds(_defaultTimeThreshold) &&
           gap > System::TimeSpan::FromSeconds(-_defaultTimeThreshold);
}

}  // namespace HVFramework::Core
