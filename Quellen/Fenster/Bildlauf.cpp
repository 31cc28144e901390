/*
 * Scrolls a window whose widgets have fixed places by moving the widgets themselves. Anpassen
 * decides from the window's size which bars are needed and sets their ranges; Verschieben then
 * puts each part at its home position less the bar values, and also runs whenever a bar moves.
 * Massstab recomputes the home positions for a zoom factor and ends in Anpassen. Rad and InSicht
 * only act on the bars, so the parts follow through the same path.
 */
#include "Bildlauf.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

QScrollBar* Leiste(QWidget* Fenster, Qt::Orientation Richtung, const char* Name)
{
    auto* Bar = new QScrollBar(Richtung, Fenster);
    Bar->setObjectName(QLatin1String(Name));
    // The keyboard's way through the window stays the frame's own.
    Bar->setFocusPolicy(Qt::NoFocus);
    Bar->hide();
    return Bar;
}

}

// The parts' current positions become their home positions, so they must already be placed and
// unscrolled. The Grund values keep the unscaled state for Massstab.
TBildlauf::TBildlauf(QWidget* Fenster, QSize Inhalt, int Fuss, const std::vector<QWidget*>& Teile)
    : QObject(Fenster)
    , Fenster(Fenster)
    , Inhalt(Inhalt)
    , Fuss(Fuss)
    , Senkrecht(Leiste(Fenster, Qt::Vertical, "BildlaufSenkrecht"))
    , Waagrecht(Leiste(Fenster, Qt::Horizontal, "BildlaufWaagrecht"))
    , Ecke(new QWidget(Fenster))
{
    for (QWidget* Teil : Teile) {
        // The parameter hides the member of the same name, hence this->.
        this->Teile.emplace_back(Teil, Teil->pos());
        Grundorte.push_back(Teil->pos());
    }
    Grundinhalt = Inhalt;
    Grundfuss = Fuss;
    Ecke->setObjectName(QStringLiteral("BildlaufEcke"));
    Ecke->setAutoFillBackground(true);
    Ecke->hide();
    connect(Senkrecht, &QScrollBar::valueChanged, this, &TBildlauf::Verschieben);
    connect(Waagrecht, &QScrollBar::valueChanged, this, &TBildlauf::Verschieben);
}

QSize TBildlauf::Sichtbar() const
{
    // isVisibleTo also gives the right answer while the window itself is not yet shown.
    const int Breite
        = Fenster->width() - (Senkrecht->isVisibleTo(Fenster) ? Senkrecht->width() : 0);
    const int Hoehe
        = Fenster->height() - Fuss - (Waagrecht->isVisibleTo(Fenster) ? Waagrecht->height() : 0);
    return { std::max(0, Breite), std::max(0, Hoehe) };
}

void TBildlauf::Anpassen()
{
    const int Dicke = Fenster->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Senkrecht);
    const int Breite = Fenster->width();
    const int Hoehe = Fenster->height() - Fuss;
    // The vertical bar takes the frame's empty right margin, so at the frame's width it needs
    // no horizontal bar; the horizontal bar sits above the status bar and takes height.
    const bool Waag = Breite < Inhalt.width();
    const int HoeheFrei = Hoehe - (Waag ? Dicke : 0);
    const bool Senk = HoeheFrei < Inhalt.height();
    const int BreiteFrei = Breite - (Senk ? Dicke : 0);

    Senkrecht->setVisible(Senk);
    Waagrecht->setVisible(Waag);
    Ecke->setVisible(Senk && Waag);
    if (Senk) {
        Senkrecht->setGeometry(BreiteFrei, 0, Dicke, std::max(0, HoeheFrei));
        Senkrecht->setPageStep(std::max(1, HoeheFrei));
        Senkrecht->setSingleStep(24);
        // The range is what does not fit: content 700 high with 600 free scrolls from 0 to 100.
        Senkrecht->setRange(0, Inhalt.height() - std::max(0, HoeheFrei));
        Senkrecht->raise();
    } else {
        // An empty range forces the value back to 0, so the parts return home in this direction.
        Senkrecht->setRange(0, 0);
    }
    if (Waag) {
        Waagrecht->setGeometry(0, HoeheFrei, std::max(0, BreiteFrei), Dicke);
        Waagrecht->setPageStep(std::max(1, BreiteFrei));
        Waagrecht->setSingleStep(24);
        // The vertical bar covers only the margin, so its width is not scrolled to: content 1000,
        // window 900 and bar 16 give 1000 - 16 - 884 = 100.
        Waagrecht->setRange(0, Inhalt.width() - (Senk ? Dicke : 0) - std::max(0, BreiteFrei));
        Waagrecht->raise();
    } else {
        Waagrecht->setRange(0, 0);
    }
    if (Senk && Waag) {
        Ecke->setGeometry(BreiteFrei, HoeheFrei, Dicke, Dicke);
        Ecke->raise();
    }
    // Called directly because the bars signal only a changed value, while Massstab may have moved
    // the home positions under an unchanged one.
    Verschieben();
}

void TBildlauf::Massstab(qreal Faktor)
{
    // Always computed from the unscaled values, so rounding errors do not add up over repeated
    // zooming.
    Inhalt = QSize(qRound(Grundinhalt.width() * Faktor), qRound(Grundinhalt.height() * Faktor));
    Fuss = qRound(Grundfuss * Faktor);
    for (std::size_t i = 0; i < Teile.size(); ++i)
        Teile[i].second
            = QPoint(qRound(Grundorte[i].x() * Faktor), qRound(Grundorte[i].y() * Faktor));
    Anpassen();
}

void TBildlauf::Verschieben()
{
    const QPoint Versatz(Waagrecht->value(), Senkrecht->value());
    for (const auto& [Teil, Ort] : Teile)
        if (Teil->pos() != Ort - Versatz)
            Teil->move(Ort - Versatz);
}

bool TBildlauf::Rad(QWheelEvent* Ereignis)
{
    // The wheel moves the window sideways only when there is no vertical bar.
    QScrollBar* Bar = Senkrecht->isVisibleTo(Fenster) ? Senkrecht
        : Waagrecht->isVisibleTo(Fenster)             ? Waagrecht
                                                      : nullptr;
    if (!Bar)
        return false;
    // Delivered at once, so the accepted flag read next is the bar's own answer.
    QApplication::sendEvent(Bar, Ereignis);
    return Ereignis->isAccepted();
}

void TBildlauf::InSicht(QWidget* Widget)
{
    if (!Senkrecht->isVisibleTo(Fenster) && !Waagrecht->isVisibleTo(Fenster))
        return;
    // Widget must lie inside Fenster. The position already includes the current scrolling, so it
    // compares directly with the visible area.
    const QRect Lage(Widget->mapTo(Fenster, QPoint(0, 0)), Widget->size());
    const QSize Frei = Sichtbar();
    constexpr int Rand = 8;
    auto Rollen = [](QScrollBar* Bar, int Anfang, int Ende, int Platz) {
        // A widget from 580 to 620 in 600 pixels scrolls by min(28, 572) = 28, which leaves a
        // margin of 8. For one too large to fit, from 10 to 700, min(108, 2) = 2 keeps its start
        // in view.
        if (Ende > Platz)
            Bar->setValue(Bar->value() + std::min(Ende - Platz + Rand, Anfang - Rand));
        else if (Anfang < 0)
            Bar->setValue(Bar->value() + Anfang - Rand);
    };
    // QRect's bottom and right are the last pixel inside, hence the + 1.
    Rollen(Senkrecht, Lage.top(), Lage.bottom() + 1, Frei.height());
    Rollen(Waagrecht, Lage.left(), Lage.right() + 1, Frei.width());
}
