// What the window benchmarks share: a paint counter, so that a measurement can tell the window
// has painted what a click changed, and the set-up every one of them runs under.
#pragma once

#include "Anwendung.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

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

// Offscreen unless a platform is chosen by hand; the recovery copies and the additions'
// settings in a folder of the run's own, never in the real home; the application with the
// paint counter on every widget. Check Gueltig() before measuring.
class TFensterbank {
public:
    TFensterbank(int& argc, char** argv)
        : Umgebung(Vorbereiten(Ordner))
        , Anwendung(argc, argv)
    {
        Anwendung.installEventFilter(&Zaehler);
    }
    bool Gueltig() const { return Ordner.isValid(); }

    QTemporaryDir Ordner;

private:
    static bool Vorbereiten(const QTemporaryDir& Ordner)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_STATE_HOME", QFile::encodeName(Ordner.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Ordner.path()));
        return true;
    }

    bool Umgebung;
    TAnwendung Anwendung;

public:
    TMalZaehler Zaehler;
};
