/*
 * Finds or makes the picture of a glyph. Find rounds the key's phase and looks it up; on a miss,
 * Make rasterizes the glyph at several samples to the pixel, averages them into a bitmap and
 * pastes that where Reserve finds room. Reserve fills the newest page in rows from the top, and
 * StartPage drops the oldest page when the limit is reached.
 */
#include "engine/text/glyph_atlas.h"

#include <cmath>

namespace frellow {
namespace {

// Small pages, so that the room kept for glyphs and given back follows what the screens show.
constexpr int kPageSide = 512;
constexpr std::size_t kMostPages = 4;

/// Small glyphs are drawn larger and averaged down, which lets them have any size and stand between pixels.
int SamplesPerPixel(int sizeInSteps) {
    // A size of 100 steps is 25 pixels and gets 4 samples, so it is rasterized at 100; 144 steps
    // are 36 pixels and get 2.
    const int pixels = sizeInSteps / GlyphAtlas::kStepsPerPixel;
    return pixels < 36 ? 4 : pixels < 96 ? 2 : 1;
}

/// The pixels that the samples touch, and a clear one all round for the texture filter to blend with.
Rect PixelBounds(const Coverage& samples, int samplesPerPixel) {
    const Vec2 min = Vec2(samples.corner) / static_cast<float>(samplesPerPixel);
    const Vec2 max = Vec2(samples.corner + samples.size) / static_cast<float>(samplesPerPixel);
    return {{std::floor(min.x) - 1, std::floor(min.y) - 1}, {std::ceil(max.x) + 1, std::ceil(max.y) + 1}};
}

/// White, with the coverage as its alpha.
Bitmap Average(const Coverage& samples, int samplesPerPixel, const Rect& bounds) {
    const glm::ivec2 size = bounds.Size();
    // The clear margin keeps the start positive, so the divisions below round down. With 4
    // samples, a corner at -3 gives bounds from -2, a start of 5 and a first column of 5 / 4 = 1.
    const glm::ivec2 start = samples.corner - glm::ivec2(bounds.min) * samplesPerPixel;
    std::vector<int> sums(size.x * size.y);
    auto sample = samples.values.begin();
    for (int y = start.y; y < start.y + samples.size.y; ++y) {
        int* row = &sums[y / samplesPerPixel * size.x];
        for (int x = start.x; x < start.x + samples.size.x; ++x) row[x / samplesPerPixel] += *sample++;
    }

    Bitmap bitmap{size, std::vector<std::uint8_t>(sums.size() * Bitmap::kChannels, 255)};
    for (std::size_t i = 0; i < sums.size(); ++i) {
        bitmap.pixels[i * Bitmap::kChannels + 3] = sums[i] / (samplesPerPixel * samplesPerPixel);
    }
    return bitmap;
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<Font*>()(key.font);
    for (const int part : {static_cast<int>(key.code), key.size, key.outline, key.phase}) hash = hash * 8191 + part;
    return hash;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Key key) {
    // Done before the lookup so that phases which would look alike share an entry: with 2 samples
    // a phase of 3 becomes 2, and with 1 sample phases 0 to 3 all become 0.
    key.phase -= key.phase % (kStepsPerPixel / SamplesPerPixel(key.size));
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    // Make runs before the insertion and may erase the glyphs of the oldest page, which is why
    // references from earlier calls do not last.
    return glyphs_.emplace(key, Make(key)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Make(const Key& key) {
    const int samplesPerPixel = SamplesPerPixel(key.size);
    // Rounds to the nearest sample: 3 steps at 2 samples per pixel are 1.5 samples and give (6 +
    // 2) / 4 = 2.
    const auto toSamples = [&](int steps) { return (steps * samplesPerPixel + kStepsPerPixel / 2) / kStepsPerPixel; };
    Coverage samples = key.font->Rasterize(key.code, toSamples(key.size), toSamples(key.outline));
    samples.corner.x += toSamples(key.phase);

    const Rect bounds = PixelBounds(samples, samplesPerPixel);
    if (samples.values.empty() || std::max(bounds.Size().x, bounds.Size().y) > kPageSide) return {};

    const Bitmap bitmap = Average(samples, samplesPerPixel, bounds);
    // Must come before pages_.back() is read, since it may start a new page.
    const glm::ivec2 place = Reserve(bitmap.size);
    pages_.back()->Paste(bitmap, place);
    return {.page = pages_.back(),
            .uv{Vec2(place) / Vec2(kPageSide), Vec2(place + bitmap.size) / Vec2(kPageSide)},
            .rect{{bounds.min.x, -bounds.max.y}, {bounds.max.x, -bounds.min.y}}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // A row is as tall as its tallest glyph, and the next begins below it. Make lets through
    // nothing larger than a page, so a fresh page has room.
    if (cursor_.x + size.x > kPageSide) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (pages_.empty() || cursor_.y + size.y > kPageSide) StartPage();

    const glm::ivec2 place = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return place;
}

void GlyphAtlas::StartPage() {
    if (pages_.size() == kMostPages) {
        const Texture* oldest = pages_.front().get();
        std::erase_if(glyphs_, [oldest](const auto& entry) { return entry.second.page.get() == oldest; });
        pages_.pop_front();
    }
    pages_.push_back(Texture::FromBitmap(Bitmap::Clear({kPageSide, kPageSide})));
    cursor_ = {};
    shelfHeight_ = 0;
}

}  // namespace frellow
