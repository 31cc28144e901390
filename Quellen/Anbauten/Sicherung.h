// The recovery copies: one per running instance, each guarded by a lock its owner holds while
// it runs, and the writer, a thread of its own, so that a click never waits for the disk.
#pragma once

#include "Dateiarbeit.h"

#include <QString>
#include <QStringList>

#include <chrono>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace Sicherung {

// $XDG_STATE_HOME/brimlo/sitzungen, by default ~/.local/state/brimlo/sitzungen: <id>.brimlo is
// the copy of session <id>, <id>.sperre the lock its owner holds while it runs.
QString Ordner();

// How many copies of ended sessions start-up keeps, the newest.
constexpr int Behalten = 10;

// Start-up: brings the copies of the one-file layout (brimlo/letztes.brimlo and voriges.brimlo)
// into the folder as ended sessions of their time, removes the temporary files of ended owners
// and all but the newest ended copies. Touches nothing of a live session.
void Aufraeumen();

// The copies of ended sessions, newest first; never a live one.
QStringList BeendeteKopien();

// This instance's session. The lock is taken with the first copy, so that a start-up without a
// change writes nothing.
class TSitzung {
public:
    TSitzung();
    ~TSitzung();
    TSitzung(const TSitzung&) = delete;
    TSitzung& operator=(const TSitzung&) = delete;

    QString Kopiepfad() const;
    // Makes the folder and takes the lock unless held; errno of the failure, 0 when held.
    int Sperren();
    bool Gesperrt() const { return Sperre >= 0; }

private:
    QString Id;
    int Sperre = -1;
};

}

// Writes the recovery copy beside the window's thread, so that a click never waits for the
// disk: syncing a file takes a good part of a millisecond on a fast disk and far longer on a
// network home folder. Only the newest copy waiting is written.
class TSicherungsschreiber {
public:
    TSicherungsschreiber()
        : Z(std::make_shared<TZustand>())
    {
    }

    ~TSicherungsschreiber()
    {
        {
            std::lock_guard Sperre(Z->M);
            Z->Ende = true;
        }
        Z->Bedingung.notify_all();
        if (!Faden.joinable())
            return;
        // The last change still reaches the disk when the window closes; a disk that hangs
        // must not hold the closing program, so the thread is then left to the end of the
        // process (it owns its share of the state).
        std::unique_lock Sperre(Z->M);
        const bool Fertig = Z->Bedingung.wait_for(
            Sperre, std::chrono::seconds(2), [this] { return !Z->Auftrag && !Z->Schreibt; });
        Sperre.unlock();
        if (Fertig)
            Faden.join();
        else
            Faden.detach();
    }

    void Schreiben(QString Pfad, std::string Text)
    {
        // Started with the first change, so that start-up stays as it was.
        if (!Gestartet) {
            Gestartet = true;
            try {
                Faden = std::thread([Z = Z] { Arbeiten(*Z); });
            } catch (...) {
                // Without a thread of its own the copy is written in the click.
            }
        }
        if (!Faden.joinable()) {
            Z->Ergebnis = Dateiarbeit::KopieSchreiben(Pfad, Text).Fehlernummer;
            return;
        }
        {
            std::lock_guard Sperre(Z->M);
            Z->Auftrag.emplace(std::move(Pfad), std::move(Text));
        }
        Z->Bedingung.notify_all();
    }

    void Abwarten()
    {
        std::unique_lock Sperre(Z->M);
        Z->Bedingung.wait(Sperre, [this] { return !Z->Auftrag && !Z->Schreibt; });
    }

    // How the last copy written since the last question went: 0 written, else the error
    // number of its failure (-1 when none is known); empty when none was written since.
    std::optional<int> Ergebnis()
    {
        std::lock_guard Sperre(Z->M);
        return std::exchange(Z->Ergebnis, std::nullopt);
    }

private:
    struct TZustand {
        std::mutex M;
        std::condition_variable Bedingung;
        std::optional<std::pair<QString, std::string>> Auftrag;
        bool Schreibt = false;
        bool Ende = false;
        std::optional<int> Ergebnis;
    };

    static void Arbeiten(TZustand& Z)
    {
        std::unique_lock Sperre(Z.M);
        for (;;) {
            Z.Bedingung.wait(Sperre, [&Z] { return Z.Auftrag || Z.Ende; });
            if (!Z.Auftrag)
                return;
            auto [Pfad, Text] = std::move(*Z.Auftrag);
            Z.Auftrag.reset();
            Z.Schreibt = true;
            Sperre.unlock();
            int Fehlernummer = -1;
            try {
                Fehlernummer = Dateiarbeit::KopieSchreiben(Pfad, Text).Fehlernummer;
            } catch (...) {
            }
            Sperre.lock();
            Z.Schreibt = false;
            Z.Ergebnis = Fehlernummer;
            Z.Bedingung.notify_all();
        }
    }

    std::shared_ptr<TZustand> Z;
    bool Gestartet = false;
    std::thread Faden;
};
