/*
 * Draws the window icon pixel by pixel into a palette image, and the lamps with an antialiasing
 * painter in a 24 x 24 coordinate system that is scaled to the wanted size. The icon functions
 * render each lamp twice, for pixel ratios 1 and 2, and store the lit picture as the normal state
 * and the unlit one as the disabled state. A button therefore shows its lamp as lit or out simply
 * by being enabled or disabled.
 */
#include "Bilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace Bilder {
namespace {

    // Indices into the standard 16-colour palette.
    constexpr int Rot = 9;
    constexpr int Gruen = 10;
    constexpr int Blau = 12;

    // The order matters, since Rot, Gruen and Blau are positions in this list: 9 is pure red, 10
    // pure green and 12 pure blue.
    QList<QRgb> Palette16()
    {
        return { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 128, 0), qRgb(128, 128, 0),
            qRgb(0, 0, 128), qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 0),
            qRgb(0, 0, 255), qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255) };
    }

    // The monogram, rows 3 to 15: two capitals, each followed by a 3 x 3 full stop.
    constexpr std::array<const char*, 13> Monogramm {
        "BBBBBBB..........RRRRRRR.......",
        "BBBBBBBB.........RRRRRRRR......",
        "BB....BB.........RR....RR......",
        "BB....BB.........RR....RR......",
        "BB....BB.........RR....RR......",
        "BBBBBBB..........RRRRRRRR......",
        "BBBBBBBB.........RRRRRRR.......",
        "BB.....BB........RR..RR........",
        "BB.....BB........RR...RR.......",
        "BB.....BB........RR...RR.......",
        "BB.....BB...SSS..RR....RR...SSS",
        "BBBBBBBBB...SSS..RR....RR...SSS",
        "BBBBBBBB....SSS..RR.....RR..SSS",
    };

    // Farbe is a palette index, not a colour value. Points outside the image are dropped, so
    // curves may run over the edge.
    void Punkt(QImage& Bild, int x, int y, int Farbe)
    {
        if (x >= 0 && x < Bild.width() && y >= 0 && y < Bild.height())
            Bild.setPixel(x, y, Farbe);
    }

    // A quadratic curve, sampled densely enough to leave no gap.
    void Bogen(QImage& Bild, QPointF a, QPointF s, QPointF b, int Farbe)
    {
        // Both ends are included, so the curve starts exactly at a and ends exactly at b; s only
        // pulls it and is not itself on the curve.
        for (int i = 0; i <= 400; ++i) {
            const double t = i / 400.0;
            const double u = 1 - t;
            const double x = u * u * a.x() + 2 * u * t * s.x() + t * t * b.x();
            const double y = u * u * a.y() + 2 * u * t * s.y() + t * t * b.y();
            Punkt(Bild, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), Farbe);
        }
    }

    // The pixel ratio changes only the logical size: 48 pixels at ratio 2 count as 24.
    QPixmap AlsPixmap(const QImage& Bild, qreal Pixelverhaeltnis)
    {
        QPixmap Pixmap = QPixmap::fromImage(Bild);
        Pixmap.setDevicePixelRatio(Pixelverhaeltnis);
        return Pixmap;
    }

    // A bulb's outline: the globe and the neck below it, its corners clockwise from the top left.
    QPainterPath Kolben(const QRectF& Kugel, const std::array<QPointF, 4>& Hals)
    {
        QPainterPath Glas;
        Glas.addEllipse(Kugel);
        QPainterPath Umriss;
        Umriss.moveTo(Hals[0]);
        for (std::size_t i = 1; i < Hals.size(); ++i)
            Umriss.lineTo(Hals[i]);
        Umriss.closeSubpath();
        // Uniting the two shapes leaves one contour, so the pen draws no line where the neck
        // enters the globe.
        return Glas.united(Umriss);
    }

    // The high-contrast look's glyph: lit, a solid yellow bulb with a white rim and a solid
    // white base; out, only the outline, light grey, the inside left empty.
    QImage KontrastBild(qreal Massstab, bool An)
    {
        // At least one pixel, because a painter cannot work on an empty image.
        const int Seite = std::max(1, qRound(24 * Massstab));
        QImage Bild(Seite, Seite, QImage::Format_ARGB32_Premultiplied);
        Bild.fill(Qt::transparent);
        QPainter Maler(&Bild);
        Maler.setRenderHint(QPainter::Antialiasing);
        // From here on coordinates are those of the 24 x 24 glyph, and pen widths scale with them.
        Maler.scale(Massstab, Massstab);
        const QPainterPath Glas = Kolben(
            QRectF(3.5, 1, 17, 13), { { { 6.8, 10.5 }, { 17.2, 10.5 }, { 16, 16 }, { 8, 16 } } });
        QPainterPath Sockel;
        Sockel.addRoundedRect(QRectF(8, 16.8, 8, 4.2), 1, 1);
        Sockel.addRoundedRect(QRectF(9.8, 21, 4.4, 2.2), 1, 1);
        if (An) {
            Maler.setPen(QPen(Qt::white, 1.6));
            Maler.setBrush(QColor(255, 230, 0));
            Maler.drawPath(Glas);
            Maler.setPen(Qt::NoPen);
            Maler.setBrush(Qt::white);
            Maler.drawPath(Sockel);
        } else {
            const QPen Linie(QColor(200, 200, 200), 1.6);
            Maler.setPen(Linie);
            Maler.setBrush(Qt::NoBrush);
            Maler.drawPath(Glas);
            Maler.drawPath(Sockel);
        }
        // The painter has to let go of the image before it is converted.
        Maler.end();
        return Bild.convertToFormat(QImage::Format_ARGB32);
    }

}

QImage Symbol()
{
    QImage Bild(32, 32, QImage::Format_Indexed8);
    Bild.setColorTable(Palette16());
    Bild.fill(Gruen);
    // The letters B, R and S are all drawn in the same blue; only the dot leaves the background.
    // Each row has 31 characters, which the shift by one puts in columns 1 to 31, and the 13 rows
    // land in rows 3 to 15.
    for (int Zeile = 0; Zeile < static_cast<int>(Monogramm.size()); ++Zeile)
        for (int x = 0; Monogramm[Zeile][x] != '\0'; ++x)
            if (Monogramm[Zeile][x] != '.')
                Punkt(Bild, x + 1, Zeile + 3, Blau);
    // A fish of two arcs that cross at the left into the tail and meet at the pointed head,
    // rows 18 to 30 with their crests, 30 pixels long.
    Bogen(Bild, { 1, 30 }, { 14, 9 }, { 30, 24 }, Rot);
    // The same ends as the head of the first arc, mirrored about row 24. Halfway along, a curve is
    // at (a + 2s + b) / 4, which gives (14.75, 18) for the first arc and (14.75, 30) for this one.
    Bogen(Bild, { 1, 18 }, { 14, 39 }, { 30, 24 }, Rot);
    return Bild;
}

QImage Lampe(qreal Pixelverhaeltnis)
{
    // Rounded to whole pixels: a ratio of 1.5 gives a side of 36.
    const int Seite = static_cast<int>(std::lround(24 * Pixelverhaeltnis));
    QImage Bild(Seite, Seite, QImage::Format_ARGB32_Premultiplied);
    Bild.fill(Qt::transparent);
    QPainter Maler(&Bild);
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.scale(Pixelverhaeltnis, Pixelverhaeltnis);

    // Screw base in the bottom 8 rows: silver, white on the left to dark grey on the right.
    QLinearGradient Silber(7, 0, 17, 0);
    // The gradient runs from x = 7 to x = 17, exactly the width of the upper part of the base.
    Silber.setColorAt(0.0, QColor(255, 255, 255));
    Silber.setColorAt(0.45, QColor(200, 200, 204));
    Silber.setColorAt(1.0, QColor(72, 72, 76));
    Maler.setPen(Qt::NoPen);
    Maler.setBrush(Silber);
    Maler.drawRoundedRect(QRectF(7, 16, 10, 5.5), 1.2, 1.2);
    Maler.drawRoundedRect(QRectF(9, 21, 6, 3), 1.5, 1.5);
    Maler.setPen(QPen(QColor(90, 90, 96, 200), 0.8));
    for (const double y : { 17.8, 19.6 })
        Maler.drawLine(QPointF(7.4, y), QPointF(16.6, y + 0.6));

    // Glass globe in the top 16 rows, about 18 pixels wide.
    const QPainterPath Glas = Kolben(QRectF(3, 0.5, 18, 13.5),
        { { { 6.2, 10.5 }, { 17.8, 10.5 }, { 16.5, 16.2 }, { 7.5, 16.2 } } });
    // The focal point lies up and left of the centre, so the brightest spot sits under the
    // highlight drawn below.
    QRadialGradient Licht(QPointF(11, 7), 10.5, QPointF(9, 5));
    Licht.setColorAt(0.0, QColor(255, 246, 150));
    Licht.setColorAt(0.3, QColor(241, 221, 43));
    Licht.setColorAt(0.75, QColor(241, 221, 43));
    Licht.setColorAt(1.0, QColor(236, 150, 24));
    Maler.setPen(QPen(QColor(214, 124, 18), 0.9));
    Maler.setBrush(Licht);
    // Painted after the base, so that the neck, which reaches down to 16.2, covers the base's
    // upper edge at 16.
    Maler.drawPath(Glas);

    // Highlight on the upper left of the globe.
    Maler.setPen(Qt::NoPen);
    Maler.setBrush(QColor(255, 255, 255, 230));
    Maler.drawEllipse(QRectF(6, 2.6, 4.2, 3.2));
    Maler.end();

    Bild = Bild.convertToFormat(QImage::Format_ARGB32);
    // Set only after painting: a painter applies the image's pixel ratio by itself, which would
    // add to the scaling above.
    Bild.setDevicePixelRatio(Pixelverhaeltnis);
    return Bild;
}

QImage Ausgegraut(const QImage& Bild)
{
    // This format stores each pixel as one QRgb with colours not multiplied by alpha, which the
    // loop below relies on. The caller's image stays as it is.
    QImage Grau = Bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < Grau.height(); ++y) {
        auto* Zeile = reinterpret_cast<QRgb*>(Grau.scanLine(y));
        for (int x = 0; x < Grau.width(); ++x) {
            const QRgb p = Zeile[x];
            // Whole-number division: the globe's yellow (241, 221, 43) becomes 505 / 3 = 168.
            // Alpha is kept, so the smooth edges survive.
            const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
            Zeile[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return Grau;
}

QIcon LampenSymbol(qreal Massstab)
{
    QIcon Symbol;
    for (const qreal Verhaeltnis : { 1.0, 2.0 }) {
        // Lampe marks its image with the product of both factors, and AlsPixmap then replaces that
        // by the screen's ratio alone. With Massstab 1.5 and ratio 2 the image has 72 pixels and
        // counts as 36 logical ones.
        const QImage Bild = Lampe(Massstab * Verhaeltnis);
        Symbol.addPixmap(AlsPixmap(Bild, Verhaeltnis), QIcon::Normal);
        Symbol.addPixmap(AlsPixmap(Ausgegraut(Bild), Verhaeltnis), QIcon::Disabled);
    }
    return Symbol;
}

QIcon KontrastSymbol(qreal Massstab)
{
    QIcon Symbol;
    for (const qreal Verhaeltnis : { 1.0, 2.0 }) {
        const QPixmap An = AlsPixmap(KontrastBild(Massstab * Verhaeltnis, true), Verhaeltnis);
        Symbol.addPixmap(An, QIcon::Normal);
        // Given explicitly so that the hover state shows the same picture, just as the disabled
        // state gets its own outline instead of a greyed copy made by the toolkit.
        Symbol.addPixmap(An, QIcon::Active);
        Symbol.addPixmap(
            AlsPixmap(KontrastBild(Massstab * Verhaeltnis, false), Verhaeltnis), QIcon::Disabled);
    }
    return Symbol;
}

}
