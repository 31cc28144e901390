// The window of an open exercise: its task text, rules and cases, "Prüfen" and the verdict, and
// "Fall einstellen" for each case a pupil may see. It shows and asks; checking and setting up a
// case are the business of the exercise addition (Aufgaben.h), which owns it.
#pragma once

#include "Aufgabe.h"
#include "Fensterplatz.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Pruefung {
struct TErgebnis;
}

class TAufgabenfenster : public QWidget {
    Q_OBJECT

public:
    // A window of its own above Eltern (the main window), closed and deleted with it. Pruefen is
    // the action behind the button, so that its shortcut works here as in the main window.
    TAufgabenfenster(Aufgabe::TAufgabe Aufgabe, QAction* Pruefen, QWidget* Eltern);

    const Aufgabe::TAufgabe& Aufgabe() const { return A; }

    // Shows the verdict of a check and lets a screen reader hear its summary.
    void ErgebnisZeigen(const Pruefung::TErgebnis& Ergebnis);

    // After each action while a verdict is shown: whether it still belongs to the program and
    // lamps of the main window. One that does not is greyed, under "Programm geändert – neu
    // prüfen.", until it does again or the next check.
    void UrteilGilt(bool Gilt);

    // A line under the buttons after "Fall einstellen", e.g. "Aufgabe: Fall 2 eingestellt.".
    void MeldungZeigen(const QString& Text);

    // Beside the main window, never over it and never off the screen: on a side that has room,
    // else with the main window moved aside or, on a small screen, narrowed down to Bedienbreite
    // (its controls' width), where it scrolls. Its columns show whole words at the width it gets.
    // Closed, it gives the main window back the place and size it took from it, unless the
    // user has moved or sized it since.
    // Placed anew, by the same rules, at each step of the view's size and whenever its columns
    // would no longer show whole words at the width it has.
    struct THauptmasse {
        int Bedienbreite = 0;
        QSize Groesse; // the main window's own size at the view's size now
    };
    void Platzieren(QWidget& Hauptfenster, std::function<THauptmasse()> Masse);

    // "Aufgabe: Addieren"
    static QString Titel(const Aufgabe::TAufgabe& Aufgabe);

protected:
    bool event(QEvent* Ereignis) override;
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

signals:
    // Nummer counts from 1, as in "Fall 1".
    void FallEinstellenGewuenscht(int Nummer);

private:
    void GewaehltenFallEinstellen();
    void WahlGeaendert();
    int GewaehlterFall() const;
    void Melden(QLabel* Label);
    // The verdicts' green and red for the background they stand on now.
    void Einfaerben();
    // Back inside the screen, as narrow and low as it needs to be, when it reaches past an edge.
    void Einpassen();
    // The width its columns need for whole words, at least, and as it would like to be.
    int Mindestbreite() const;
    // Once the events of a step are handled: Groesse, after a step of the view's size.
    void Nachplatzieren(bool Groesse);

    Aufgabe::TAufgabe A;
    QTreeWidget* Faelle = nullptr;
    QPushButton* KnopfFallEinstellen = nullptr;
    QLabel* Meldung = nullptr;
    QListWidget* Ergebnisliste = nullptr;
    QLabel* Zusammenfassung = nullptr;
    // The summary of the verdict shown, and whether the program has changed since.
    QString Urteilssatz;
    QString Urteilsansage;
    bool Veraltet = false;
    bool RahmenUnbekannt = false;
    bool BeimEinpassen = false;
    // The room the main window made for it.
    Fensterplatz::TLeihe Leihe;
    std::function<THauptmasse()> Hauptmasse;
    bool PlatzierenAnstehend = false;
    bool GroesseGeaendert = false;
};
