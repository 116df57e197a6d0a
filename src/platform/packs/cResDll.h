#pragma once
// Reader of one resource pack at a time: pictures, strings and sound bytes by number.
// Setting the path opens the pack and reads its directory; each resource is read from the open
// file when first asked for and kept until the pack is replaced. Every request decodes afresh and
// hands back data that owns its bytes.
#include "rules/packs/PeResources.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ravel {

class cIstream;

// Picture kinds of LoadDLLPicture.
enum PictureKind : int {
    kPictureBitmap = 0,
    kPictureIcon = 1,
    kPictureCursor = 2, // comes back as an icon picture
    kPictureFile = 3,   // an image file under the type "CUSTOM"; 4 behaves the same
    kPictureFileToo = 4,
};

using pe::kMaxPackString;

class cResDll {
public:
    // Releases the old pack and opens the new; a path that does not open leaves no pack.
    void setDLLName(const std::string& path);
    const std::string& DLLName() const { return path_; }
    bool isOpen() const { return module() != nullptr; }

    // Null image when there is no such picture, no pack, number < 1 or an unknown kind.
    QImage LoadDLLPicture(int number, int kind) const;
    // For a screen of this device pixel ratio: above 1, the pack's 2× twin of the picture when
    // it is exactly twice the size (its devicePixelRatio set to 2), else the 1× picture.
    QImage LoadDLLPictureAt(int number, int kind, qreal ratio) const;
    // UTF-8, at most kMaxPackString UTF-16 units; "" when there is none.
    std::string LoadDLLString(int number) const;
    // The raw "WAVE" resource; bytes stay untouched when there is none.
    void LoadDLLSound(int number, std::vector<unsigned char>& bytes) const;

private:
    // Reads one resource of a named type: kinds 3 and 4 decode it as a picture, kind 5
    // copies its bytes out.
    void LoadRawResource(int number, int kind, QImage* picture, const char* typeName,
                         std::vector<unsigned char>* bytes) const;
    QImage PictureFromBitmap(int number) const;
    QImage PictureFromIcon(int number, bool cursor) const;

    const pe::ResourceModule* module() const;

    std::string path_;
    std::optional<pe::ResourceModule> module_;
    mutable std::vector<std::uint8_t> workBuffer_;
};

// The picture stream of an image file: "lt", two zero bytes, the length as u32 LE, the bytes.
std::vector<std::uint8_t> BuildPictureStream(std::span<const std::uint8_t> imageFile);
// Reads a picture stream from its current position and decodes the image file in it
// (BMP, JPEG, GIF or ICO); a null image when the header or the image is not right.
QImage LoadPictureFromStream(cIstream& stream);

} // namespace ravel
