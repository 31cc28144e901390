// Undo and redo over every action of the window: a lamp, a line, an instruction, a register,
// Start, Einzelschritt, Reset, an opened program, typing in the Eingabe Display, and whatever an
// addition runs through the window's Ausfuehren (an exercise's template, Fall einstellen), each
// under the name it runs by. Each step keeps the machine's stand before and after, so that
// undoing an Einzelschritt steps back one instruction and the run goes on from there.
#pragma once

#include "Unit1.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLineEdit;

class TRueckgaengig : public QObject {
    Q_OBJECT

public:
    // Steps kept; the oldest go first.
    static constexpr std::size_t Grenze = 1000;

    explicit TRueckgaengig(TFormBrimlo& Form);

    // „Rückgängig: …“ (Strg+Z) and „Wiederholen: …“ (Strg+Y, Strg+Umschalt+Z), each naming
    // the action it takes back or does again.
    QAction* AktionRueckgaengig = nullptr;
    QAction* AktionWiederholen = nullptr;

    // False when there is nothing to take back or do again, or while a box is open.
    bool Rueckgaengig();
    bool Wiederholen();

    std::size_t Schritte() const { return Zurueck.size(); }
    std::size_t WiederholbareSchritte() const { return Vor.size(); }
    // The bytes that the kept steps take on the heap, roughly as the allocator counts them.
    std::size_t Speicherbedarf() const;

protected:
    // While the Eingabe Display has the focus, its own undo and redo keep their keys.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    using TStand = std::shared_ptr<const std::string>;
    struct TSchritt {
        QString Name;
        TStand Vorher;
        TStand Nachher;
    };

    void Beginnt(const QString& Name);
    void Fertig(TAenderungen Was, const QString& Name);
    void Laden(const std::string& Stand, const QString& Name);
    void Aktualisieren();

    TFormBrimlo& Form;
    QLineEdit* Feld = nullptr;
    std::deque<TSchritt> Zurueck;
    std::vector<TSchritt> Vor;
    // The stand before the action that is running, and how deep actions are nested in it.
    TStand Anfang;
    int Tiefe = 0;
    // Undo or redo is loading a stand: that is no step of its own.
    bool Laedt = false;
    // The last step is typing in the Eingabe Display that more typing extends.
    bool TippenOffen = false;
};
