// The file actions: open and save program files (shortcuts, the window's context menu, a
// dropped file, the command line), the example programs, and the recovery copy that keeps the
// last program through a crash. An addition: it follows the window's changes and puts its
// actions into the window's context menu.
#pragma once

#include "Lektionstexte.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <string>

namespace Programmdatei {
struct TProgramm;
}

class QAction;
class QMenu;
class QMimeData;
class QPoint;
class TFormBrimlo;
class TSicherungsschreiber;
namespace Sicherung {
class TSitzung;
}

class TDateien : public QObject {
    Q_OBJECT

public:
    explicit TDateien(TFormBrimlo& Form);
    ~TDateien() override;

    // The actions, each with its shortcut on the whole window.
    QAction* AktionOeffnen = nullptr;
    QAction* AktionSpeichern = nullptr;
    QAction* AktionSpeichernUnter = nullptr;
    QAction* AktionWiederherstellen = nullptr;
    // Shown in the context menu, disabled, while the recovery copy cannot be written, and says
    // why.
    QAction* AktionSicherungAus = nullptr;

    void OeffnenMitDialog();
    // Saves to the file the program came from or was last saved as; asks the first time.
    void Speichern();
    void SpeichernUnter();
    void LetztesWiederherstellen();

    // Without a dialog, as for the command line and a drop. False when nothing was opened
    // (the status bar then says why).
    bool Oeffnen(const QString& Pfad);
    bool BeispielOeffnen(const QString& Pfad);
    bool SpeichernNach(const QString& Pfad);

    // The file that Strg+S writes to; empty before the first open or save.
    const QString& Dateipfad() const { return Gemerkt; }
    // The program now in the window came from elsewhere (an exercise's template): Strg+S asks
    // for a name instead of writing to the file opened last.
    void DateipfadVergessen() { Gemerkt.clear(); }

    // After every action of the window: hands the recovery copy to its writer when the program
    // or the lamps differ from the last copy.
    void NachKlick();
    // Returns once the copy handed over last is on the disk (or has failed).
    void SicherungAbwarten();

    // This window's own recovery copy, in the folder of all sessions' copies:
    // $XDG_STATE_HOME/brimlo/sitzungen/<id>.brimlo.
    QString Sicherungspfad() const;

    struct TBeispiel {
        QString Titel;
        QString Pfad;
    };
    // The example programs, in the order of their file names.
    static QList<TBeispiel> Beispiele();

    // The first local file ending in .brimlo among the dragged urls, or empty.
    static QString BrimloDatei(const QMimeData* Daten);

private:
    // Takes a dragged program file away from the widget under the mouse (the input display
    // would insert its path as text), so that a drop anywhere on the window opens it.
    bool Ziehen(QEvent* Ereignis);
    using TArt = Lektionstexte::TQuelle;
    bool Laden(const QString& Pfad, TArt Art);
    // The program read from Pfad takes the machine's place; Bytes are the file's.
    void Uebernehmen(const QString& Pfad, TArt Art, const Programmdatei::TProgramm& Programm,
        const QByteArray& Bytes);
    QString SpeichernDialog();
    bool DarfOeffnen() const;
    void Melden(const QString& Text);
    QString Startordner() const;
    void BeispielmenueFuellen();
    void SicherungErgebnis(int Fehlernummer);
    // How the last copy handed over went, once it is known.
    void ErgebnisAbholen();
    bool DarfUeberschreiben();

    TFormBrimlo& Form;
    QMenu* Beispielmenue = nullptr;
    QString Gemerkt;
    // What Gemerkt held when this window last read or wrote it: Strg+S asks before it replaces
    // anything else.
    QByteArray GemerkterInhalt;
    QString LetzterOrdner;
    std::string LetzteKopie;
    std::unique_ptr<Sicherung::TSitzung> Sitzung;
    // Whether stderr was told that the copy cannot be written: once a session.
    bool SicherungGemeldet = false;
    std::unique_ptr<TSicherungsschreiber> Schreiber;
};
