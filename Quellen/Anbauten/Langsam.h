// The slow run: one Einzelschritt after another at a chosen tempo, so that a class sees the
// pointer move line by line without forty clicks. Each step is a click on Einzelschritt and so
// an undo step of its own. It stops at the end of the run, right after an ids step, on any key
// or click in the window and when a dialog opens.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
class TFormBrimlo;

class TLangsam : public QObject {
    Q_OBJECT

public:
    // Steps per second the submenu offers.
    static constexpr std::array<int, 4> Tempi { 1, 2, 5, 10 };
    static constexpr int StandardTempo = 2;

    explicit TLangsam(TFormBrimlo& Form);
    ~TLangsam() override;

    // „Langsam ausführen“ (F8) and the submenu „Tempo“.
    QAction* AktionLangsam = nullptr;
    QMenu* Tempomenue = nullptr;

    bool Laeuft() const { return Takt.isActive(); }
    void Starten();
    void Anhalten();
    // One step as the timer makes it; stops the run where a click would end it.
    void Schritt();

    int Tempo() const { return SchritteJeSekunde; }
    // Remembered in the settings for the next start.
    void SetzeTempo(int Schritte);
    // A fixed time between two steps instead of the tempo's, for tests.
    void SetzeIntervall(int Millisekunden);

protected:
    // The window hidden, or blocked by a dialog that opens.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    // A key or a click anywhere in the window, as the window hands it over.
    bool Eingriff(QWidget* Ziel, QEvent* Ereignis);
    // The window is watched only while a run or a key that stopped it needs it.
    void Beobachten(bool An);
    void Aufraeumen();
    int Intervall() const;

    TFormBrimlo& Form;
    QTimer Takt;
    QActionGroup* Tempogruppe = nullptr;
    int SchritteJeSekunde = StandardTempo;
    int FestesIntervall = -1;
    // The key that stopped the run does nothing else, up to its release.
    int GeschluckteTaste = 0;
};
