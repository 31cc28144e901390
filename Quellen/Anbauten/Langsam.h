// The slow run in the window: „Langsam ausführen“ (F8), its tempo menu, the timer that ticks
// the session's stepper, and the keys and clicks that stop it, passed to the stepper.
#pragma once

#include "Langsamlauf.h"

#include <QObject>
#include <QTimer>

class QAction;
class QActionGroup;
class QMenu;
class TFormBrimlo;

class TLangsam : public QObject {
    Q_OBJECT

public:
    // Steps per second the submenu offers.
    static constexpr auto Tempi = TLangsamlauf::Tempi;
    static constexpr int StandardTempo = TLangsamlauf::StandardTempo;

    explicit TLangsam(TFormBrimlo& Form);
    ~TLangsam() override;

    // „Langsam ausführen“ (F8) and the submenu „Tempo“.
    QAction* AktionLangsam = nullptr;
    QMenu* Tempomenue = nullptr;

    bool Laeuft() const { return Lauf().Laeuft(); }
    void Starten();
    void Anhalten();
    // One step as the timer makes it; stops the run where a click would end it.
    void Schritt();

    int Tempo() const { return Lauf().Tempo(); }
    // Remembered in the settings for the next start.
    void SetzeTempo(int Schritte);
    // A fixed time between two steps instead of the tempo's, for tests.
    void SetzeIntervall(int Millisekunden);

protected:
    // The window hidden, or blocked by a dialog that opens.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    TLangsamlauf& Lauf() const;
    // A key or a click anywhere in the window, as the window hands it over.
    bool Eingriff(QWidget* Ziel, QEvent* Ereignis);
    // The window is watched only while a run or a key that stopped it needs it.
    void Beobachten(bool An);
    // The timer follows the stepper, and the window's watch goes as soon as nothing needs it.
    void Abgleichen();
    // Says that the run stopped, if it ran before (War) and does no longer.
    void AngehaltenSagen(bool War);
    // Says it once the window is the active one again: a dialog or the window's going stopped
    // the run, and a reader is busy with the dialog or has no window to speak for meanwhile.
    void AngehaltenNachholen();
    int Intervall() const;

    TFormBrimlo& Form;
    QTimer Takt;
    QActionGroup* Tempogruppe = nullptr;
    int FestesIntervall = -1;
};
