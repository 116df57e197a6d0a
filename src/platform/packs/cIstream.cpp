#include "platform/packs/cIstream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace ravel {

void cIstream::SetBuffer(const std::vector<std::uint8_t>& bytes)
{
    bytes_ = bytes;
}

bool cIstream::Read(void* destination, std::uint32_t count, std::uint32_t* countRead)
{
    std::size_t pos = static_cast<std::size_t>(position_);
    std::size_t left = pos < bytes_.size() ? bytes_.size() - pos : 0;
    std::size_t n = std::min<std::size_t>(count, left);
    if (n > 0) {
        std::memcpy(destination, bytes_.data() + pos, n);
        position_ += static_cast<std::int32_t>(n);
    }
    if (countRead)
        *countRead = static_cast<std::uint32_t>(n);
    return true;
}

bool cIstream::Seek(std::int64_t offset, int origin, std::int64_t* newPosition)
{
    std::int64_t base;
    switch (origin) {
    case 0: base = 0; break;
    case 1: base = position_; break;
    case 2: base = static_cast<std::int64_t>(bytes_.size()); break;
    default: return false;
    }
    constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
    if (offset > top || offset < -top)
        return false;
    std::int64_t target = base + offset;
    if (target < 0 || target > top)
        return false;
    position_ = static_cast<std::int32_t>(target);
    if (newPosition)
        *newPosition = position_;
    return true;
}

} // namespace ravel
