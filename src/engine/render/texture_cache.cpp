#include "engine/render/texture_cache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// A frame that fills the shared texture puts what else it needs into a smaller one. Between frames, the shared one is
// emptied once this share of it is taken, so that a frame seldom fills it.
constexpr int SharedSide = 2048, SpillSide = 1024;
constexpr double FullestShare = 0.75;
constexpr int LargestSharedArea = 640 * 640, LargestSharedSide = SharedSide - 2;
constexpr int FramesKeptUnused = 120;
// The pictures kept ready in memory take at most as many bytes as the shared texture, which holds each of them with a
// repeated edge: what it holds is still kept when it is emptied.
constexpr std::size_t KeptBytes = std::size_t(SharedSide) * SharedSide * Bitmap::Channels;

// A sprite is halved, up to this often, while it would be shown at less than this share of its size.
constexpr int MostHalvings = 3;
constexpr float SmallestSmoothScale = 0.55f;

// Glyph sizes are told apart to this fraction of a pixel.
constexpr float SizeStepsPerPixel = 4;

// A key holds, from the top, what kind of picture it is, its size and what it shows. A sprite's size is its halvings,
// and above them the number of its filter; a glyph's is in steps of a pixel.
constexpr int KindBits = 8, SizeBits = 24, SubjectBits = 32;
constexpr int HalvingBits = 2, FilterBits = 22;
constexpr int MostFilterNumbers = (1 << FilterBits) - 1;
static_assert(KindBits + SizeBits + SubjectBits == 64 && HalvingBits + FilterBits == SizeBits &&
              (1 << HalvingBits) > MostHalvings);

// A colour filter drawn with for this many frames in a row has settled: it is applied to copies of the pictures, and
// how far past what they cover it takes them is measured.
constexpr int FramesToSettle = 10;

enum class Kind : std::uint64_t {
    White,
    Sprite,
    Silhouette,
    Glyph,
    BoldGlyph,
    Outline,
    BoldOutline,
    AloneSprite,
    RepeatedSprite
};

std::uint64_t KeyOf(Kind kind, std::uint32_t subject = 0, std::uint64_t size = 0) {
    if (size >> SizeBits != 0) throw std::logic_error("a picture's size does not fit in its key");
    return static_cast<std::uint64_t>(kind) << (SizeBits + SubjectBits) | size << SubjectBits | subject;
}

std::uint64_t KeyOf(const SpriteData& sprite, bool isSilhouette, int halvings, int filter) {
    return KeyOf(isSilhouette ? Kind::Silhouette : Kind::Sprite, sprite.Id,
                 std::uint64_t(filter) << HalvingBits | std::uint64_t(halvings));
}

Kind KindOf(const Glyph& glyph) {
    if (glyph.IsOutline) return glyph.IsBold ? Kind::BoldOutline : Kind::Outline;
    return glyph.IsBold ? Kind::BoldGlyph : Kind::Glyph;
}

TextureId MakeTexture(int width, int height, const std::uint8_t* pixels, bool isRepeated = false) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = isRepeated ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void Whiten(Bitmap& picture) {
    for (auto pixel = picture.Pixels.begin(); pixel != picture.Pixels.end(); pixel += Bitmap::Channels)
        pixel[0] = pixel[1] = pixel[2] = pixel[3];
}

int HalvingsFor(float pixelsPerTexel) {
    int halvings = 0;
    for (; halvings < MostHalvings && pixelsPerTexel < SmallestSmoothScale; ++halvings) pixelsPerTexel *= 2;
    return halvings;
}

bool IsLarge(const Bitmap& picture) {
    return picture.Width * picture.Height > LargestSharedArea ||
           std::max(picture.Width, picture.Height) > LargestSharedSide;
}

}  // namespace

TextureCache::TextureCache() : _shared(SharedSide), _kept(KeptBytes) {}

TextureRegion TextureCache::OfSprite(const SpriteData& sprite, float pixelsPerTexel, bool isSilhouette, int filter) {
    const int halvings = HalvingsFor(pixelsPerTexel);
    const Key key = KeyOf(sprite, isSilhouette, halvings, filter);
    if (const TextureRegion* known = Find(key)) return *known;
    if (const KeptPicture* kept = _kept.Find(key)) return StoreKept(key, *kept);

    Bitmap picture = Read(sprite, halvings);
    if (isSilhouette) Whiten(picture);
    const ClipLoss loss = filter == 0 ? ClipLoss{} : FilterPixels(picture, FilterWithNumber(filter).Matrix);
    Coverage coverage = MeasureCoverage(picture);
    return StoreAndKeep(key, {std::move(picture), {}, std::move(coverage), loss, filter});
}

// Kept until unused for a while, as a very large picture is.
TextureRegion TextureCache::OfSpriteAlone(const SpriteData& sprite, float pixelsPerTexel, bool isRepeated) {
    const int halvings = HalvingsFor(pixelsPerTexel);
    const Key key = KeyOf(isRepeated ? Kind::RepeatedSprite : Kind::AloneSprite, sprite.Id, std::uint64_t(halvings));
    if (const TextureRegion* known = Find(key)) return *known;

    const Bitmap picture = Read(sprite, halvings);
    TextureRegion region{MakeTexture(picture.Width, picture.Height, picture.Pixels.data(), isRepeated), {0, 1}, {1, 0}};
    region.Pixels = Vec2(picture.Width, picture.Height);
    _entries[key] = {region, _frame};
    return region;
}

float TextureCache::OverCover(const SpriteData& sprite, float pixelsPerTexel, const ColorMatrix& filter,
                              int filterNumber, glm::vec4 tint) {
    // Kept for the tint's colour at full, so that a fading tint asks for no new one.
    constexpr std::size_t MostPictures = 4096, MostEach = 4;
    if (tint.a <= 0) return 0;
    const Vec3 full = Vec3(tint) / tint.a;
    const float alpha = tint.a;
    const auto isTint = [&](const OverCoverOf& each) {
        return glm::all(glm::lessThan(glm::abs(each.Tint - full), Vec3(0.5f / 255)));
    };
    const int halvings = HalvingsFor(pixelsPerTexel);
    const Key key = KeyOf(sprite, false, halvings, 0);
    std::vector<OverCoverOf>& known = _overCovers[key];
    for (const OverCoverOf& each : known)
        if (each.Filter == filter && isTint(each)) return each.Levels.At(alpha);

    if (filterNumber == 0) {
        const auto last = std::ranges::find_if(known | std::views::reverse, isTint);
        if (last != known.rend()) return last->Levels.At(alpha);
    }
    // Where even the bound puts nothing off at any alpha, the picture would not either.
    const OverCovers bound = MostOverCover(filter, full);
    OverCovers levels = bound;
    if (IsOverBright(bound.Opaque)) {
        ++_counts.Measured;
        const KeptPicture* kept = _kept.Find(key);
        levels = Engine::OverCover(kept ? kept->Picture : Read(sprite, halvings), filter, full);
    }
    if (known.size() == MostEach) known.erase(known.begin());
    known.push_back({filter, full, levels});
    if (_overCovers.size() > MostPictures) _overCovers.clear();
    return levels.At(alpha);
}

TextureRegion TextureCache::OfGlyph(const Glyph& glyph, float pixelSize) {
    const long steps = std::lround(pixelSize * SizeStepsPerPixel);
    const Key key = KeyOf(KindOf(glyph), glyph.Character, steps);
    if (const TextureRegion* known = Find(key)) return *known;
    if (const KeptPicture* kept = _kept.Find(key)) return StoreKept(key, *kept);

    auto [picture, offset] = Font::Rasterize(glyph, float(steps) / SizeStepsPerPixel);
    ++_counts.GlyphsDrawn;
    return StoreAndKeep(key, {std::move(picture), offset});
}

TextureRegion TextureCache::PlainWhite() {
    const TextureRegion* known = Find(KeyOf(Kind::White));
    return known ? *known : Store(KeyOf(Kind::White), Bitmap(1, 1, 0xFF), {}, {.Opaque{{0, 0}, {1, 1}}});
}

// Looked for from the latest, which a hue being dragged asks for again and again.
int TextureCache::FilterNumber(const ColorMatrix& filter) {
    const auto found = std::ranges::find(_filters | std::views::reverse, filter, &KnownFilter::Matrix);
    KnownFilter* known = found == _filters.rend() ? nullptr : &*found;
    if (!known) {
        _lastFilterNumber = _lastFilterNumber % MostFilterNumbers + 1;
        known = &_filters.emplace_back(KnownFilter{filter, _lastFilterNumber, _frame, _frame});
    }
    if (known->LastFrame < _frame - 1) known->FirstFrame = _frame;
    known->LastFrame = _frame;
    return _frame - known->FirstFrame >= FramesToSettle ? known->Number : 0;
}

const TextureCache::KnownFilter& TextureCache::FilterWithNumber(int number) const {
    const auto known = std::ranges::find(_filters, number, &KnownFilter::Number);
    if (known == _filters.end()) throw std::logic_error("a picture was asked for with an unknown filter");
    return *known;
}

void TextureCache::EndFrame() {
    _counts.IsTextureEmptied = _spill || _shared.Used > FullestShare * SharedSide * SharedSide;
    if (_counts.IsTextureEmptied) EmptySharedTexture();
    _shownCounts = std::exchange(_counts, {});
    if (++_frame % FramesKeptUnused != 0) return;

    // A filter is forgotten with its copies, so that its number can be given again.
    std::vector<int> forgotten;
    std::erase_if(_filters, [&](const KnownFilter& filter) {
        const bool isSpent = _frame - filter.LastFrame > FramesKeptUnused;
        if (isSpent) forgotten.push_back(filter.Number);
        return isSpent;
    });
    std::erase_if(_entries, [&](const auto& keyed) {
        const auto& [region, usedInFrame, clear, filter] = keyed.second;
        const bool isForgotten = filter != 0 && std::ranges::find(forgotten, filter) != forgotten.end();
        const bool isOwn = region.Texture != _shared.Texture;
        const bool isSpent = isForgotten || (isOwn && _frame - usedInFrame > FramesKeptUnused);
        if (isSpent && isOwn) glDeleteTextures(1, &region.Texture);
        return isSpent;
    });
    _kept.Forget([&](const KeptPicture& kept) {
        return kept.Filter != 0 && std::ranges::find(forgotten, kept.Filter) != forgotten.end();
    });
}

Bitmap TextureCache::Read(const SpriteData& sprite, int halvings) {
    ++_counts.Read;
    Bitmap picture = Atlas::ReadPixels(sprite);
    for (int done = 0; done < halvings; ++done) picture = picture.Halved();
    return picture;
}

const TextureRegion* TextureCache::Find(Key key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.UsedInFrame = _frame;
    return &found->second.Region;
}

TextureRegion TextureCache::Store(Key key, const Bitmap& picture, Vec2 offset, Coverage coverage, ClipLoss loss,
                                  int filter) {
    const int width = picture.Width, height = picture.Height;
    const bool isLarge = IsLarge(picture);
    const auto own = [&] { return MakeTexture(width, height, picture.Pixels.data()); };
    const std::optional<TextureRegion> shared = isLarge ? std::nullopt : Share(picture);
    TextureRegion region = shared ? *shared : TextureRegion{own(), {0, 1}, {1, 0}};
    if (!isLarge && !shared) _overflow.push_back(region.Texture);
    region.Pixels = Vec2(width, height);
    region.Offset = offset;
    region.Opaque = coverage.Opaque;
    region.Loss = loss;
    Entry& entry = _entries[key] = {region, _frame, std::move(coverage.Clear), filter};
    entry.Region.Clear = entry.Clear;
    return entry.Region;
}

TextureRegion TextureCache::StoreAndKeep(Key key, KeptPicture made) {
    const TextureRegion region = Store(key, made.Picture, made.Offset, made.Coverage, made.Loss, made.Filter);
    if (!IsLarge(made.Picture)) _kept.Keep(key, std::move(made));
    return region;
}

TextureRegion TextureCache::StoreKept(Key key, const KeptPicture& kept) {
    ++_counts.PutBack;
    return Store(key, kept.Picture, kept.Offset, kept.Coverage, kept.Loss, kept.Filter);
}

// The repeated edge keeps neighbours from bleeding in, and tiles that meet free of seams.
std::optional<TextureRegion> TextureCache::Share(const Bitmap& picture) {
    const Bitmap padded = picture.Extruded();
    if (!_spill) {
        if (std::optional<TextureRegion> placed = _shared.Place(padded)) return placed;
        _spill.emplace(SpillSide);
    }
    return _spill->Place(padded);
}

// What was shared and what did not fit beside it are let go, and found again as the next frames need them.
void TextureCache::EmptySharedTexture() {
    std::erase_if(_entries, [this](const auto& keyed) {
        const TextureId texture = keyed.second.Region.Texture;
        return texture == _shared.Texture || (_spill && texture == _spill->Texture) ||
               std::ranges::find(_overflow, texture) != _overflow.end();
    });
    if (_spill) glDeleteTextures(1, &_spill->Texture);
    _spill.reset();
    glDeleteTextures(GLsizei(_overflow.size()), _overflow.data());
    _overflow.clear();
    _shared.Empty();
}

TextureCache::Sheet::Sheet(int side) : Texture(MakeTexture(side, side, nullptr)), Side(side), Nodes(side) {
    Empty();
}

void TextureCache::Sheet::Empty() {
    stbrp_init_target(&Packer, Side, Side, Nodes.data(), Side);
    Used = 0;
}

std::optional<TextureRegion> TextureCache::Sheet::Place(const Bitmap& padded) {
    stbrp_rect place{.w = padded.Width, .h = padded.Height};
    if (!stbrp_pack_rects(&Packer, &place, 1)) return std::nullopt;
    Used += double(place.w) * place.h;
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, place.w, place.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.Pixels.data());
    // Inside the repeated edge.
    const Vec2 topLeft(place.x + 1, place.y + 1);
    return TextureRegion{Texture, (topLeft + Vec2(0, padded.Height - 2)) / float(Side),
                         (topLeft + Vec2(padded.Width - 2, 0)) / float(Side)};
}

}  // namespace Engine
