// The recovery copy's writer: a thread of its own, so that a click never waits for the disk.
#pragma once

#include "Dateiarbeit.h"

#include <QString>

#include <chrono>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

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
            if (!Dateiarbeit::KopieSchreiben(Pfad, Text))
                Z->Gescheitert = true;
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

    // Whether a copy failed since the last question.
    bool Gescheitert()
    {
        std::lock_guard Sperre(Z->M);
        return std::exchange(Z->Gescheitert, false);
    }

private:
    struct TZustand {
        std::mutex M;
        std::condition_variable Bedingung;
        std::optional<std::pair<QString, std::string>> Auftrag;
        bool Schreibt = false;
        bool Ende = false;
        bool Gescheitert = false;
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
            bool Gelungen = false;
            try {
                Gelungen = Dateiarbeit::KopieSchreiben(Pfad, Text);
            } catch (...) {
            }
            Sperre.lock();
            Z.Schreibt = false;
            if (!Gelungen)
                Z.Gescheitert = true;
            Z.Bedingung.notify_all();
        }
    }

    std::shared_ptr<TZustand> Z;
    bool Gestartet = false;
    std::thread Faden;
};
