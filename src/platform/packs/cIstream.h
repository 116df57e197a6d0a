#pragma once
// Read-only byte stream in memory, what the picture loader reads an image file from.
#include <cstdint>
#include <vector>

namespace ravel {

class cIstream {
public:
    // Copies the bytes in; the position stays where it was (0 for a new stream).
    void SetBuffer(const std::vector<std::uint8_t>& bytes);

    // Copies up to count bytes from the position on and advances past them. Reading at or
    // past the end copies nothing; the number copied goes to *countRead when given.
    bool Read(void* destination, std::uint32_t count, std::uint32_t* countRead = nullptr);

    // origin 0: from the start, 1: from the position, 2: from the end. A seek that would
    // land before the start or past 2^31 - 1 is refused and leaves the position alone
    // (a negative position would make the next read copy from before the buffer).
    bool Seek(std::int64_t offset, int origin, std::int64_t* newPosition = nullptr);

    std::size_t size() const { return bytes_.size(); }
    std::int32_t position() const { return position_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::int32_t position_ = 0;
};

} // namespace ravel
