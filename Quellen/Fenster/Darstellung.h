// How large and in which colours the window is drawn: a scale for the projector and a
// high-contrast look. At scale 1 without contrast the window is exactly as it was made; the
// scale works widget by widget from the geometry and fonts each widget was given, and the
// program's other windows, menus and hints follow it while it is not the default.
#pragma once

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>

#include <functional>
#include <vector>

class QTableWidget;
class QWidget;

class TDarstellung : public QObject {
public:
    // Takes the widgets of Fenster as they are now as their look at scale 1; Rahmen scales what
    // the window places itself (the status bar, the scrolled area).
    TDarstellung(QWidget& Fenster, std::function<void(qreal)> Rahmen);

    void Massstab(qreal Faktor);
    void Kontrast(bool An);

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    struct TMass {
        QPointer<QWidget> Widget;
        QRect Lage;
        bool LageMitwachsen = false;
        bool EigeneSchrift = false;
        QFont Schrift;
        bool EigeneFarben = false;
        QPalette Farben;
        bool Hover = false;
        bool GestylterHintergrund = false;
        QSize Symbolgroesse;
        QIcon Symbol;
        bool Lampe = false;
        int Linienbreite = 0; // a drawn panel's line; 0 for any other widget
        bool Textbreit = false; // a label as large as its one line of text
    };
    struct TTabelle {
        QPointer<QTableWidget> Tabelle;
        std::vector<int> Spalten;
        std::vector<int> Zeilen;
        std::vector<std::pair<int, int>> Kopfzellen;
        std::vector<QFont> KopfSchriften;
        std::vector<QBrush> KopfHintergruende;
    };
    // What a widget in another window keeps of its font while a style sheet stops the window's
    // font from reaching it: the rest is the window's.
    struct TKind {
        QPointer<QWidget> Widget;
        bool EigeneSchrift = false;
        int Gewicht = 0;
        bool Kursiv = false;
    };
    struct TFremdfenster {
        QPointer<QWidget> Fenster;
        bool EigeneSchrift = false;
        QFont Schrift;
        // Not the window's child, so the window's style sheet does not reach it.
        bool Fremd = false;
        QString Stil;
        std::vector<TKind> Kinder;
    };

    void Erfassen(QWidget* Eltern, bool LageMitwachsen);
    void Anwenden();
    // The window's own size and place for the scale.
    void FensterGroesse();
    void Fremdfenster(QWidget* Fenster);
    void Kindschrift(TFremdfenster& Eintrag, QWidget* Kind);
    // Other windows are watched while the look is not the default one.
    void Beobachten();
    QString Stilvorlage() const;

    QWidget* Form;
    std::function<void(qreal)> RahmenSetzen;
    qreal F = 1.0;
    bool KontrastAn = false;
    QSize Grundgroesse;
    QPoint Grundort;
    // Grown before it was first shown: fitted to the screen again once its frame is known.
    bool Einpassen = false;
    bool FensterEigeneSchrift = false;
    QFont Fensterschrift;
    QString FensterStil;
    std::vector<TMass> Masse;
    QSet<const QWidget*> Erfasst;
    std::vector<TTabelle> Tabellen;
    std::vector<TFremdfenster> Fremde;
};
