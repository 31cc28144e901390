/*
 * Grades the solutions named in a TAuftrag against one exercise and turns the outcome into an exit
 * code: 0 when all passed, 1 when the run finished with something short of that, 2 when it could
 * not be done properly. The free Ausfuehren reads and parses the exercise, then hands it to a
 * TLauf. That lists the solutions, writes a heading, and takes each entry through reading,
 * grading, its output line and its feedback file. Results go through TAusgabe, while complaints
 * about the run itself are appended to Fehler. The counters filled along the way feed the closing
 * summary and the exit code, so both must come after the last entry.
 */
#include "Pruefen.h"

#include "Aufgabe.h"
#include "Klassenliste.h"
#include "Lesezugriff.h"
#include "Programmdatei.h"
#include "Pruefung.h"
#include "Rueckmeldung.h"

#include <cerrno>

namespace Pruefen {
namespace {

    namespace PD = Programmdatei;
    namespace KL = Klassenliste;

    // The UTF-8 byte order mark, put before the CSV heading so that a spreadsheet reads the
    // umlauts as UTF-8.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";

    // The short reasons the grading has always given; the rest as the window says them.
    std::string Grund(const Lesezugriff::TGelesen& G)
    {
        // Called only when G.Grund is not empty, since an empty Grund is how the callers recognise
        // a successful read.
        switch (G.Fehlernummer) {
        case ENOENT:
            return "nicht gefunden";
        case EACCES:
        case EPERM:
            return "keine Leserechte";
        case EISDIR:
            return "ist ein Ordner";
        default:
            return G.Grund;
        }
    }

    // Only exactly 1 takes the singular: "1 Fall", but "0 Fälle" and "2 Fälle".
    std::string Anzahl(std::size_t n, const char* Einzahl, const char* Mehrzahl)
    {
        return std::to_string(n) + " " + (n == 1 ? Einzahl : Mehrzahl);
    }

    // k counts from 0 as in A.Faelle, the reader's number from 1: k = 0 gives "Fall 1".
    std::string Fallname(std::size_t k, const Aufgabe::TFall& F)
    {
        return "Fall " + std::to_string(k + 1) + (F.Verborgen ? " (verborgen)" : "");
    }

    // What the pupil gets: the title, the verdict, each visible case's sentence and a hidden
    // case's verdict only.
    std::string Rueckmeldungstext(
        const std::string& Titel, const std::string& Datei, const Pruefung::TErgebnis& E)
    {
        std::string T = "Aufgabe „" + Titel + "“\n";
        T += "Lösung: " + Datei + "\n";
        // Without a readable solution there are no case results to report, so the reason replaces
        // everything below.
        if (!E.Lesbar)
            return T + "Ergebnis: Fehler. " + E.Lesefehler + "\n";
        T += std::string("Ergebnis: ") + (E.Bestanden ? "bestanden. " : "nicht bestanden. ")
            + Pruefung::Zusammenfassung(E) + "\n";
        for (const std::string& R : E.Regelverstoesse)
            T += R + "\n";
        // A hidden case's sentence gets its full stop here; a visible one is taken as it comes.
        for (const Pruefung::TFallErgebnis& F : E.Faelle)
            T += Pruefung::FensterSatz(F) + (F.Verborgen ? ".\n" : "\n");
        return T;
    }

    class TLauf {
    public:
        // Auftrag, A, Aus and F are kept as references and must outlive the run. Nicht gets one
        // zero per case, so a case's index in A.Faelle is valid in it too.
        TLauf(const TAuftrag& Auftrag, const Aufgabe::TAufgabe& A, TAusgabe& Aus, std::string& F)
            : Auftrag(Auftrag)
            , A(A)
            , Aus(Aus)
            , Fehler(F)
            , Titel(PD::Harmlos(A.Titel, 200))
            , Nicht(A.Faelle.size(), 0)
        {
        }

        int Ausfuehren()
        {
            const KL::TListe Liste = KL::Auflisten(Auftrag.Loesungen);
            // Counted before any line is written, because Textzeile chooses its level of detail by
            // this total.
            for (const KL::TEintrag& E : Liste.Eintraege)
                Loesungen += E.Art == KL::TArt::Brimlo;
            // Nothing has reached the output yet. Each entry found is explained in Fehler, so a
            // folder holding only notes.txt says why that file did not count.
            if (Loesungen == 0) {
                for (const KL::TEintrag& E : Liste.Eintraege)
                    Fehler += "brimlo: „" + Liste.Datei(E) + "“: " + Liste.Gruende[E.Grund] + "\n";
                Fehler += "brimlo: keine Lösung gefunden (kein Brimlo-Programm „*"
                    + std::string(PD::Endung) + "“ in den genannten Ordnern)\n";
                return 2;
            }
            // Set up ahead of the heading, so that an unusable feedback folder stops the run
            // before any grade is printed.
            if (!Auftrag.Rueckmeldung.empty()
                && !Rueckmeldungen.Einrichten(Auftrag.Rueckmeldung, Liste, Fehler))
                return 2;
            if (!Schreibe(Kopf()))
                return 2;
            for (const KL::TEintrag& E : Liste.Eintraege)
                if (!Zeile(Liste, E))
                    return 2;
            // The CSV gets no summary: its rows stay one per entry, all with the same columns.
            if (!Auftrag.Csv && !Schreibe(Schluss()))
                return 2;
            // Checked last, so the grades are complete even though the exit code reports the lost
            // feedback.
            if (Rueckmeldungsfehler > 0)
                return 2;
            // Three solutions that all passed still give 1 if the folder also held a notes.txt,
            // because Zeile then cleared Vollstaendig.
            return Bestanden == Loesungen && Vollstaendig ? 0 : 1;
        }

    private:
        bool Schreibe(const std::string& Text)
        {
            if (Aus.Schreiben(Text))
                return true;
            // Added once per run: the false returned here travels up through Zeile to Ausfuehren,
            // which stops at once.
            Fehler += "brimlo: die Ausgabe lässt sich nicht schreiben (" + Aus.Grund()
                + "); die Bewertung ist unvollständig\n";
            return false;
        }

        std::string Kopf() const
        {
            const std::size_t m = A.Faelle.size();
            if (!Auftrag.Csv)
                return "Aufgabe „" + Titel + "“: " + Anzahl(m, "Fall", "Fälle") + "\n";
            std::string K(Bom);
            K += "Name;Datei;Ergebnis;Bestanden;Fälle;Schritte;Regeln;Meldung";
            // Eight fixed columns, then one per case. Zeile and CsvZeile must produce the same
            // number of cells, so a new column has to be added in all three places.
            for (std::size_t k = 0; k < m; ++k)
                K += ";" + Fallname(k, A.Faelle[k]);
            return K + "\n";
        }

        // One line or row for every entry; a Brimlo file is read and graded first.
        bool Zeile(const KL::TListe& Liste, const KL::TEintrag& Eintrag)
        {
            const std::string Datei = Liste.Datei(Eintrag);
            const std::size_t m = A.Faelle.size();
            // These entries are reported but never graded: they leave Loesungen, Gelaufen and
            // Nicht untouched and get no feedback file.
            if (Eintrag.Art != KL::TArt::Brimlo) {
                Vollstaendig = false;
                const bool Fremd = Eintrag.Art == KL::TArt::Fremd;
                const std::string& G = Liste.Gruende[Eintrag.Grund];
                if (!Auftrag.Csv)
                    return Schreibe(Datei
                        + (Fremd ? ": nicht geprüft: " + G + "\n"
                                 : ": Fehler: Ordner: „" + PD::Harmlos(Datei, 60) + "“ " + G
                                    + ".\n"));
                std::string Z = CsvFeld(Liste.Name(Eintrag)) + ";" + CsvFeld(Datei)
                    + (Fremd ? ";nicht geprüft;0;" : ";Fehler;0;") + std::to_string(m) + ";;;"
                    + CsvFeld(Fremd ? G : "Ordner: „" + PD::Harmlos(Datei, 60) + "“ " + G + ".");
                // One empty cell per case. With two cases the row ends "0;2;;;Meldung;;": steps
                // and rules empty, the message, then two blanks.
                return Schreibe(Z + std::string(m, ';') + "\n");
            }
            Pruefung::TErgebnis E;
            // The file is opened by its raw path; Datei is decoded for display and may carry bytes
            // in brackets, so it need not name a real file.
            const Lesezugriff::TGelesen G = Lesezugriff::Lesen(
                std::string(Liste.Pfad(Eintrag)), PD::GroessteDatei + 1, Bytes);
            if (G.Grund.empty()) {
                E = Pruefung::PruefenDatei(A, Datei, Bytes);
            } else {
                E.Lesbar = false;
                E.Lesefehler = "Datei: „" + PD::Harmlos(Datei, 60) + "“ lässt sich nicht lesen ("
                    + Grund(G) + ").";
            }
            Bestanden += E.Bestanden;
            // An unreadable solution counts in Loesungen but not in Gelaufen, and its E.Faelle
            // must not be indexed. For a readable one, E.Faelle has to hold a result for each of
            // the m cases.
            if (E.Lesbar) {
                ++Gelaufen;
                for (std::size_t k = 0; k < m; ++k)
                    Nicht[k] += !E.Faelle[k].Bestanden;
            }
            // The grade is written before the feedback, so a failing feedback file cannot cost the
            // pupil's line.
            if (!Schreibe(Auftrag.Csv ? CsvZeile(Liste, Eintrag, Datei, E) : Textzeile(Datei, E)))
                return false;
            // The grades go on when a feedback file fails: the teacher needs them all the more.
            if (!Auftrag.Rueckmeldung.empty() && Rueckmeldungsfehler < GroessteFehlerzahl
                && !Rueckmeldungen.Schreiben(
                    Liste.Unterpfad(Eintrag), Rueckmeldungstext(Titel, Datei, E), Fehler)
                && ++Rueckmeldungsfehler == GroessteFehlerzahl)
                Fehler += "brimlo: weitere Rückmeldungen werden nicht geschrieben\n";
            return true;
        }

        std::string Textzeile(const std::string& Datei, const Pruefung::TErgebnis& E) const
        {
            const std::size_t m = A.Faelle.size();
            if (!E.Lesbar)
                return Datei + ": Fehler: " + E.Lesefehler + "\n";
            std::string Z = Datei + (E.Bestanden ? ": bestanden (" : ": nicht bestanden (")
                + std::to_string(E.FaelleBestanden) + " von " + std::to_string(m) + ")";
            if (!E.Bestanden)
                Z += ": " + E.ErsterFehler();
            Z += '\n';
            // Rules and cases are spelled out only for a single solution; a class gets one line
            // per file. Files that are not Brimlo programs don't count here, so one solution
            // beside a notes.txt still gets the details.
            if (Loesungen == 1) {
                for (const std::string& R : E.Regelverstoesse)
                    Z += "  " + R + "\n";
                for (const Pruefung::TFallErgebnis& Fall : E.Faelle)
                    Z += "  " + Fall.Satz + "\n";
            }
            return Z;
        }

        std::string CsvZeile(const KL::TListe& Liste, const KL::TEintrag& Eintrag,
            const std::string& Datei, const Pruefung::TErgebnis& E) const
        {
            const std::size_t m = A.Faelle.size();
            std::string Z = CsvFeld(Liste.Name(Eintrag)) + ";" + CsvFeld(Datei);
            Z += !E.Lesbar ? ";Fehler" : E.Bestanden ? ";bestanden" : ";nicht bestanden";
            Z += ";" + std::to_string(E.FaelleBestanden) + ";" + std::to_string(m) + ";";
            // Both branches add exactly one semicolon, which keeps the message in its column. Only
            // the first broken rule fits the cell; the feedback text lists them all.
            if (E.Lesbar)
                Z += std::to_string(E.Schritte) + ";"
                    + (E.Regelverstoesse.empty() ? std::string("eingehalten")
                                                 : CsvFeld(E.Regelverstoesse.front()));
            else
                Z += ";";
            Z += ";" + CsvFeld(E.ErsterFehler());
            // Unreadable is tested first, which leaves the cells blank and avoids reaching into
            // E.Faelle.
            for (std::size_t k = 0; k < m; ++k)
                Z += !E.Lesbar ? ";" : E.Faelle[k].Bestanden ? ";ja" : ";nein";
            return Z + "\n";
        }

        // The verdict of the class, then each case that some solutions failed: the one most of
        // the class failed stands out.
        std::string Schluss() const
        {
            // The two totals differ on purpose: with 30 solutions of which 2 were unreadable, the
            // verdict says "von 30" and the case lines say "von 28". Cases appear in exercise
            // order, not by number of failures.
            std::string S = std::to_string(Bestanden) + " von "
                + Anzahl(Loesungen, "Lösung", "Lösungen") + " bestanden.\n";
            for (std::size_t k = 0; k < Nicht.size(); ++k)
                if (Nicht[k] > 0)
                    S += Fallname(k, A.Faelle[k]) + ": " + std::to_string(Nicht[k]) + " von "
                        + std::to_string(Gelaufen) + " nicht bestanden\n";
            return S;
        }

        const TAuftrag& Auftrag;
        const Aufgabe::TAufgabe& A;
        TAusgabe& Aus;
        std::string& Fehler;
        const std::string Titel; // as every line shows it, made harmless once
        // Usable only after Einrichten has succeeded, which Ausfuehren calls just when a feedback
        // folder was named.
        Rueckmeldung::TOrdner Rueckmeldungen;
        std::string Bytes; // one buffer for every file read
        std::size_t Loesungen = 0; // Brimlo files listed
        std::size_t Bestanden = 0;
        std::size_t Gelaufen = 0; // solutions whose cases ran
        std::vector<std::size_t> Nicht; // per case, how many solutions failed it
        bool Vollstaendig = true; // every entry was a Brimlo file
        // Once this reaches GroessteFehlerzahl, Zeile adds a closing line to Fehler and attempts
        // no further feedback; grading continues.
        std::size_t Rueckmeldungsfehler = 0;
        // A full disk would otherwise repeat its line for every pupil.
        static constexpr std::size_t GroessteFehlerzahl = 10;
    };

}

bool TDateiausgabe::Schreiben(std::string_view Text)
{
    // The first error sticks: later calls write nothing, and Grund keeps naming the original
    // cause.
    if (Fehlernummer != 0)
        return false;
    Fehlernummer = Lesezugriff::AllesSchreiben(Fd, Text);
    return Fehlernummer == 0;
}

std::string TDateiausgabe::Grund() const { return Lesezugriff::SchreibGrund(Fehlernummer); }

std::string CsvFeld(const std::string& Feld)
{
    // A spreadsheet runs a cell that starts like a formula; a file named "=HYPERLINK(…)"
    // must stay a name.
    const std::string Text
        = !Feld.empty() && std::string_view("=+-@").find(Feld.front()) != std::string_view::npos
        ? "'" + Feld
        : Feld;
    // Tested after the apostrophe was added, so a field can get both treatments: =a;"b" becomes
    // "'=a;""b""", with the inner quotes doubled and the whole enclosed.
    if (Text.find_first_of(";\"\r\n") == std::string::npos)
        return Text;
    std::string S = "\"";
    for (const char c : Text) {
        if (c == '"')
            S += '"';
        S += c;
    }
    return S + "\"";
}

int Ausfuehren(const TAuftrag& Auftrag, TAusgabe& Ausgabe, std::string& Fehler)
{
    std::string Bytes;
    const Lesezugriff::TGelesen G
        = Lesezugriff::Lesen(Auftrag.Aufgabe, Aufgabe::GroessteDatei + 1, Bytes);
    if (!G.Grund.empty()) {
        Fehler += "brimlo: die Aufgabe „" + KL::Gezeigt(Auftrag.Aufgabe)
            + "“ lässt sich nicht lesen (" + Grund(G) + ")\n";
        return 2;
    }
    // A stays in this frame because TLauf only refers to it; it must live until the run below
    // returns.
    Aufgabe::TAufgabe A;
    PD::TFehler F;
    if (!Aufgabe::Lesen(Bytes, A, F)) {
        Fehler += "brimlo: " + Aufgabe::FehlerMeldung(KL::Gezeigt(Auftrag.Aufgabe), F) + "\n";
        return 2;
    }
    // A fresh TLauf for each call, so no counter carries over from an earlier run.
    return TLauf(Auftrag, A, Ausgabe, Fehler).Ausfuehren();
}

}
