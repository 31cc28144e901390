// How large and in which colours the window is drawn: a size for the projector (100 to 200 %),
// changed live, and a high-contrast look. Both leave the window exactly as it was made while
// they are at their defaults; they change it from outside, widget by widget, from the geometry
// and fonts each widget was given.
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

#include <array>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QTableWidget;
class QWidget;
class TFormBrimlo;

class TAnsicht : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 5> Stufen { 100, 125, 150, 175, 200 };

    explicit TAnsicht(TFormBrimlo& Form);
    ~TAnsicht() override;

    int Groesse() const { return Prozent; }
    // One of Stufen; any other value is ignored. Behalten: remembered for the next start.
    void SetzeGroesse(int Prozent, bool Behalten = true);
    void Groesser();
    void Kleiner();

    bool Kontrast() const { return KontrastAn; }
    void SetzeKontrast(bool An, bool Behalten = true);

    // The lamp glyph of the high-contrast look: filled when lit, an outline when out, drawn at
    // Massstab times 24 pixels.
    static QIcon KontrastLampe(qreal Massstab);

    QMenu* Groessenmenue = nullptr;
    QAction* AktionGroesser = nullptr;
    QAction* AktionKleiner = nullptr;
    QAction* AktionNormal = nullptr;
    QAction* AktionKontrast = nullptr;

signals:
    void Geaendert();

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
    // The window's own size and place for the size chosen.
    void FensterGroesse();
    void Fremdfenster(QWidget* Fenster);
    void Kindschrift(TFremdfenster& Eintrag, QWidget* Kind);
    // Other windows are watched while the view is not the default one.
    void Beobachten();
    QString Stilvorlage() const;
    qreal Faktor() const { return Prozent / 100.0; }

    TFormBrimlo& Form;
    int Prozent = 100;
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
    QActionGroup* Stufengruppe = nullptr;
};
