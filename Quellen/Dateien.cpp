#include "Dateien.h"

#include "Programmdatei.h"
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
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
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Filter = QStringLiteral("Brimlo-Programme (*.brimlo)");

// Qt's own file dialog on every desktop, like the one style of the window: it adds the
// extension before it asks whether to replace a file, in German, and the tests can answer it.
void Einrichten(QFileDialog& Dialog)
{
    Dialog.setObjectName(QStringLiteral("DateiDialog"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
}

QString Q(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The file's name as the status bar shows it: one line, cut when very long, whatever bytes the
// file system allows in it.
QString Anzeigename(const QString& Pfad)
{
    return Q(
        Programmdatei::Harmlos(QFile::encodeName(QFileInfo(Pfad).fileName()).toStdString(), 60));
}

QString LeseGrund(int Fehlernummer)
{
    switch (Fehlernummer) {
    case ENOENT:
        return QStringLiteral("die Datei gibt es nicht");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung zum Lesen");
    case EISDIR:
        return QStringLiteral("das ist ein Ordner");
    case ENOTDIR:
        return QStringLiteral("ein Teil des Pfads ist kein Ordner");
    case ENAMETOOLONG:
        return QStringLiteral("der Name ist zu lang");
    case ELOOP:
        return QStringLiteral("zu viele symbolische Verknüpfungen");
    case EIO:
        return QStringLiteral("Lesefehler des Datenträgers");
    default:
        return QStringLiteral("die Datei lässt sich nicht lesen");
    }
}

struct TGelesen {
    QByteArray Bytes;
    int Fehlernummer = 0; // errno of the failure, -1 for a failure errno does not name
    QString Grund; // empty when the bytes were read
};

// At most one byte more than a program file may have, so that the reader can refuse a large
// file without the rest being read. Opened without blocking and checked to be a plain file
// first: a pipe or a device would otherwise hold the window.
TGelesen DateiLesen(const QString& Pfad)
{
    TGelesen Ergebnis;
    const QByteArray Name = QFile::encodeName(Pfad);
    const int Fd = ::open(Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (Fd < 0) {
        Ergebnis.Fehlernummer = errno;
        Ergebnis.Grund = LeseGrund(Ergebnis.Fehlernummer);
        return Ergebnis;
    }
    struct stat Status { };
    if (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        const bool Ordner = S_ISDIR(Status.st_mode);
        ::close(Fd);
        Ergebnis.Fehlernummer = Ordner ? EISDIR : -1;
        Ergebnis.Grund
            = Ordner ? LeseGrund(EISDIR) : QStringLiteral("das ist keine gewöhnliche Datei");
        return Ergebnis;
    }
    QFile Datei;
    if (!Datei.open(Fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(Fd);
        Ergebnis.Fehlernummer = -1;
        Ergebnis.Grund = LeseGrund(-1);
        return Ergebnis;
    }
    Ergebnis.Bytes = Datei.read(static_cast<qint64>(Programmdatei::GroessteDatei) + 1);
    if (Datei.error() != QFileDevice::NoError) {
        Ergebnis.Fehlernummer = -1;
        Ergebnis.Grund = LeseGrund(EIO);
        Ergebnis.Bytes.clear();
    }
    return Ergebnis;
}

// Why a save failed, in German. Qt reports the failure in English, so the cause is looked up
// from the error number of the failing call and from the folder itself.
QString SpeicherGrund(const QString& Pfad, int Fehlernummer, qint64 Groesse)
{
    const QFileInfo Ziel(Pfad);
    const QFileInfo Ordner(Ziel.absolutePath());
    if (Ziel.isDir())
        return QStringLiteral("das ist ein Ordner");
    if (!Ordner.exists())
        return QStringLiteral("den Ordner gibt es nicht");
    if (!Ordner.isDir())
        return QStringLiteral("ein Teil des Pfads ist kein Ordner");
    // QSaveFile refuses to replace a read-only file of its own accord.
    if (Ziel.exists() && !Ziel.isWritable())
        return QStringLiteral("die Datei ist schreibgeschützt");
    switch (Fehlernummer) {
    case EROFS:
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("der Datenträger ist voll");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung zum Schreiben in diesen Ordner");
    case EFBIG:
        return QStringLiteral("die Datei wird zu groß");
    case ENAMETOOLONG:
        return QStringLiteral("der Name ist zu lang");
    case EIO:
        return QStringLiteral("Schreibfehler des Datenträgers");
    case ENOENT:
        // The folder is there (above), yet takes no new file: /proc and the like.
        return QStringLiteral("in diesem Ordner lassen sich keine Dateien anlegen");
    default:
        break;
    }
    // Failures Qt finds before the system does leave no error number.
    const QStorageInfo Speicher(Ordner.absoluteFilePath());
    if (Speicher.isValid() && Speicher.isReadOnly())
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    if (Speicher.isValid() && Speicher.bytesTotal() > 0 && Speicher.bytesAvailable() < Groesse)
        return QStringLiteral("der Datenträger ist voll");
    if (::access(QFile::encodeName(Ordner.absoluteFilePath()).constData(), W_OK) != 0)
        return QStringLiteral("keine Berechtigung zum Schreiben in diesen Ordner");
    return QStringLiteral("die Datei lässt sich nicht schreiben");
}

struct TGeschrieben {
    bool Gelungen = false;
    int Fehlernummer = 0;
};

// All or nothing: QSaveFile writes beside the file and renames only when every byte is on the
// disk, so a failure leaves the old file as it was. Unbuffered, because Qt 6.4 commits a file
// whose buffered bytes failed to reach a full disk, replacing the old file by an empty one.
TGeschrieben Schreiben(const QString& Pfad, const std::string& Text)
{
    QSaveFile Datei(Pfad);
    errno = 0;
    if (!Datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return { false, errno };
    const auto Groesse = static_cast<qint64>(Text.size());
    errno = 0;
    if (Datei.write(Text.data(), Groesse) != Groesse) {
        const int Fehlernummer = errno;
        Datei.cancelWriting();
        return { false, Fehlernummer };
    }
    errno = 0;
    if (!Datei.commit())
        return { false, errno };
    return { true, 0 };
}

// The first comment of an example names it, up to its colon ("# Addieren: Register 1 := ...");
// without one, the file name without its number and extension.
QString BeispielTitel(const QString& Pfad)
{
    QFile Datei(Pfad);
    if (Datei.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> Zeilen = Datei.read(4096).split('\n');
        for (QByteArray Zeile : Zeilen) {
            Zeile = Zeile.trimmed();
            if (!Zeile.startsWith('#'))
                continue;
            Zeile = Zeile.mid(1);
            if (const qsizetype Doppelpunkt = Zeile.indexOf(':'); Doppelpunkt > 0)
                Zeile.truncate(Doppelpunkt);
            Zeile = Zeile.trimmed();
            if (!Zeile.isEmpty())
                return Q(Programmdatei::Harmlos(Zeile.toStdString(), 60));
        }
    }
    QString Name = QFileInfo(Pfad).completeBaseName();
    qsizetype i = 0;
    while (i < Name.size() && (Name[i].isDigit() || Name[i] == u'-' || Name[i] == u'_'))
        ++i;
    Name = Name.mid(i).replace(u'-', u' ').replace(u'_', u' ').trimmed();
    return Name.isEmpty() ? QFileInfo(Pfad).fileName() : Name;
}

bool KopieSchreiben(const QString& Pfad, const std::string& Text)
{
    const QString Ordner = QFileInfo(Pfad).absolutePath();
    if (!QFileInfo(Ordner).isDir()) {
        QDir().mkpath(QFileInfo(Ordner).absolutePath());
        // The XDG rule for a state folder that is made: for the user alone.
        QDir().mkdir(Ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return Schreiben(Pfad, Text).Gelungen;
}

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
            if (!KopieSchreiben(Pfad, Text))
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
                Gelungen = KopieSchreiben(Pfad, Text);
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

TDateien::TDateien(TFormBrimlo& Form)
    : QObject(&Form)
    , Form(Form)
    , Schreiber(std::make_unique<TSicherungsschreiber>())
{
    setObjectName(QStringLiteral("Dateien"));
    auto Aktion = [this](const char* Name, const char* Text, QKeySequence Taste, auto Slot) {
        auto* A = new QAction(QString::fromUtf8(Text), this);
        A->setObjectName(QLatin1String(Name));
        if (!Taste.isEmpty()) {
            A->setShortcut(Taste);
            // Whatever widget of the window has the focus.
            A->setShortcutContext(Qt::WindowShortcut);
            this->Form.addAction(A);
        }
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

    if (auto* Grid = Form.findChild<QTableWidget*>(QStringLiteral("StringGridComputer"))) {
        Grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Grid, &QWidget::customContextMenuRequested, this, &TDateien::Kontextmenue);
    }

    // Every widget that takes drops of its own, and the window for the rest of its area.
    Form.setAcceptDrops(true);
    Form.installEventFilter(this);
    for (QWidget* Kind : Form.findChildren<QWidget*>())
        if (Kind->acceptDrops())
            Kind->installEventFilter(this);

    // The start-up state is no program worth keeping: the copy of the last session stays until
    // the user changes something.
    LetzteKopie = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form.Maschine()));
}

TDateien::~TDateien() = default;

QString TDateien::Sicherungspfad()
{
    // Qt 6.4 has no QStandardPaths::StateLocation, so the XDG rule is spelled out: only an
    // absolute XDG_STATE_HOME counts, otherwise ~/.local/state.
    QString Basis = qEnvironmentVariable("XDG_STATE_HOME");
    if (Basis.isEmpty() || QDir::isRelativePath(Basis))
        Basis = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(Basis) + QStringLiteral("/brimlo/letztes.brimlo");
}

QString TDateien::VorigeSicherungspfad()
{
    return QFileInfo(Sicherungspfad()).absolutePath() + QStringLiteral("/voriges.brimlo");
}

QString TDateien::BeispielOrdner()
{
    const QString Installiert = QDir::cleanPath(QCoreApplication::applicationDirPath()
        + QLatin1Char('/') + QStringLiteral(BRIMLO_BEISPIELE_INSTALLIERT));
    if (QFileInfo(Installiert).isDir())
        return Installiert;
    // A binary in the build tree finds the examples of its source tree.
    return QStringLiteral(BRIMLO_BEISPIELE_QUELLE);
}

QList<TDateien::TBeispiel> TDateien::Beispiele()
{
    QList<TBeispiel> Liste;
    const QDir Ordner(BeispielOrdner());
    const QFileInfoList Dateien = Ordner.entryInfoList(
        { QStringLiteral("*.brimlo") }, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& Datei : Dateien)
        Liste.append({ BeispielTitel(Datei.absoluteFilePath()), Datei.absoluteFilePath() });
    return Liste;
}

QString TDateien::BrimloDatei(const QMimeData* Daten)
{
    if (!Daten || !Daten->hasUrls())
        return {};
    for (const QUrl& Url : Daten->urls())
        if (Url.isLocalFile()
            && Url.toLocalFile().endsWith(Q(Programmdatei::Endung), Qt::CaseInsensitive))
            return Url.toLocalFile();
    return {};
}

bool TDateien::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    switch (Ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* Ziehen = static_cast<QDropEvent*>(Ereignis);
        const QString Pfad = BrimloDatei(Ziehen->mimeData());
        // Only ever a copy: a source that moves would delete the pupil's file.
        if (Pfad.isEmpty() || !(Ziehen->possibleActions() & Qt::CopyAction) || !DarfOeffnen())
            return QObject::eventFilter(Ziel, Ereignis);
        Ziehen->setDropAction(Qt::CopyAction);
        Ziehen->accept();
        if (Ereignis->type() == QEvent::Drop)
            Oeffnen(Pfad);
        return true;
    }
    default:
        return QObject::eventFilter(Ziel, Ereignis);
    }
}

void TDateien::Kontextmenue(const QPoint& Stelle)
{
    auto* Grid = Form.findChild<QTableWidget*>(QStringLiteral("StringGridComputer"));
    if (!Grid)
        return;
    auto* Menue = new QMenu(Grid);
    Menue->setObjectName(QStringLiteral("Kontextmenue"));
    Menue->setAttribute(Qt::WA_DeleteOnClose);
    Menue->addAction(AktionOeffnen);
    Menue->addAction(AktionSpeichern);
    Menue->addAction(AktionSpeichernUnter);
    Menue->addSeparator();
    QMenu* Beispielmenue = Menue->addMenu(QStringLiteral("Beispiele"));
    Beispielmenue->setObjectName(QStringLiteral("Beispielmenue"));
    const QList<TBeispiel> Liste = Beispiele();
    for (const TBeispiel& B : Liste) {
        QString Text = B.Titel;
        QAction* A = Beispielmenue->addAction(Text.replace(u'&', QStringLiteral("&&")));
        A->setData(B.Pfad);
        const QString Pfad = B.Pfad;
        connect(A, &QAction::triggered, this, [this, Pfad] { BeispielOeffnen(Pfad); });
    }
    if (Liste.isEmpty())
        Beispielmenue->addAction(QStringLiteral("Keine Beispiele gefunden"))->setEnabled(false);
    Menue->addAction(AktionWiederherstellen);
    Menue->popup(Grid->viewport()->mapToGlobal(Stelle));
}

bool TDateien::DarfOeffnen() const
{
    // The input box of a continuous run runs the event loop: nothing may replace the program
    // under the running machine, nor while any other dialog is open.
    const TMaschine& M = Form.Maschine();
    return !(M.Einzelschrittschalter && M.Eingabezwang) && !QApplication::activeModalWidget();
}

void TDateien::Melden(const QString& Text)
{
    const std::string Zeile = Text.toStdString();
    Form.Ausfuehren([this, &Zeile] { Form.Maschine().DateiMeldung(Zeile); });
}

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
            Melden(QStringLiteral("Datei: Es gibt kein gespeichertes letztes Programm."));
        else
            Melden(QStringLiteral("Datei: Fehler: „%1“ kann nicht gelesen werden: %2.")
                       .arg(Name, Gelesen.Grund));
        return false;
    }
    Programmdatei::TProgramm Programm;
    Programmdatei::TFehler Fehler;
    if (!Programmdatei::Lesen(std::string_view(Gelesen.Bytes.constData(),
                                  static_cast<std::size_t>(Gelesen.Bytes.size())),
            Programm, Fehler)) {
        Melden(Q(Programmdatei::FehlerMeldung(Name.toStdString(), Fehler)));
        return false;
    }
    QString Text;
    switch (Art) {
    case TArt::Datei:
        Text = QStringLiteral("Datei: Programm „%1“ geöffnet.").arg(Name);
        break;
    case TArt::Beispiel:
        Text = QStringLiteral("Datei: Beispiel „%1“ geöffnet.").arg(Name);
        break;
    case TArt::Sicherung:
        Text = QStringLiteral("Datei: Letztes Programm wiederhergestellt.");
        break;
    }
    const std::string Zeile = Text.toStdString();
    Form.Ausfuehren([this, &Programm, &Zeile] {
        Form.Maschine().ProgrammLaden(Programm);
        Form.Maschine().DateiMeldung(Zeile);
    });
    // Strg+S writes back only to a file the user chose: an example lies in a folder of the
    // system, the recovery copy is rewritten at every click.
    if (Art == TArt::Datei) {
        Gemerkt = QFileInfo(Pfad).absoluteFilePath();
        LetzterOrdner = QFileInfo(Gemerkt).absolutePath();
    } else {
        Gemerkt.clear();
    }
    return true;
}

bool TDateien::Oeffnen(const QString& Pfad) { return Laden(Pfad, TArt::Datei); }

bool TDateien::BeispielOeffnen(const QString& Pfad) { return Laden(Pfad, TArt::Beispiel); }

void TDateien::LetztesWiederherstellen()
{
    SicherungAbwarten();
    // The program of last time: the session before is what a crash or a closed window left.
    Laden(EigeneKopie ? VorigeSicherungspfad() : Sicherungspfad(), TArt::Sicherung);
}

void TDateien::OeffnenMitDialog()
{
    if (!DarfOeffnen())
        return;
    QFileDialog Dialog(&Form, QStringLiteral("Programm öffnen"), Startordner(), Filter);
    Einrichten(Dialog);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return;
    Oeffnen(Dialog.selectedFiles().constFirst());
}

QString TDateien::SpeichernDialog()
{
    QFileDialog Dialog(&Form, QStringLiteral("Programm speichern unter"), Startordner(), Filter);
    Einrichten(Dialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    // Added by the dialog before it asks whether to replace a file of that name.
    Dialog.setDefaultSuffix(QStringLiteral("brimlo"));
    if (!Gemerkt.isEmpty())
        Dialog.selectFile(QFileInfo(Gemerkt).fileName());
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

void TDateien::Speichern()
{
    if (Gemerkt.isEmpty())
        SpeichernUnter();
    else
        SpeichernNach(Gemerkt);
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
        Melden(
            QStringLiteral("Datei: Fehler: „%1“ kann nicht gespeichert werden: %2.")
                .arg(Name,
                    SpeicherGrund(Pfad, Ergebnis.Fehlernummer, static_cast<qint64>(Text.size()))));
        return false;
    }
    Gemerkt = QFileInfo(Pfad).absoluteFilePath();
    LetzterOrdner = QFileInfo(Gemerkt).absolutePath();
    Melden(QStringLiteral("Datei: Programm in „%1“ gespeichert.").arg(Name));
    return true;
}

void TDateien::NachKlick()
{
    // Never in the user's way: a copy that could not be written is tried again at the next
    // click.
    try {
        std::string Text = Programmdatei::Schreiben(Programmdatei::AusMaschine(Form.Maschine()));
        if (Schreiber->Gescheitert())
            LetzteKopie.clear();
        if (Text == LetzteKopie)
            return;
        LetzteKopie = Text;
        if (!EigeneKopie) {
            // A pupil who clicks once before restoring must not lose the program of last time:
            // the first copy of a session moves the one before aside. Nothing is being written
            // yet, so the rename races with no write of the copy.
            EigeneKopie = true;
            std::rename(QFile::encodeName(Sicherungspfad()).constData(),
                QFile::encodeName(VorigeSicherungspfad()).constData());
        }
        Schreiber->Schreiben(Sicherungspfad(), std::move(Text));
    } catch (...) {
    }
}

void TDateien::SicherungAbwarten() { Schreiber->Abwarten(); }
