// Counts the paint events of every widget, so that a measurement of the window can tell it has
// painted what a click changed.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class TMalZaehler : public QObject {
public:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::Paint)
            ++Anzahl;
        return QObject::eventFilter(Ziel, Ereignis);
    }
    long long Anzahl = 0;
};

// The widgets were told what changed inside the click; this lets the window paint it.
inline void Zeigen() { QCoreApplication::processEvents(); }
