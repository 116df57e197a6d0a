#include "rules/quests/CheckedText.h"

#include "rules/puzzle/HashMix.h"

#include <charconv>
#include <cstdio>

namespace ravel {

std::string hex16(unsigned long long v)
{
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", v);
    return std::string(out, 16);
}

void appendCheckLine(std::string& body)
{
    const std::string check = hex16(hashBytes(body));
    body.append("check=").append(check).append(kCheckedLineEnd);
}

std::optional<std::string_view> checkedBody(std::string_view bytes, std::string_view firstLine)
{
    const std::size_t checkAt = bytes.rfind("\r\ncheck=");
    if (checkAt == std::string_view::npos)
        return std::nullopt;
    const std::string_view body = bytes.substr(0, checkAt + 2);
    if (bytes.substr(checkAt + 2) != "check=" + hex16(hashBytes(body)) + std::string(kCheckedLineEnd))
        return std::nullopt;
    if (body.size() < firstLine.size() + 2 || body.substr(0, firstLine.size()) != firstLine ||
        body.substr(firstLine.size(), 2) != kCheckedLineEnd)
        return std::nullopt;
    return body.substr(firstLine.size() + 2);
}

std::optional<long long> wholeNumberIn(std::string_view text, long long lo, long long hi)
{
    if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

bool KeyLines::next(std::string_view key) const
{
    return rest_.size() > key.size() && rest_.substr(0, key.size()) == key && rest_[key.size()] == '=';
}

std::optional<std::string_view> KeyLines::field(std::string_view key)
{
    const std::size_t end = rest_.find(kCheckedLineEnd);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string_view line = rest_.substr(0, end);
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=')
        return std::nullopt;
    rest_.remove_prefix(end + kCheckedLineEnd.size());
    return line.substr(key.size() + 1);
}

} // namespace ravel
