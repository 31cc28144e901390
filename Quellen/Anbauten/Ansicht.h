// How large and in which colours the window is drawn: a size for the projector (100 to 200 %),
// changed live, and a high-contrast look, with their keys, their entries in the context menu and
// what the last session chose. The window draws itself at the size and in the look chosen.
#pragma once

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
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

    QMenu* Groessenmenue = nullptr;
    QAction* AktionGroesser = nullptr;
    QAction* AktionKleiner = nullptr;
    QAction* AktionNormal = nullptr;
    QAction* AktionKontrast = nullptr;

private:
    TFormBrimlo& Form;
    int Prozent = 100;
    bool KontrastAn = false;
    QActionGroup* Stufengruppe = nullptr;
};
