#include "rules/common/InviteAddress.h"

namespace ravel {

namespace {
bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || c == '-' || c == '.' || c == '_' || c == '~';
}
} // namespace

std::string percentEncode(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

std::string inviteAddress(std::string_view email, std::string_view name)
{
    std::string address(kMakerSite);
    address += "?p=x&inviteemail=";
    address += percentEncode(email);
    address += "&invitename=";
    address += percentEncode(name);
    return address;
}

} // namespace ravel
