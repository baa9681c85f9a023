#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace frellow::bake {

/// A colour with straight (not premultiplied) alpha, laid out as a PNG holds it.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, transparent at first. Coordinates run from the top left.
class Bitmap {
public:
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Gives each transparent pixel the colour of the nearest visible one, so that filtering draws no dark fringe.
    void BleedColours();

    /// Copies `source` with its top left at (`left`, `top`), and repeats its edges `margin` pixels outwards.
    void PasteExtruded(const Bitmap& source, int left, int top, int margin);

    /// These throw when the file cannot be written. PAM holds the pixels as they are, after a short header.
    void WritePng(const std::filesystem::path& file) const;
    void WritePam(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace frellow::bake
