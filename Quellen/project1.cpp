// Brimlo: reads the command line, sets the title, creates the one main window with its
// additions and runs the event loop until it closes.
#include "Ansicht.h"
#include "Anwendung.h"
#include "Befehlszeile.h"
#include "Dateiarbeit.h"
#include "Fensterplatz.h"
#include "Pruefen.h"
#include "Unit1.h"
#include "Zusammenbau.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char* Umgebung(const char* Name)
{
    const char* Wert = std::getenv(Name);
    return Wert && *Wert ? Wert : nullptr;
}

// Toolkit: -platform NAME and -display NAME from the command line.
bool HatBildschirm(const QStringList& Toolkit)
{
    // A platform chosen by hand (offscreen, xcb on another display, ...) is the user's call.
    return !Toolkit.isEmpty() || Umgebung("QT_QPA_PLATFORM") || Umgebung("DISPLAY")
        || Umgebung("WAYLAND_DISPLAY");
}

// Which display the toolkit was pointed at, as the user set it.
QByteArray GesetzterBildschirm(const QStringList& Toolkit)
{
    QByteArray Liste = Toolkit.join(u' ').toLocal8Bit();
    for (const char* Name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        if (const char* Wert = Umgebung(Name)) {
            if (!Liste.isEmpty())
                Liste += ", ";
            Liste += QByteArray(Name) + '=' + Wert;
        }
    return Liste;
}

QtMessageHandler VorigeAusgabe = nullptr;
QByteArray Bildschirm;

// While the application object connects to the display, the platform plugins explain a failure
// in English over several lines and then abort. A pupil gets one German line and exit code 2
// instead, as when no display is set at all; every other message goes on as usual.
void AusgabeBeimVerbinden(QtMsgType Art, const QMessageLogContext& Ort, const QString& Text)
{
    if (Art == QtFatalMsg && Text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr,
            "Brimlo: die grafische Oberfläche ist nicht erreichbar (%s); ohne Bildschirm "
            "starte es so: xvfb-run -a brimlo\n",
            Bildschirm.constData());
        std::fflush(stderr);
        std::_Exit(2);
    }
    if (Ort.category && std::strncmp(Ort.category, "qt.qpa.", 7) == 0)
        return;
    if (VorigeAusgabe)
        VorigeAusgabe(Art, Ort, Text);
}

void Ausgeben(const QString& Text, std::FILE* Ziel) { std::fputs(Text.toUtf8().constData(), Ziel); }

}

int main(int argc, char** argv)
{
    QStringList Argumente;
    for (int i = 0; i < argc; ++i)
        // Every byte kept: a file name need not be UTF-8.
        Argumente << Dateiarbeit::NameAusBytes(QByteArray(argv[i]));
    const TBefehlszeile Befehlszeile = BefehlszeileLesen(Argumente);
    switch (Befehlszeile.Aktion) {
    case TBefehlszeile::TAktion::Hilfe:
    case TBefehlszeile::TAktion::Version:
        Ausgeben(Befehlszeile.Text, stdout);
        return 0;
    case TBefehlszeile::TAktion::Fehler:
        Ausgeben(Befehlszeile.Text, stderr);
        return 2;
    case TBefehlszeile::TAktion::Pruefen: {
        Pruefen::TAuftrag Auftrag;
        // The names' bytes as main got them, so that a Latin-1 name opens as in a folder.
        Auftrag.Aufgabe = Dateiarbeit::BytesAusName(Befehlszeile.Aufgabe).toStdString();
        for (const QString& L : Befehlszeile.Loesungen)
            Auftrag.Loesungen.push_back(Dateiarbeit::BytesAusName(L).toStdString());
        Auftrag.Csv = Befehlszeile.Csv;
        if (!Befehlszeile.Rueckmeldung.isEmpty())
            Auftrag.Rueckmeldung
                = Dateiarbeit::BytesAusName(Befehlszeile.Rueckmeldung).toStdString();
        // Each line goes out as soon as its file is graded, every write checked.
        Pruefen::TDateiausgabe Ausgabe(1);
        std::string Fehler;
        const int Code = Pruefen::Ausfuehren(Auftrag, Ausgabe, Fehler);
        std::fwrite(Fehler.data(), 1, Fehler.size(), stderr);
        return Code;
    }
    case TBefehlszeile::TAktion::Starten:
        break;
    }

    if (!HatBildschirm(Befehlszeile.Toolkit)) {
        std::fputs("Brimlo braucht eine grafische Oberfläche (weder DISPLAY noch WAYLAND_DISPLAY "
                   "ist gesetzt); ohne Bildschirm starte es so: xvfb-run -a brimlo\n",
            stderr);
        return 2;
    }
    // The toolkit sees the program's name and only those of its options that choose the
    // display, as every Qt program takes them: the rest of the command line is read above, and
    // a file named like another of the toolkit's options ("-reverse") must stay a file.
    std::vector<QByteArray> Toolkit;
    for (const QString& Teil : Befehlszeile.Toolkit)
        Toolkit.push_back(Teil.toLocal8Bit());
    std::vector<char*> QtArgv { argv[0] };
    for (QByteArray& Teil : Toolkit)
        QtArgv.push_back(Teil.data());
    QtArgv.push_back(nullptr);
    int QtArgc = static_cast<int>(QtArgv.size()) - 1;
    Bildschirm = GesetzterBildschirm(Befehlszeile.Toolkit);
    VorigeAusgabe = qInstallMessageHandler(AusgabeBeimVerbinden);
    TAnwendung Anwendung(QtArgc, QtArgv.data());
    qInstallMessageHandler(VorigeAusgabe);

    TFormBrimlo Fenster;
    const TAnbauten Anbauten = AnbautenErzeugen(Fenster);
    // For this start only: what the user keeps choosing in the window stays remembered.
    if (Befehlszeile.Groesse)
        Anbauten.Ansicht->SetzeGroesse(Befehlszeile.Groesse, false);
    if (Befehlszeile.Kontrast)
        Anbauten.Ansicht->SetzeKontrast(true, false);
    // A projector's screen may be smaller than the window: it scrolls there, never off the edge.
    Fensterplatz::AufBildschirm(Fenster);
    Fenster.show();
    if (!Befehlszeile.Datei.isEmpty())
        DateiOeffnen(Anbauten, Befehlszeile.Datei);
    return Anwendung.exec();
}
