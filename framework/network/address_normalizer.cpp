/*
 * Turns a caller's address into the form that is sent, and derives from that form the key of its
 * server. NormalizeAddress cuts the text into scheme, user information, host, port and tail,
 * checks scheme, host and port, and joins the parts again with scheme and host in lower case and
 * user information and tail percent-encoded. Refusals go through Refuse, which throws with the
 * password masked and control bytes escaped. ConnectionKeyOf checks nothing itself and relies on
 * getting a normalized address.
 */
#include "framework/network/address_normalizer.hpp"

#include <stdexcept>

namespace HVFramework::Network::HttpClient::Core {
namespace {

// These tests use plain ASCII ranges, so they do not depend on the locale, and bytes from 0x80 up
// match none of them.
bool IsAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHex(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsUnreserved(unsigned char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsReserved(unsigned char c) { return std::string_view(":/?#[]@!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos; }
bool IsControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7F; }

constexpr char kHex[] = "0123456789ABCDEF";

// The address as it may appear in a message: control bytes shown as escapes, so a refused address can
// never add a line of its own to a log.
std::string Shown(std::string_view address) {
    std::string shown;
    for (char ch : address) {
        // Where char is signed, a byte above 0x7F would be negative without the cast, count as a
        // control byte and index kHex out of range.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            shown += '%';
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
        } else {
            shown += ch;
        }
    }
    return shown;
}

// The address without the password of its user information, which a message must not carry.
std::string WithoutPassword(std::string_view address) {
    // Refuse may get text that was never split, so this does its own split and returns the text
    // unchanged when it finds no scheme, no "@" or no colon.
    auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(address);
    std::size_t authority = schemeEnd + 3;
    std::size_t authorityEnd = address.find_first_of("/?#", authority);
    // The last "@" before the path ends the user information, so a password that contains one is
    // masked whole: "u:a@b" is shown as "u:***".
    std::size_t at = address.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < authority) return std::string(address);
    std::size_t colon = address.substr(0, at).find(':', authority);
    if (colon == std::string_view::npos) return std::string(address);
    return std::string(address.substr(0, colon + 1)) + "***" + std::string(address.substr(at));
}

[[noreturn]] void Refuse(std::string_view address, std::string_view why) {
    throw std::invalid_argument("The address \"" + Shown(WithoutPassword(address)) + "\" " + std::string(why));
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A registered name (letters, digits, "-", ".", "_"), or an IP literal in brackets; ASCII only.
bool IsHost(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        // The shortest literal is one character between two brackets. Only the characters are
        // tested, not their grouping, so "[1:2]" passes.
        if (host.size() < 3 || host.back() != ']') return false;
        for (char ch : host.substr(1, host.size() - 2)) {
            auto c = static_cast<unsigned char>(ch);
            if (!IsHex(c) && c != ':' && c != '.') return false;
        }
        return true;
    }
    for (char ch : host) {
        auto c = static_cast<unsigned char>(ch);
        if (!IsAlpha(c) && !IsDigit(c) && c != '-' && c != '.' && c != '_') return false;
    }
    return true;
}

void AppendEncoded(std::string& out, std::string_view part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        auto c = static_cast<unsigned char>(part[i]);
        // An escape such as "%2F" is copied whole. A "%" without two hex digits after it is in
        // neither kept set, so it reaches the last branch: "5%" becomes "5%25".
        if (c == '%' && i + 2 < part.size() && IsHex(static_cast<unsigned char>(part[i + 1])) &&
            IsHex(static_cast<unsigned char>(part[i + 2]))) {
            out.append(part.substr(i, 3));
            i += 2;
        } else if (IsUnreserved(c) || IsReserved(c)) {
            out += static_cast<char>(c);
        } else {
            // The high four bits give the first digit and the low four the second: the UTF-8 bytes
            // 0xC3 0xA9 become "%C3%A9".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

}  // namespace

std::string NormalizeAddress(std::string_view address) {
    for (char c : address)
        if (IsControlOrSpace(static_cast<unsigned char>(c))) Refuse(address, "holds a space or a control character");

    auto colon = address.find(':');
    std::string scheme = colon == std::string_view::npos ? std::string() : Lower(address.substr(0, colon));
    // Without a colon the scheme is empty and the address is refused, so the cuts below can rely
    // on a real position.
    if ((scheme != "http" && scheme != "https") || address.substr(colon + 1, 2) != "//")
        Refuse(address, "is not an absolute http or https address");

    std::string_view rest = address.substr(colon + 3);
    // The tail starts with the delimiter itself. When there is none, the authority takes the whole
    // rest and the tail stays empty; no "/" is added.
    std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

    std::string userInfo;
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        AppendEncoded(userInfo, authority.substr(0, at));
        userInfo += '@';
        authority.remove_prefix(at + 1);
    }
    // Must come before the call of front() below, which is undefined on an empty view.
    if (authority.empty()) Refuse(address, "has no host name or IP address the client can use");
    std::string_view host = authority, port;
    // In a bracketed literal the search starts at "]", so its inner colons are not taken for the
    // port's: "[::1]:8080" gives host "[::1]" and port "8080". If "]" is missing nothing is found,
    // and IsHost refuses the text.
    std::size_t portColon = authority.front() == '[' ? authority.find(':', authority.find(']'))
                                                     : authority.rfind(':');
    if (portColon != std::string_view::npos) {
        host = authority.substr(0, portColon);
        port = authority.substr(portColon + 1);
        // A colon with nothing after it is refused, not read as the default port.
        if (port.empty() || port.size() > 5) Refuse(address, "has a port that is not a number");
        for (char c : port)
            if (!IsDigit(static_cast<unsigned char>(c))) Refuse(address, "has a port that is not a number");
    }
    if (!IsHost(host)) Refuse(address, "has no host name or IP address the client can use");

    std::string out;
    // Only a head start: an encoded byte takes three characters, and the string grows when this is
    // too little.
    out.reserve(address.size() + 16);
    out.append(scheme).append("://").append(userInfo).append(Lower(host));
    if (!port.empty()) out.append(":").append(port);
    AppendEncoded(out, tail);
    return out;
}

std::string ConnectionKeyOf(std::string_view normalized) {
    auto schemeEnd = normalized.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(normalized);
    std::string_view scheme = normalized.substr(0, schemeEnd);
    std::string_view authority = normalized.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string key;
    key.append(scheme).append("://").append(authority);
    auto closing = authority.rfind(']');
    auto colon = authority.rfind(':');
    // A colon is the port's only when it stands after the closing bracket. The last colon of
    // "[::1]" is inside, so under https the key ends in "[::1]:443", the same as when the port was
    // written out.
    bool hasPort = colon != std::string_view::npos && (closing == std::string_view::npos || colon > closing);
    if (!hasPort) key.append(scheme == "https" ? ":443" : ":80");
    return key;
}

}  // namespace HVFramework::Network::HttpClient::Core
