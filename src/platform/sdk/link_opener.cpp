/*
 * Turns a link given by game code into an address the system may open, or refuses it. SafeLink
 * picks a branch by scheme, rewrites the query through EncodeQuery and PercentEncode, and puts the
 * finished address to IsOpenableUrl last. LinkOpener::Open runs that check before asking the
 * launch rate, so a refused link doesn't use up the second.
 */
#include "platform/sdk/link_opener.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/sdk/services.h"
#include "platform/sdk/url_check.h"

namespace engine {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

// "k=v&k2=v2" with every key and value encoded.
std::string EncodeQuery(std::string_view query) {
    std::string out;
    // The & signs and the first = of each pair stay as separators: "a=b=c&d" becomes "a=b%3Dc&d".
    // A pair without = stays bare.
    while (true) {
        std::size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        std::size_t eq = pair.find('=');
        out += PercentEncode(pair.substr(0, eq));
        if (eq != std::string_view::npos) out += "=" + PercentEncode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) return out;
        out += '&';
        query.remove_prefix(amp + 1);
    }
}

// The address with its query encoded; the fragment is dropped, no game link needs one.
std::string EncodeWebLink(std::string_view url) {
    url = url.substr(0, url.find('#'));
    std::size_t question = url.find('?');
    if (question == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, question + 1)) + EncodeQuery(url.substr(question + 1));
}

}  // namespace

std::string PercentEncode(std::string_view value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Unsigned, so that for bytes of 0x80 and above the shift below still gives an index from
        // 0 to 15.
        auto c = static_cast<unsigned char>(value[i]);
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == '%' && i + 2 < value.size() && Hex(value[i + 1]) && Hex(value[i + 2])) {
            // Encoded text passes through whole, so encoding twice changes nothing: "%20" stays,
            // while the lone sign in "5%" becomes "%25".
            out += value.substr(i, 3);
            i += 2;
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0xf];
        }
    }
    return out;
}

std::string LinkWithQuery(std::string_view address, std::string_view key, std::string_view value) {
    std::string out(address);
    out += address.find('?') == std::string_view::npos ? '?' : '&';
    return out + PercentEncode(key) + "=" + PercentEncode(value);
}

std::optional<std::string> SafeLink(std::string_view url, std::string_view storePage) {
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string scheme = LowerCase(url.substr(0, colon));
    std::string link;
    if (scheme == "http" || scheme == "https") {
        link = EncodeWebLink(url);
    } else if (scheme == "market") {
        constexpr std::string_view kDetails = "details?";
        std::string_view rest = url.substr(colon + 3);
        if (storePage.empty() || rest.substr(0, kDetails.size()) != kDetails) return std::nullopt;
        // rest starts with the eight characters of kDetails, so a # lies at 8 or later and the
        // difference is the query's length. Without a #, npos less 8 is still a huge count, which
        // substr cuts at the end.
        std::string query = EncodeQuery(rest.substr(kDetails.size(), rest.find('#') - kDetails.size()));
        link = std::string(storePage) + (storePage.find('?') == std::string_view::npos ? "?" : "&") + query;
    } else {
        return std::nullopt;
    }
    if (!IsOpenableUrl(link)) return std::nullopt;
    return link;
}

bool LinkLaunchRate::Admit(double now) {
    // A refused call leaves last_ alone, so repeated taps don't prolong the wait: after a launch
    // at 10.0, 10.6 is refused and 11.0 admitted.
    if (last_ && now - *last_ < kSecondsBetween) return false;
    last_ = now;
    return true;
}

bool LinkOpener::Open(std::string_view url) {
    std::optional<std::string> link = SafeLink(url, storePage_);
    if (!link) {
        log_.Error("Refused to open link ", UrlForLog(url));
        return false;
    }
    if (rate_ && !rate_->Admit(now_)) {
        log_.Info("Not opened, a link was opened less than a second ago: ", UrlForLog(url));
        return false;
    }
    return opener_.Open(*link);
}

bool OpenLink(std::string_view url) {
    Engine& e = Engine::Current();
    Services& services = e.System<Services>();
    // This LinkOpener lives for one call, so the time of the last launch has to be kept in
    // Services.
    return LinkOpener(services.urlOpener(), e.log(), services.storePageAddress(), &services.linkLaunchRate(),
                      e.time().unscaledTime())
        .Open(url);
}

}  // namespace engine
