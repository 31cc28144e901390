// Writes the program's icon into a hicolor tree for every size desktops ask for:
//   brimlo_symbole ZIEL  ->  ZIEL/NxN/apps/de.brimlo.Brimlo.png
//
// The icon is 32 x 32 pixel art in 16 colours, so no size may blend pixels. Each size is the
// 32 px icon or a 16 px version of it, enlarged by a whole factor with nearest neighbour and,
// where the size is no whole multiple, centred on a transparent canvas:
//    16: the 16 px version          22, 24: the 16 px version, centred (3 and 4 px margin)
//    32: the icon itself            48: the 16 px version x 3
//    64, 128, 256: the icon x 2, 4, 8
// The 16 px version takes for each 2 x 2 block the colour that is not the icon's field colour
// when the block has one, so that the one-pixel lines of the fish survive the halving; it
// contains only colours of the icon. At 48 px the 16 px version tripled fills the size; the
// icon itself would need 1.5 x, which no pixel-exact scaling gives.
#include "Bilder.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

QImage Vergroessert(const QImage& Bild, int Faktor)
{
    QImage Gross(Bild.width() * Faktor, Bild.height() * Faktor, QImage::Format_ARGB32);
    for (int y = 0; y < Gross.height(); ++y)
        for (int x = 0; x < Gross.width(); ++x)
            Gross.setPixel(x, y, Bild.pixel(x / Faktor, y / Faktor));
    return Gross;
}

QImage Halbiert(const QImage& Bild)
{
    const QRgb Feld = Bild.pixel(0, 0);
    QImage Klein(Bild.width() / 2, Bild.height() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < Klein.height(); ++y)
        for (int x = 0; x < Klein.width(); ++x) {
            QRgb Farbe = Feld;
            for (int i = 0; i < 4 && Farbe == Feld; ++i)
                Farbe = Bild.pixel(2 * x + i % 2, 2 * y + i / 2);
            Klein.setPixel(x, y, Farbe);
        }
    return Klein;
}

QImage Zentriert(const QImage& Bild, int Seite)
{
    QImage Leinwand(Seite, Seite, QImage::Format_ARGB32);
    Leinwand.fill(Qt::transparent);
    const int Rand = (Seite - Bild.width()) / 2;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            Leinwand.setPixel(Rand + x, Rand + y, Bild.pixel(x, y));
    return Leinwand;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Aufruf: brimlo_symbole ZIELORDNER\n", stderr);
        return 2;
    }
    const QImage Symbol = Bilder::Symbol().convertToFormat(QImage::Format_ARGB32);
    const QImage Klein = Halbiert(Symbol);
    const struct {
        int Seite;
        QImage Bild;
    } Groessen[] = {
        { 16, Klein },
        { 22, Zentriert(Klein, 22) },
        { 24, Zentriert(Klein, 24) },
        { 32, Symbol },
        { 48, Vergroessert(Klein, 3) },
        { 64, Vergroessert(Symbol, 2) },
        { 128, Vergroessert(Symbol, 4) },
        { 256, Vergroessert(Symbol, 8) },
    };
    const QString Ziel = QString::fromLocal8Bit(argv[1]);
    for (const auto& Groesse : Groessen) {
        const QString Ordner = QStringLiteral("%1/%2x%2/apps").arg(Ziel).arg(Groesse.Seite);
        const QString Datei = Ordner + QStringLiteral("/de.brimlo.Brimlo.png");
        if (!QDir().mkpath(Ordner) || !Groesse.Bild.save(Datei, "PNG")) {
            std::fprintf(stderr, "brimlo_symbole: kann %s nicht schreiben\n", qPrintable(Datei));
            return 1;
        }
    }
    return 0;
}
