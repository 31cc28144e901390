// Undo and redo in the window: the actions „Rückgängig: …“ and „Wiederholen: …“ with their
// keys, over the session's history, which makes the steps of every action the window runs.
#pragma once

#include "Unit1.h"

#include <QObject>

#include <cstddef>

class QAction;
class QLineEdit;

class TRueckgaengig : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t Grenze = TVerlauf::Grenze;

    explicit TRueckgaengig(TFormBrimlo& Form);

    // „Rückgängig: …“ (Strg+Z) and „Wiederholen: …“ (Strg+Y, Strg+Umschalt+Z), each naming
    // the action it takes back or does again.
    QAction* AktionRueckgaengig = nullptr;
    QAction* AktionWiederholen = nullptr;

    // False when there is nothing to take back or do again, or while a box is open.
    bool Rueckgaengig();
    bool Wiederholen();

    std::size_t Schritte() const { return Verlauf().Schritte(); }
    std::size_t WiederholbareSchritte() const { return Verlauf().WiederholbareSchritte(); }
    std::size_t Speicherbedarf() const { return Verlauf().Speicherbedarf(); }

private:
    // While the Eingabe Display has the focus, its own undo and redo keep their keys.
    bool FeldTaste(QWidget* Ziel, QEvent* Ereignis);
    const TVerlauf& Verlauf() const { return Form.Sitzung().Verlauf(); }
    void Aktualisieren();

    TFormBrimlo& Form;
    QLineEdit* Feld = nullptr;
};
