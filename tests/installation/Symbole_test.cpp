// The icons the build writes for the hicolor theme, read back from their PNG files: every size
// is the program's icon without one blended pixel.
#include "Bilder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <set>

namespace {

QImage Gelesen(int Seite)
{
    const QString Datei
        = QStringLiteral(BRIMLO_SYMBOLORDNER "/%1x%1/apps/de.brimlo.Brimlo.png").arg(Seite);
    QImage Bild(Datei);
    EXPECT_FALSE(Bild.isNull()) << qPrintable(Datei);
    return Bild.convertToFormat(QImage::Format_ARGB32);
}

QImage Symbol() { return Bilder::Symbol().convertToFormat(QImage::Format_ARGB32); }

// Bild enlarged by Faktor, each pixel a Faktor x Faktor square, at (Rand, Rand) in Gross.
void ErwarteVergroessert(const QImage& Gross, const QImage& Bild, int Faktor, int Rand = 0)
{
    for (int y = 0; y < Gross.height(); ++y)
        for (int x = 0; x < Gross.width(); ++x) {
            const int bx = (x - Rand) / Faktor, by = (y - Rand) / Faktor;
            const bool Innen = x >= Rand && y >= Rand && bx < Bild.width() && by < Bild.height();
            const QRgb Erwartet = Innen ? Bild.pixel(bx, by) : qRgba(0, 0, 0, 0);
            ASSERT_EQ(Gross.pixel(x, y), Erwartet) << "bei " << x << ", " << y;
        }
}

}

TEST(Symbole, JedeGroesseHatIhreKantenlaenge)
{
    for (const int Seite : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        const QImage Bild = Gelesen(Seite);
        EXPECT_EQ(Bild.size(), QSize(Seite, Seite)) << Seite;
    }
}

TEST(Symbole, GrosseSindDasSymbolInGanzenVielfachen)
{
    const struct {
        int Seite, Faktor;
    } Faelle[] = { { 32, 1 }, { 64, 2 }, { 128, 4 }, { 256, 8 } };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Seite);
        ErwarteVergroessert(Gelesen(Fall.Seite), Symbol(), Fall.Faktor);
    }
}

// The 16 px icon is the 32 px one halved without blending: each pixel is a colour of its
// 2 x 2 block, the field's colour only where the whole block is field.
TEST(Symbole, KleinesIstDasHalbierteSymbolOhneMischfarben)
{
    const QImage Gross = Symbol();
    const QImage Klein = Gelesen(16);
    const QRgb Feld = Gross.pixel(0, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::set<QRgb> Block;
            for (int i = 0; i < 4; ++i)
                Block.insert(Gross.pixel(2 * x + i % 2, 2 * y + i / 2));
            const QRgb Farbe = Klein.pixel(x, y);
            EXPECT_TRUE(Block.count(Farbe)) << x << ", " << y;
            if (Block.size() > 1) {
                EXPECT_NE(Farbe, Feld) << "Strich verloren bei " << x << ", " << y;
            }
        }
}

TEST(Symbole, ZwischengroessenSindDasKleineGanzzahligUndMittig)
{
    const QImage Klein = Gelesen(16);
    const struct {
        int Seite, Faktor, Rand;
    } Faelle[] = { { 22, 1, 3 }, { 24, 1, 4 }, { 48, 3, 0 } };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Seite);
        ErwarteVergroessert(Gelesen(Fall.Seite), Klein, Fall.Faktor, Fall.Rand);
    }
}
