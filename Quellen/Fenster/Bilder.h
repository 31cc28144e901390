// The program's pictures, drawn in code: the window icon and the lamp glyph, in the ordinary
// and in the high-contrast look.
#pragma once

#include <QIcon>
#include <QImage>

namespace Bilder {

// 32 x 32, the standard 16-colour palette, no transparent pixel.
QImage Symbol();

// The lamp glyph, 24 x 24 logical pixels at the given device pixel ratio, 32 bits with alpha.
QImage Lampe(qreal Pixelverhaeltnis = 1.0);

// The greyed look of an out lamp: red, green and blue become (red + green + blue) / 3.
QImage Ausgegraut(const QImage& Bild);

// Full colour when enabled, Ausgegraut when disabled, at device pixel ratios 1 and 2; drawn
// afresh at Massstab times the glyph's size, for an icon of that size.
QIcon LampenSymbol(qreal Massstab = 1.0);

// The lamp of the high-contrast look: filled when lit, an outline when out, at device pixel
// ratios 1 and 2, drawn at Massstab times 24 pixels.
QIcon KontrastSymbol(qreal Massstab);

}
