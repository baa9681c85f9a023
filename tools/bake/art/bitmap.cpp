/*
 * Works on raw pixels for the atlas: spreads colour into transparent areas, copies a bitmap with
 * its edges repeated outwards, and saves to PNG or PAM. The two drawing steps change pixels in
 * place, and both writers pass the pixel array on as it lies in memory, row after row.
 */
#include "bake/art/bitmap.h"

#include <algorithm>
#include <fstream>
#include <queue>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <stb_image_write.h>

namespace frellow::bake {

void Bitmap::BleedColours() {
    constexpr std::pair<int, int> kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::vector<bool> coloured(pixels_.size());
    std::queue<int> frontier;
    // All visible pixels enter the queue together, so colour spreads one step at a time from
    // everywhere, and a transparent pixel takes that of a nearest visible one. Without visible
    // pixels the queue is empty and nothing changes.
    for (int index = 0; index < width_ * height_; ++index) {
        coloured[index] = pixels_[index].alpha > 0;
        if (coloured[index]) frontier.push(index);
    }
    for (; !frontier.empty(); frontier.pop()) {
        const Pixel from = pixels_[frontier.front()];
        for (const auto& [dx, dy] : kNeighbours) {
            const int x = frontier.front() % width_ + dx;
            const int y = frontier.front() / width_ + dy;
            const int index = y * width_ + x;
            // The bounds come first: `index` may lie outside the array, and `coloured` is read
            // only once x and y are known to be inside.
            if (x < 0 || y < 0 || x >= width_ || y >= height_ || coloured[index]) continue;
            // Alpha stays 0, so the pixel remains invisible, but filtering across the edge now
            // blends with a matching colour.
            pixels_[index] = {from.red, from.green, from.blue, 0};
            // Marked when queued and not when taken out, so no pixel enters the queue twice.
            coloured[index] = true;
            frontier.push(index);
        }
    }
}

void Bitmap::PasteExtruded(const Bitmap& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height_ + margin; ++y) {
        for (int x = -margin; x < source.width_ + margin; ++x) {
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        }
    }
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    // Both writers rely on a `Pixel` being just its channels, one byte each, in the order red,
    // green, blue, alpha.
    constexpr int kChannels = sizeof(Pixel);
    if (!stbi_write_png(file.c_str(), width_, height_, kChannels, pixels_.data(), width_ * kChannels)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Bitmap::WritePam(const std::filesystem::path& file) const {
    // Binary mode keeps the pixel bytes from being altered as line ends.
    std::ofstream out(file, std::ios::binary);
    out << fmt::format("P7\nWIDTH {}\nHEIGHT {}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width_, height_);
    out.write(reinterpret_cast<const char*>(pixels_.data()), std::ssize(pixels_) * sizeof(Pixel));
    // Flushing brings out errors that buffering would hide until the file is closed.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace frellow::bake
