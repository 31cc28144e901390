/*
 * Computes where window frames go on a screen and applies the results to real windows. The
 * rectangle functions only calculate; the QWidget overload of Einpassen reads the screen and moves
 * the window. AufBildschirm runs it at once and leaves a watcher that runs it again when the frame
 * is known. TLeihe keeps both the geometry to restore and the one it set, so that it can tell
 * whether the window was changed in between.
 */
#include "Fensterplatz.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace Fensterplatz {

namespace {

    // Within [Anfang, Ende - Laenge], and at Anfang where it does not fit at all.
    int Klemmen(int Wert, int Laenge, int Anfang, int Ende)
    {
        // The outer max wins for an oversized length: 1200 within 0 to 1024 gives 0, not -176.
        return std::max(Anfang, std::min(Wert, Ende - Laenge));
    }

}

QRect Einpassen(QRect Rahmen, QRect Frei)
{
    const int Breite = std::min(Rahmen.width(), Frei.width());
    const int Hoehe = std::min(Rahmen.height(), Frei.height());
    // QRect::right() is the last pixel inside, so the end Klemmen expects is one more.
    const int Links = Klemmen(Rahmen.left(), Breite, Frei.left(), Frei.right() + 1);
    const int Oben = Klemmen(Rahmen.top(), Hoehe, Frei.top(), Frei.bottom() + 1);
    return { Links, Oben, Breite, Hoehe };
}

TNebeneinander Nebeneinander(
    QRect Haupt, int Wunsch, int Mindestens, int Hoehe, int HauptMindestens, QRect Frei)
{
    Mindestens = std::max(1, std::min(Mindestens, Wunsch));
    const int RechtsFrei = Frei.right() - Haupt.right();
    const int LinksFrei = Haupt.left() - Frei.left();
    // The right is the usual side, also where the left has a few pixels more.
    bool Rechts = true;
    int Breite = Wunsch;
    if (RechtsFrei >= Wunsch)
        ;
    else if (LinksFrei >= Wunsch)
        Rechts = false;
    else if (RechtsFrei >= Mindestens)
        Breite = RechtsFrei;
    else if (LinksFrei >= Mindestens) {
        Rechts = false;
        Breite = LinksFrei;
    } else if (Frei.width() - Haupt.width() >= Mindestens) {
        // Room for both once the main window moves aside; its controls are on its left.
        Breite = std::min(Wunsch, Frei.width() - Haupt.width());
        // Moves only as far as needed: with 1280 free, a main width of 900 at 200 and a side width
        // of 380, it goes to 0.
        Haupt.moveLeft(std::max(Frei.left(),
            std::min(Haupt.left(), Frei.left() + Frei.width() - Haupt.width() - Breite)));
    } else {
        // Narrowed to what is left beside the side window; the main window scrolls the rest.
        const int Bedarf = std::min(HauptMindestens, Haupt.width());
        // With 1024 free, Bedarf 700, Wunsch 400 and Mindestens 300, the side window gets 324 and
        // the main window keeps 700.
        Breite = std::max(Mindestens, std::min(Wunsch, Frei.width() - Bedarf));
        // A screen too small even for both at their least: each gets half.
        if (Frei.width() - Breite < std::min(Bedarf, Frei.width() / 2))
            Breite = std::max(1, std::min(Breite, Frei.width() / 2));
        Haupt.setWidth(std::max(1, Frei.width() - Breite));
        Haupt.moveLeft(Frei.left());
    }
    Breite = std::max(1, std::min(Breite, Frei.width()));
    Hoehe = std::max(1, std::min(Hoehe, Frei.height()));
    QRect Neben(Rechts ? Haupt.right() + 1 : Haupt.left() - Breite, Haupt.top(), Breite, Hoehe);
    Neben = Einpassen(Neben, Frei);
    return { Haupt, Neben };
}

}

namespace Fensterplatz {

namespace {

    class TRahmenwarte : public QObject {
    public:
        explicit TRahmenwarte(QWidget& Fenster)
            : QObject(&Fenster)
            , Fenster(Fenster)
        {
            Fenster.installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
        {
            // Frame and client geometry are equal until the desktop's frame is known, so a
            // difference is the signal.
            if (Ziel == &Fenster
                && (Ereignis->type() == QEvent::Move || Ereignis->type() == QEvent::Show)
                && Fenster.frameGeometry() != Fenster.geometry()) {
                // Removed first, so that further moves cannot queue a second fitting; the timer
                // lets the current event finish before the window is moved.
                Fenster.removeEventFilter(this);
                QTimer::singleShot(0, this, [this] { Einpassen(); });
            }
            return QObject::eventFilter(Ziel, Ereignis);
        }

    private:
        void Einpassen()
        {
            if (Fenster.isVisible())
                Fensterplatz::Einpassen(Fenster);
            deleteLater();
        }

        QWidget& Fenster;
    };

}

void Einpassen(QWidget& Fenster)
{
    const QScreen* Bildschirm = Fenster.screen();
    if (!Bildschirm || Fenster.isMaximized() || Fenster.isFullScreen())
        return;
    const QRect Rahmen = Fenster.frameGeometry();
    const QRect Ziel = Einpassen(Rahmen, Bildschirm->availableGeometry());
    // resize() takes the size without the frame but move() takes the frame's corner, so only the
    // size is reduced by Rand.
    const QSize Rand = Rahmen.size() - Fenster.size();
    if (Ziel.size() != Rahmen.size())
        Fenster.resize(Ziel.size() - Rand);
    if (Ziel.topLeft() != Rahmen.topLeft())
        Fenster.move(Ziel.topLeft());
}

void AufBildschirm(QWidget& Fenster)
{
    Einpassen(Fenster);
    new TRahmenwarte(Fenster);
}

void TLeihe::Nehmen(QWidget& Fenster, QRect Rahmen)
{
    // Taking the same window again must not overwrite Vorher with a lent geometry.
    if (this->Fenster != &Fenster)
        Vorher = Fenster.geometry();
    this->Fenster = &Fenster;
    Fenster.resize(Rahmen.size() - (Fenster.frameGeometry().size() - Fenster.size()));
    Fenster.move(Rahmen.topLeft());
    // Read back from the window, since its size limits may have changed what was asked for.
    Gesetzt = Fenster.geometry();
}

void TLeihe::Zurueckgeben()
{
    if (Fenster && Fenster->geometry() == Gesetzt && !Fenster->isMaximized()
        && !Fenster->isFullScreen()) {
        Fenster->setGeometry(Vorher);
        // The restored geometry may no longer fit, for instance after Umfang has enlarged it.
        Einpassen(*Fenster);
    }
    Fenster = nullptr;
}

}
