#include "Dateien.h"

#include "Dateiangebot.h"
#include "Dateiarbeit.h"
#include "Sicherung.h"

#include "Dialoge.h"
#include "Lektionstexte.h"
#include "Programmdatei.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTableWidget>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Filter = QStringLiteral("Brimlo-Programme (*.brimlo)");

}

using namespace Dateiarbeit;

TDateien::TDateien(TFormBrimlo& Form)
    : QObject(&Form)
    , Form(Form)
    , Sitzung(std::make_unique<Sicherung::TSitzung>())
    , Schreiber(std::make_unique<TSicherungsschreiber>())
{
    setObjectName(QStringLiteral("Dateien"));
    auto Aktion = [this](const char* Name, const char* Text, QKeySequence Taste, auto Slot) {
        auto* A = new QAction(QString::fromUtf8(Text), this);
        A->setObjectName(QLatin1String(Name));
        A->setShortcut(Taste);
        connect(A, &QAction::triggered, this, Slot);
        return A;
    };
    AktionOeffnen = Aktion("AktionOeffnen", "Programm öffnen …", QKeySequence(Qt::CTRL | Qt::Key_O),
        &TDateien::OeffnenMitDialog);
    AktionSpeichern = Aktion("AktionSpeichern", "Programm speichern",
        QKeySequence(Qt::CTRL | Qt::Key_S), &TDateien::Speichern);
    AktionSpeichernUnter = Aktion("AktionSpeichernUnter", "Programm speichern unter …",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TDateien::SpeichernUnter);
    AktionWiederherstellen = Aktion("AktionWiederherstellen", "Letztes Programm wiederherstellen",
        QKeySequence(), &TDateien::LetztesWiederherstellen);
    AktionSicherungAus = new QAction(this);
    AktionSicherungAus->setObjectName(QStringLiteral("AktionSicherungAus"));
    AktionSicherungAus->setEnabled(false);
    AktionSicherungAus->setVisible(false);

    // No child of the window: it is shown only inside the context menu.
    Beispielmenue = new QMenu(QStringLiteral("Beispiele"));
    Beispielmenue->setObjectName(QStringLiteral("Beispielmenue"));
    BeispielmenueFuellen();
    // A folder that changed since start-up shows as it is now.
    connect(Beispielmenue, &QMenu::aboutToShow, this, &TDateien::BeispielmenueFuellen);

    Form.AktionAnmelden(AktionOeffnen, TBereich::Datei);
    Form.AktionAnmelden(AktionSpeichern, TBereich::Datei);
    Form.AktionAnmelden(AktionSpeichernUnter, TBereich::Datei);
    Form.AktionAnmelden(Beispielmenue->menuAction(), TBereich::Vorlagen);
    Form.AktionAnmelden(AktionWiederherstellen, TBereich::Vorlagen);
    Form.AktionAnmelden(AktionSicherungAus, TBereich::Vorlagen);

    // Every widget that takes drops of its own, and the window for the rest of its area.
    Form.HakenSetzen(TEreignisart::Ziehen, this,
        [this](QWidget*, QEvent* Ereignis) { return Ziehen(Ereignis); });

    // Copies of ended sessions beyond the newest few, and what a cut write left of theirs.
    try {
        Sicherung::Aufraeumen();
    } catch (...) {
    }
    // The start-up state is no program worth keeping: nothing is written until the user changes
    // something.
    LetzteKopie = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form.Maschine()));
    connect(&Form, &TFormBrimlo::Geaendert, this, [this] { NachKlick(); });
}

TDateien::~TDateien() { delete Beispielmenue; }

QString TDateien::Sicherungspfad() const { return Sitzung->Kopiepfad(); }

QList<TDateien::TBeispiel> TDateien::Beispiele()
{
    QList<TBeispiel> Liste;
    const QFileInfoList Dateien
        = Dateiangebot::Mitgeliefert(QStringLiteral(BRIMLO_BEISPIELE_INSTALLIERT),
            QStringLiteral(BRIMLO_BEISPIELE_QUELLE), Q(Programmdatei::Endung));
    for (const QFileInfo& Datei : Dateien)
        Liste.append({ BeispielTitel(Datei.absoluteFilePath()), Datei.absoluteFilePath() });
    return Liste;
}

QString TDateien::BrimloDatei(const QMimeData* Daten)
{
    return Dateiangebot::AbgelegteDatei(Daten, Q(Programmdatei::Endung));
}

bool TDateien::Ziehen(QEvent* Ereignis)
{
    return Dateiangebot::Ziehen(
        Ereignis, Q(Programmdatei::Endung), [this] { return DarfOeffnen(); },
        [this](const QString& Pfad) { Oeffnen(Pfad); });
}

void TDateien::BeispielmenueFuellen()
{
    Dateiangebot::MenueFuellen(Beispielmenue, Beispiele(),
        QStringLiteral("Keine Beispiele gefunden"), this,
        [this](const QString& Pfad) { BeispielOeffnen(Pfad); });
}

bool TDateien::DarfOeffnen() const
{
    // The input box of a continuous run runs the event loop: nothing may replace the program
    // under the running machine, nor while any other dialog is open.
    return !Form.Beschaeftigt();
}

void TDateien::Melden(const QString& Text) { Dateiangebot::Melden(Form, Text); }

QString TDateien::Startordner() const
{
    if (!Gemerkt.isEmpty())
        return QFileInfo(Gemerkt).absolutePath();
    if (!LetzterOrdner.isEmpty())
        return LetzterOrdner;
    return QDir::homePath();
}

bool TDateien::Laden(const QString& Pfad, TArt Art)
{
    if (!DarfOeffnen())
        return false;
    const QString Name = Anzeigename(Pfad);
    const TGelesen Gelesen = DateiLesen(Pfad);
    if (!Gelesen.Grund.isEmpty()) {
        if (Art == TArt::Sicherung && Gelesen.Fehlernummer == ENOENT)
            Melden(Q(Lektionstexte::KeineSicherung));
        else
            Melden(Q(Lektionstexte::NichtGelesen(Name.toStdString(), Gelesen.Grund.toStdString())));
        return false;
    }
    const Lektionstexte::TProgrammGelesen Programm
        = Lektionstexte::ProgrammLesen(Gelesen.Text(), Name.toStdString(), Art);
    if (!Programm.Programm) {
        Melden(Q(Programm.Meldung));
        return false;
    }
    Uebernehmen(Pfad, Art, *Programm.Programm, Gelesen.Bytes);
    return true;
}

void TDateien::Uebernehmen(const QString& Pfad, TArt Art, const Programmdatei::TProgramm& Programm,
    const QByteArray& Bytes)
{
    const QString Name = Anzeigename(Pfad);
    const std::string Zeile = Lektionstexte::ProgrammGeoeffnet(Art, Name.toStdString());
    Form.Ausfuehren(TAktionsart::Datei,
        Art == TArt::Sicherung ? QStringLiteral("Letztes Programm wiederherstellen")
            : Art == TArt::Beispiel        ? QStringLiteral("Beispiel öffnen")
                                           : QStringLiteral("Programm öffnen"),
        [this, &Programm, &Zeile] {
            Form.Maschine().ProgrammLaden(Programm);
            Form.Maschine().DateiMeldung(Zeile);
        });
    // Strg+S writes back only to a file the user chose: an example lies in a folder of the
    // system, the recovery copy is rewritten at every click.
    // Qt's save writes by a name Qt can spell: a name with bytes that are no UTF-8 is saved
    // under a name the user chooses.
    if (Art == TArt::Datei && QtTauglich(Pfad)) {
        Gemerkt = QFileInfo(Pfad).absoluteFilePath();
        GemerkterInhalt = Bytes;
        LetzterOrdner = QFileInfo(Gemerkt).absolutePath();
    } else {
        Gemerkt.clear();
    }
}

bool TDateien::Oeffnen(const QString& Pfad) { return Laden(Pfad, TArt::Datei); }

bool TDateien::BeispielOeffnen(const QString& Pfad) { return Laden(Pfad, TArt::Beispiel); }

void TDateien::LetztesWiederherstellen()
{
    SicherungAbwarten();
    // The program of last time: the newest copy a crash or a closed window left, never that of
    // a window still open. A copy that cannot be read gives way to the one before it.
    const QStringList Kopien = Sicherung::BeendeteKopien();
    for (const QString& Kopie : Kopien) {
        const TGelesen Gelesen = DateiLesen(Kopie);
        Programmdatei::TProgramm Programm;
        Programmdatei::TFehler Fehler;
        // Read once: the copy that was checked is the one that is loaded.
        if (Gelesen.Grund.isEmpty() && Programmdatei::Lesen(Gelesen.Text(), Programm, Fehler)) {
            if (DarfOeffnen())
                Uebernehmen(Kopie, TArt::Sicherung, Programm, Gelesen.Bytes);
            return;
        }
    }
    if (Kopien.isEmpty())
        Melden(Q(Lektionstexte::KeineSicherung));
    else
        Laden(Kopien.front(), TArt::Sicherung);
}

void TDateien::OeffnenMitDialog()
{
    if (!DarfOeffnen())
        return;
    const QString Pfad
        = Dialogport().Oeffnen(&Form, QStringLiteral("Programm öffnen"), Startordner(), Filter);
    if (!Pfad.isEmpty())
        Oeffnen(Pfad);
}

QString TDateien::SpeichernDialog()
{
    return Dialogport().Speichern(&Form, QStringLiteral("Programm speichern unter"), Startordner(),
        Filter, QStringLiteral("brimlo"),
        Gemerkt.isEmpty() ? QString() : QFileInfo(Gemerkt).fileName());
}

void TDateien::Speichern()
{
    if (Gemerkt.isEmpty())
        SpeichernUnter();
    else if (DarfUeberschreiben())
        SpeichernNach(Gemerkt);
}

bool TDateien::DarfUeberschreiben()
{
    // Another program (an editor, a second window, a copy from a stick) may have written the
    // file since: compared by content, since a copy keeps its time and an editor may keep it
    // the same. A file that is gone or cannot be read is left to the save to report.
    const TGelesen Jetzt = DateiLesen(Gemerkt);
    if (!Jetzt.Grund.isEmpty() || Jetzt.Bytes == GemerkterInhalt)
        return true;
    return Dialogport().Frage(&Form, QStringLiteral("UeberschreibenFrage"),
        QStringLiteral("Die Datei „%1“ wurde inzwischen geändert. Trotzdem überschreiben?")
            .arg(Anzeigename(Gemerkt)));
}

void TDateien::SpeichernUnter()
{
    const QString Pfad = SpeichernDialog();
    if (!Pfad.isEmpty())
        SpeichernNach(Pfad);
}

bool TDateien::SpeichernNach(const QString& Pfad)
{
    const std::string Text = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form.Maschine()));
    const TGeschrieben Ergebnis = Schreiben(Pfad, Text);
    const QString Name = Anzeigename(Pfad);
    if (!Ergebnis.Gelungen) {
        Melden(Q(Lektionstexte::NichtGespeichert(Name.toStdString(),
            SpeicherGrund(Pfad, Ergebnis.Fehlernummer, static_cast<qint64>(Text.size()))
                .toStdString())));
        return false;
    }
    Gemerkt = QFileInfo(Pfad).absoluteFilePath();
    GemerkterInhalt = QByteArray::fromStdString(Text);
    LetzterOrdner = QFileInfo(Gemerkt).absolutePath();
    Melden(Q(Lektionstexte::ProgrammGespeichert(Name.toStdString())));
    return true;
}

void TDateien::NachKlick()
{
    // Never in the user's way: a copy that could not be written is tried again at the next
    // click.
    try {
        ErgebnisAbholen();
        std::string Text = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form.Maschine()));
        if (Text == LetzteKopie)
            return;
        // The lock comes before the first copy: no other window may take it for an ended
        // session's.
        if (const int Fehler = Sitzung->Sperren()) {
            SicherungErgebnis(Fehler);
            return;
        }
        LetzteKopie = Text;
        Schreiber->Schreiben(Sicherungspfad(), std::move(Text));
    } catch (...) {
    }
}

void TDateien::SicherungAbwarten()
{
    Schreiber->Abwarten();
    ErgebnisAbholen();
}

void TDateien::ErgebnisAbholen()
{
    if (const std::optional<int> Ergebnis = Schreiber->Ergebnis()) {
        SicherungErgebnis(*Ergebnis);
        // A copy that failed is written again at the next click, changed or not.
        if (*Ergebnis != 0)
            LetzteKopie.clear();
    }
}

void TDateien::SicherungErgebnis(int Fehlernummer)
{
    AktionSicherungAus->setVisible(Fehlernummer != 0);
    if (Fehlernummer == 0)
        return;
    // The window's texts stay as they are: the context menu says it while it lasts, and stderr
    // once, for whoever looks after the machine.
    // The folder may be missing, so the plain error numbers come first.
    QString Grund;
    switch (Fehlernummer) {
    case ENOTDIR:
        Grund = QStringLiteral("ein Teil des Pfads ist kein Ordner");
        break;
    case EROFS:
        Grund = QStringLiteral("der Datenträger ist schreibgeschützt");
        break;
    case ENOSPC:
    case EDQUOT:
        Grund = QStringLiteral("der Datenträger ist voll");
        break;
    case EACCES:
    case EPERM:
        Grund = QStringLiteral("keine Berechtigung zum Schreiben in diesen Ordner");
        break;
    default:
        Grund = SpeicherGrund(Sicherungspfad(), Fehlernummer, 0);
    }
    AktionSicherungAus->setText(
        QStringLiteral("Keine Sicherungskopie: %1").arg(Grund).replace(u'&', QStringLiteral("&&")));
    if (!SicherungGemeldet) {
        SicherungGemeldet = true;
        std::fprintf(stderr,
            "Brimlo: die Sicherungskopie kann nicht geschrieben werden (%s): %s; bei einem "
            "Absturz geht das Programm verloren.\n",
            Grund.toUtf8().constData(), QFile::encodeName(Sicherungspfad()).constData());
        std::fflush(stderr);
    }
}
