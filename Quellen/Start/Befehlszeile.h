// What Brimlo is asked to do on its command line. Read before any application object exists,
// so that --help, --version and a mistyped option work without a display.
#pragma once

#include <QString>
#include <QStringList>

struct TBefehlszeile {
    enum class TAktion { Starten, Hilfe, Version, Fehler, Pruefen };
    TAktion Aktion = TAktion::Starten;
    QString Datei; // the program file to open after start-up; empty when none was named
    int Groesse = 0; // --zoom: the window's size in percent for this start; 0 when not given
    bool Kontrast = false; // --kontrast: the high-contrast look for this start
    // Pruefen: the exercise, the solutions (files or folders), whether to write CSV, and where
    // the feedback files go.
    QString Aufgabe;
    QStringList Loesungen;
    bool Csv = false;
    QString Rueckmeldung; // --rueckmeldung ORDNER: the folder for the feedback files
    QString Text; // what Hilfe, Version and Fehler print, ending with a newline
    QStringList Toolkit; // -platform NAME and -display NAME, in order, for the toolkit
};

// Arguments as main receives them, the program's own name first.
TBefehlszeile BefehlszeileLesen(const QStringList& Argumente);
