// Scrolling for a window smaller than its frame: two scroll bars that show only then, and move
// the window's content by their offsets. At the frame's size and larger they stay hidden and
// nothing moves, so the window is exactly its frame.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <utility>
#include <vector>

class QScrollBar;
class QWheelEvent;
class QWidget;

class TBildlauf : public QObject {
public:
    // Inhalt: the frame's size above the status bar (of height Fuss). Teile: the window's direct
    // children that scroll, each moved from where it is now.
    TBildlauf(QWidget* Fenster, QSize Inhalt, int Fuss, const std::vector<QWidget*>& Teile);

    // After every resize of the window.
    void Anpassen();
    // The frame and the places of its parts at a scale (1: as they were made), rounded as
    // the parts themselves are placed: each coordinate times the factor, to the nearest pixel.
    void Massstab(qreal Faktor);
    // The wheel anywhere over the window; false when there is nothing to scroll.
    bool Rad(QWheelEvent* Ereignis);
    // Scrolls so that the widget (inside the window) is in view, as far as it fits: for the
    // keyboard, whose focus may go where the user cannot see.
    void InSicht(QWidget* Widget);

private:
    void Verschieben();
    QSize Sichtbar() const;

    QWidget* Fenster;
    QSize Inhalt;
    int Fuss;
    std::vector<std::pair<QWidget*, QPoint>> Teile;
    QSize Grundinhalt;
    int Grundfuss;
    std::vector<QPoint> Grundorte;
    QScrollBar* Senkrecht;
    QScrollBar* Waagrecht;
    QWidget* Ecke;
};
