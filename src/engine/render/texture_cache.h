// Keeps the sprites and glyphs that are being drawn in one shared texture, at about the size they have on screen. That
// makes a frame a handful of draw calls, keeps small sprites smooth, and leaves most of the art on disk. When the
// texture is full it is emptied and fills again from pictures kept ready in memory, as many as it holds. Very large
// pictures get their own texture for as long as they show.
#pragma once

#include <stb/stb_rect_pack.h>

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/batcher.h"
#include "engine/render/coverage.h"
#include "engine/render/filtering.h"
#include "engine/render/font.h"
#include "engine/render/kept_pictures.h"

namespace Engine {

struct TextureRegion {
    TextureId Texture = 0;

    // The texture coordinates of the picture's bottom left and top right.
    Vec2 LowUv, HighUv;
    Vec2 Pixels;

    // For a glyph: from the pen to the bottom left, in pixels.
    Vec2 Offset;

    // In shares of the picture: where it is wholly opaque, and the bands where it is wholly clear.
    Bounds Opaque{{1, 1}, {0, 0}};
    std::span<const ClearBand> Clear;

    // Filtered ahead: how many levels darker, at most, its colours come out than filtering each pixel makes them.
    ClipLoss Loss;

    Vec2 UvAt(Vec2 share) const { return LowUv + (HighUv - LowUv) * share; }
};

// Its textures belong to the current GL context, and those that a frame uses last until it ends: once the shared
// texture is full, what else the frame needs goes elsewhere, and the shared one is emptied after it.
class TextureCache {
public:
    TextureCache();

    // `pixelsPerTexel` says how much the baked picture is enlarged. A silhouette is white wherever the sprite is.
    // A `filter` other than 0, from FilterNumber, is applied to the copy.
    TextureRegion OfSprite(const SpriteData& sprite, float pixelsPerTexel, bool isSilhouette, int filter = 0);
    // In a texture of its own, where nothing lies beside it to bleed in at its edges; a repeated one, whose sides must
    // then be powers of two for the driver to repeat it, wraps around.
    TextureRegion OfSpriteAlone(const SpriteData& sprite, float pixelsPerTexel, bool isRepeated = false);
    TextureRegion OfGlyph(const Glyph& glyph, float pixelSize);
    // As the free function says it, of the sprite at that scale in the premultiplied `tint`: measured on the picture
    // kept in memory, once for each filter and tint, unless the bound that takes no picture puts nothing off. While
    // the filter is new (its number from FilterNumber 0), as when a hue is being dragged, a picture already measured in
    // that tint takes its latest measure, whatever the filter was, and nothing is read or measured again.
    float OverCover(const SpriteData& sprite, float pixelsPerTexel, const ColorMatrix& filter, int filterNumber,
                    glm::vec4 tint);
    TextureRegion PlainWhite();

    // The number by which OfSprite knows a colour filter, once it has been drawn with for some frames in a row; 0 while
    // it is new, as when a hue is being dragged, for filtering copies then would cost more than filtering each pixel.
    int FilterNumber(const ColorMatrix& filter);

    void EndFrame();

    // Of the last frame.
    const PictureCounts& Counts() const { return _shownCounts; }

private:
    using Key = std::uint64_t;

    struct KnownFilter {
        ColorMatrix Matrix;
        int Number = 0;
        // Of the frames in a row that it was drawn with.
        int FirstFrame = 0, LastFrame = 0;
    };

    struct Entry {
        TextureRegion Region;
        int UsedInFrame = 0;
        std::vector<ClearBand> Clear;
        // The number of the filter applied to the copy, or 0.
        int Filter = 0;
    };

    const TextureRegion* Find(Key key);
    Bitmap Read(const SpriteData& sprite, int halvings);
    TextureRegion Store(Key key, const Bitmap& picture, Vec2 offset = {}, Coverage coverage = {}, ClipLoss loss = {},
                        int filter = 0);
    TextureRegion StoreAndKeep(Key key, KeptPicture made);
    TextureRegion StoreKept(Key key, const KeptPicture& kept);
    const KnownFilter& FilterWithNumber(int number) const;
    std::optional<TextureRegion> Share(const Bitmap& picture);
    void EmptySharedTexture();

    // A texture that pictures are packed into.
    struct Sheet {
        TextureId Texture;
        int Side;
        stbrp_context Packer;
        std::vector<stbrp_node> Nodes;
        // Pixels packed so far.
        double Used = 0;

        explicit Sheet(int side);
        void Empty();
        std::optional<TextureRegion> Place(const Bitmap& padded);
    };

    Sheet _shared;
    // For the rest of a frame that fills the shared one, and then whatever fits on neither.
    std::optional<Sheet> _spill;
    std::vector<TextureId> _overflow;
    std::unordered_map<Key, Entry> _entries;
    // Of each picture, for the last few filters and tints that it was measured in, the latest last.
    struct OverCoverOf {
        ColorMatrix Filter;
        Vec3 Tint;
        OverCovers Levels;
    };
    std::unordered_map<Key, std::vector<OverCoverOf>> _overCovers;
    // Those that go into the shared texture, ready to go in again once it has been emptied.
    KeptPictures _kept;
    std::vector<KnownFilter> _filters;
    int _lastFilterNumber = 0;
    int _frame = 0;
    // Of the frame being drawn and of the one drawn last.
    PictureCounts _counts, _shownCounts;
};

}  // namespace Engine
