// The camera's colour filter as a matrix, and the rule that says where it is applied: in the shader to each pixel, or
// ahead, to a picture's copy or to a tint, wherever that gives the pixels that filtering each one does. Filtering
// ahead lets a layer be drawn with the plain shader, which costs a fragment far less.
#pragma once

#include <algorithm>
#include "engine/render/batcher.h"

#include "engine/render/bitmap.h"

namespace Engine {

struct ColorFilter;

// Turns colours about the grey axis.
ColorMatrix HueTurn(float degrees);
ColorMatrix MatrixOf(const ColorFilter& filter);

// Levels of 255 lost where a colour filtered ahead went past full, drawn in white and drawn fainter.
struct ClipLoss {
    float InWhite = 0, Fainter = 0;
};

// Filters a picture's premultiplied colours where they lie, and finds what cutting them off at full loses.
ClipLoss FilterPixels(Bitmap& picture, const ColorMatrix& filter);

// The most, in levels of 255, by which a texel's colour drawn in `tint` at full and filtered goes past its alpha, so
// that it adds more light than it covers; 0 if none does. Drawn fainter, each comes to that much times the alpha, and
// then the opaque texels go past theirs too.
struct OverCovers {
    float Faded = 0, Opaque = 0;

    float At(float alpha) const { return alpha * (alpha < 1 ? std::max(Faded, Opaque) : Faded); }
};
OverCovers OverCover(const Bitmap& picture, const ColorMatrix& filter, Vec3 tint);
// The most that OverCover can give for any picture, without looking at one.
OverCovers MostOverCover(const ColorMatrix& filter, Vec3 tint);

enum class Filtering { InShader, InPicture, InTint };

// What the rule needs to know of the tints that one shape is drawn with, each noted as drawn: premultiplied and
// faded.
struct Tints {
    bool AreGrey = true, AreFull = true, StayInRange = true;
    // Each channel's most, premultiplied.
    glm::vec4 Brightest{0};
    // As OverCover says it, of a white shape in these tints.
    float OverCover = 0;

    void Note(glm::vec4 premultiplied, const ColorMatrix& filter);
};

// A shape that is white wherever it shows, such as a glyph or a rim's silhouette, is filtered in its tint while the
// filtered tint stays in range: otherwise it would be cut off at full before its edges are faded rather than after.
Filtering FilteringOfWhite(const Tints& tints);

// A coloured picture drawn in grey may be filtered ahead, unless that loses too much where its colours went past full.
bool MayFilterAhead(const Tints& tints);
bool LooksTheSameAhead(const Tints& tints, const ClipLoss& loss);

// Where a shape adds more light than it covers, by more than a few levels, the screen's cutting it off at full shows
// under a shade laid over it later: it is then drawn after the rest, with the shade laid into it.
bool IsOverBright(float overCover);

// The filter that the game draws with while the player has chosen no colour, as the game gives it. The few levels
// that IsOverBright lets pass are as many as that filter takes white past full, in whole levels; until the game gives
// one, none.
void SetOrdinaryFilter(const ColorFilter& filter);

}  // namespace Engine
