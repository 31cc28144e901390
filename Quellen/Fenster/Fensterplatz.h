// Where windows go on a screen that may be smaller than they are: a projector's 1024 × 768, a
// netbook's 1280 × 720, or a large screen at a large scale. Plain rectangle arithmetic on frame
// geometries (the window with the desktop's frame), so that it can be checked against any
// screen without one.
#pragma once

#include <QMargins>
#include <QRect>

namespace Fensterplatz {

// A window's frame geometry moved and, where it must be, shrunk into the screen's free area
// Frei. A window that fits keeps its size and moves only as far as it reaches past an edge; a
// larger one gets the free area's size in that direction and sits at its edge.
QRect Einpassen(QRect Rahmen, QRect Frei);

struct TNebeneinander {
    QRect Haupt; // the main window's frame, moved or narrowed only where it had to be
    QRect Neben; // the side window's frame, beside it, never over it while the screen has room
};

// A side window (an exercise) of frame width Wunsch, at least Mindestens, set beside the main
// window's frame Haupt on the free area Frei:
// - on a side that has room for Wunsch, else narrowed to the room on the right or, failing
//   that, on the left, as long as that is at least Mindestens;
// - else the main window moves left far enough, where the screen is as wide as both, and the
//   side window goes to its right;
// - else the main window is narrowed to the rest, down to HauptMindestens (the width that still
//   shows its controls) while the side window gets at least Mindestens, further only on a
//   screen too small for both.
// The side window is as tall as Hoehe, at most the free area, and its top is the main window's
// where it fits.
TNebeneinander Nebeneinander(
    QRect Haupt, int Wunsch, int Mindestens, int Hoehe, int HauptMindestens, QRect Frei);

}

#include <QPointer>
#include <QWidget>

namespace Fensterplatz {

// The place and size a window gives up to another one beside it, given back when that one
// goes, unless the user has moved or sized the window since.
class TLeihe {
public:
    // To the frame geometry Rahmen; the place before is kept from the first time.
    void Nehmen(QWidget& Fenster, QRect Rahmen);
    void Zurueckgeben();
    // The size to give back, where the window's own size has changed while it was lent, as a
    // larger view makes it larger.
    void Umfang(QSize Groesse)
    {
        if (Genommen())
            Vorher.setSize(Groesse);
    }
    bool Genommen() const { return !Fenster.isNull(); }

private:
    QPointer<QWidget> Fenster;
    QRect Vorher;
    QRect Gesetzt;
};

// Fits the window, with its frame as far as the desktop has told it, into the free area of its
// screen (Einpassen above); a maximised or full-screen one is the desktop's business.
void Einpassen(QWidget& Fenster);

// Before a window is first shown: fits it into the free area of its screen, and once more when
// the desktop has framed it (its frame is known only then). A window that fits stays as it is.
void AufBildschirm(QWidget& Fenster);

}
