#include "Programmdatei.h"

#include "Lesehilfen.h"
#include "Maschine.h"
#include "Zeichen.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Programmdatei {
namespace {

    using namespace Lesehilfen;

    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    constexpr std::string_view Auslassung = "…";
    constexpr std::string_view Ersatz = "\xEF\xBF\xBD"; // U+FFFD
    constexpr std::string_view Programmwort = "Brimlo-Programm";

    // The position here is the index into TProgramm::Zaehler, for reading and for writing.
    constexpr std::array<std::string_view, 3> Reihennamen { "Register 1", "Register 2",
        "SpeicherRegister" };

    // ASCII letters in lower case, blanks dropped: "Speicher register" -> "speicherregister".
    std::string Schluessel(std::string_view T)
    {
        // Both sides of a comparison pass through here, so "REGISTER1" and "Register 1" match.
        // Bytes other than A to Z and blanks are copied as they are.
        std::string S;
        for (const char c : T) {
            if (IstLeer(c))
                continue;
            S += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return S;
    }

    bool GueltigesUtf8(std::string_view T)
    {
        for (std::size_t i = 0; i < T.size();) {
            if (static_cast<unsigned char>(T[i]) < 0x80) {
                ++i;
                continue;
            }
            const auto [Wert, Laenge] = Zeichen::Lies(T, i);
            if (Wert == Zeichen::Ungueltig)
                return false;
            i += Laenge;
        }
        return true;
    }

    void Anhaengen(std::string& Ziel, char32_t c)
    {
        // The range of c decides the number of bytes: the first carries the length mark and the
        // top bits, each further one 0x80 plus six bits. U+2409 takes the third branch and gives
        // E2 90 89.
        if (c < 0x80) {
            Ziel += static_cast<char>(c);
        } else if (c < 0x800) {
            Ziel += static_cast<char>(0xC0 | (c >> 6));
            Ziel += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            Ziel += static_cast<char>(0xE0 | (c >> 12));
            Ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            Ziel += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            Ziel += static_cast<char>(0xF0 | (c >> 18));
            Ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            Ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            Ziel += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // Characters that would change how the rest of the status line is laid out.
    bool StoertZeile(char32_t c)
    {
        // C1 controls, direction marks, embeddings and isolates, line and paragraph separators,
        // and the byte order mark. Codes below 0x20 and 0x7F are left out because Harmlos gives
        // them visible symbols.
        return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
            || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
    }

    std::string Zitat(std::string_view T) { return "„" + Harmlos(T) + "“"; }

    std::string Zweistellig(int n) { return ZweiStellig(static_cast<unsigned>(n)); }

    constexpr std::string_view Vorsatz = Texte::Vorsatz;

    // The operand cell a word of the file stands for, or nothing when no button writes it.
    std::optional<std::string> OperandZelle(std::string_view Wort)
    {
        if (Wort == "-")
            return std::string();
        const bool Register = Wort == "1" || Wort == "2";
        const bool Zeile = Wort.size() == 2 && NurZiffern(Wort)
            && (Wort[0] - '0') * 10 + (Wort[1] - '0') >= 1
            && (Wort[0] - '0') * 10 + (Wort[1] - '0') <= TMaschine::LetzteZeile;
        if (!Register && !Zeile)
            return std::nullopt;
        return std::string(Vorsatz) + std::string(Wort);
    }

    bool IstZeilenOperand(std::string_view Operand)
    {
        // Looks at length and leading blanks alone; Eingebbar sends the last two characters
        // through OperandZelle for digits and range.
        return Operand.size() == Vorsatz.size() + 2 && Operand.starts_with(Vorsatz);
    }

    bool BehaeltOperand(std::string_view Befehl)
    {
        for (const TBefehl B : { TBefehl::Jmp, TBefehl::Dec, TBefehl::Inc, TBefehl::Lod,
                 TBefehl::Sto, TBefehl::Isz, TBefehl::Lds })
            if (Befehl == TMaschine::BefehlsText(B))
                return true;
        return false;
    }

    bool Kopf(std::string_view Roh, TFehler& F)
    {
        std::string Puffer;
        const std::string_view Text = Kopftext(Roh, Puffer);
        const auto Fehler = [&F](std::string Text) {
            F = { 1, std::move(Text) };
            return false;
        };
        // An unreadable line comes back from Kopftext as "" and fails here too. The word must end
        // at a blank, so "Brimlo-Programme 1" is refused, while the bare word goes on to the
        // message about the missing version.
        if (!Text.starts_with(Programmwort)
            || (Text.size() > Programmwort.size() && !IstLeer(Text[Programmwort.size()])))
            return Fehler("kein Brimlo-Programm (die erste Zeile muss „" + std::string(Kopfzeile)
                + "“ lauten)");
        const std::string_view Version = Getrimmt(Text.substr(Programmwort.size()));
        if (Version.empty())
            return Fehler("die Versionsnummer fehlt (die erste Zeile muss „"
                + std::string(Kopfzeile) + "“ lauten)");
        // Compared as text, not as a number: "01" and "1.0" are unknown versions.
        if (Version != "1")
            return Fehler(
                "unbekannte Version " + Zitat(Version) + " (dieses Brimlo liest Version 1)");
        return true;
    }

    // A line that no button writes still goes into the file, but marked with "?" so that the
    // reader refuses it and it can never come back as another program.
    std::string DateiWort(std::string_view Zelle, bool Eingebbar)
    {
        std::string W = Eingebbar ? "" : "?";
        const std::string_view Wert
            = Eingebbar && Zelle.starts_with(Vorsatz) ? Zelle.substr(Vorsatz.size()) : Zelle;
        // A blank or "#" inside the word would split it or start a comment when the line is read
        // again.
        for (const char c : Wert)
            W += (static_cast<unsigned char>(c) < 0x21 || c == '#' || c == 0x7F) ? '?' : c;
        return W.empty() ? "-" : W;
    }

}

// Text copied from a word processor may separate the fields with no-break spaces.
std::string_view MitLeerzeichen(std::string_view Roh, std::string& Puffer)
{
    static constexpr std::array<std::string_view, 3> Geschuetzt { "\xC2\xA0", "\xE2\x80\xAF",
        "\xE2\x80\x87" };
    bool Gefunden = false;
    for (const std::string_view G : Geschuetzt)
        Gefunden = Gefunden || Roh.find(G) != std::string_view::npos;
    // A line without such spaces is returned without a copy. Otherwise the result points into
    // Puffer and lasts only until Puffer is changed or destroyed.
    if (!Gefunden)
        return Roh;
    Puffer.clear();
    for (std::size_t i = 0; i < Roh.size();) {
        std::size_t Laenge = 0;
        for (const std::string_view G : Geschuetzt)
            if (Roh.substr(i).starts_with(G))
                Laenge = G.size();
        Puffer += Laenge ? ' ' : Roh[i];
        i += Laenge ? Laenge : 1;
    }
    return Puffer;
}

std::string_view OhneKommentar(std::string_view T) { return Getrimmt(T.substr(0, T.find('#'))); }

std::string_view Kopftext(std::string_view Roh, std::string& Puffer)
{
    if (!Unlesbar(Roh).empty())
        return {};
    return OhneKommentar(MitLeerzeichen(Roh, Puffer));
}

bool TZeilenleser::Zeile(int Nr, std::string_view Roh)
{
    // Set before any check, because Fehler puts this number into the error.
    this->Nr = Nr;
    // One look at each byte; most lines are plain ASCII and need nothing more.
    bool Ascii = true;
    for (const char c : Roh) {
        if (c == '\0')
            return Fehler("die Zeile enthält ein Nullbyte (ist das eine Textdatei?)");
        Ascii = Ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (!Ascii && !GueltigesUtf8(Roh))
        return Fehler("die Zeile ist kein gültiges UTF-8 (die Datei wurde wohl in "
                      "einer anderen Kodierung gespeichert)");
    // No-break spaces are made of bytes from 0x80 up, so an ASCII line need not be searched for
    // them. A blank or comment line then succeeds without setting EtwasGelesen.
    const std::string_view Text = OhneKommentar(Ascii ? Roh : MitLeerzeichen(Roh));
    if (Text.empty())
        return true;
    // The first character decides before a colon is looked for, so "01 jmp: 02" is treated as a
    // program line and not as an unknown register.
    if (IstZiffer(Text.front()))
        return Programmzeile(Text);
    const std::size_t Doppelpunkt = Text.find(':');
    if (Doppelpunkt != std::string_view::npos)
        return Lampenzeile(Text.substr(0, Doppelpunkt), Text.substr(Doppelpunkt + 1));
    return Fehler("unverständliche Zeile " + Zitat(Text)
        + " (erwartet: eine Zeilennummer 01 bis 25 oder „Register 1: 2“)");
}

std::string_view TZeilenleser::MitLeerzeichen(std::string_view Roh)
{
    // The member hides the free function of the same name, hence the qualified call. Puffer is
    // reused from line to line, so a result must not be kept past the next call.
    return Programmdatei::MitLeerzeichen(Roh, Puffer);
}

bool TZeilenleser::Fehler(std::string Text)
{
    F = { Nr, std::move(Text) };
    return false;
}

bool TZeilenleser::Lampenzeile(std::string_view Name, std::string_view Wert)
{
    const std::string S = Schluessel(Name);
    int Reihe = -1;
    for (int r = 0; r < 3; ++r)
        if (S == Schluessel(Reihennamen[r]))
            Reihe = r;
    if (Reihe < 0)
        return Fehler("unbekanntes Register " + Zitat(Getrimmt(Name))
            + " (erwartet: Register 1, Register 2 oder SpeicherRegister)");
    const std::string RName(Reihennamen[Reihe]);
    // File lines count from 1, so 0 means that this row has not been set yet. A second line for it
    // is refused instead of overwriting the first.
    if (LampenZeile[Reihe] != 0)
        return Fehler("die Lampenzahl für " + RName + " steht schon in Zeile "
            + std::to_string(LampenZeile[Reihe]));
    Wert = Getrimmt(Wert);
    if (Wert.empty())
        return Fehler("die Lampenzahl für " + RName + " fehlt");
    if (!NurZiffern(Wert))
        return Fehler(
            "ungültige Lampenzahl " + Zitat(Wert) + " für " + RName + " (erwartet 0 bis 8)");
    // The length is tested before std::stoi, which would throw on a long run of digits. "08" is
    // accepted as 8; "008" and "9" are refused.
    if (Wert.size() > 2 || std::stoi(std::string(Wert)) > 8)
        return Fehler(
            "die Lampenzahl " + Zitat(Wert) + " für " + RName + " liegt nicht zwischen 0 und 8");
    P.Zaehler[Reihe] = static_cast<std::uint8_t>(std::stoi(std::string(Wert)));
    LampenZeile[Reihe] = Nr;
    EtwasGelesen = true;
    return true;
}

bool TZeilenleser::Programmzeile(std::string_view Text)
{
    const std::vector<std::string_view> W = Woerter(Text);
    const std::string_view NrWort = W[0];
    if (!NurZiffern(NrWort))
        return Fehler("ungültige Zeilennummer " + Zitat(NrWort) + " (erwartet 01 bis 25)");
    if (NrWort.size() != 2)
        return Fehler("die Zeilennummer " + Zitat(NrWort) + " muss zweistellig sein (01 bis 25)");
    const int n = (NrWort[0] - '0') * 10 + (NrWort[1] - '0');
    // Has to stand before n is used as an index: the arrays have 26 places, of which 1 to 25 are
    // program lines.
    if (n < 1 || n > TMaschine::LetzteZeile)
        return Fehler("die Zeilennummer " + Zitat(NrWort) + " liegt nicht zwischen 01 und 25");
    if (ProgrammZeile[n] != 0)
        return Fehler("Zeile " + Zweistellig(n) + " des Programms steht schon in Zeile "
            + std::to_string(ProgrammZeile[n]) + " der Datei");
    if (W.size() < 2)
        return Fehler("in Zeile " + Zweistellig(n)
            + " des Programms fehlt der Befehl (für keinen Befehl „-“ schreiben)");

    std::string Befehl;
    // The cell gets the table's text from BefehlsText rather than the word as typed, because
    // Eingebbar compares whole cell texts.
    if (W[1] != "-") {
        const std::optional<TBefehl> B = BefehlNamens(W[1]);
        if (!B)
            return Fehler("unbekannter Befehl " + Zitat(W[1]));
        Befehl.assign(TMaschine::BefehlsText(*B));
    }
    std::string Operand;
    if (W.size() >= 3) {
        const std::optional<std::string> Zelle = OperandZelle(W[2]);
        if (!Zelle)
            return Fehler("ungültiger Operand " + Zitat(W[2])
                + " (erwartet Register 1 oder 2 oder eine Zeile 01 bis 25)");
        Operand = *Zelle;
    }
    if (W.size() >= 4)
        return Fehler("überzählige Angabe " + Zitat(W[3]) + " am Zeilenende");
    // A known instruction passes with an empty or a register operand, so it takes a line operand
    // to fail here, and W[2] exists for the message. "05 stp 07" is refused this way, as stp is
    // not in BehaeltOperand's list.
    if (!Eingebbar(Befehl, Operand))
        return Fehler("eine Zeile als Operand (" + Zitat(W[2]) + ") lässt sich bei "
            + (Befehl.empty() ? std::string("keinem Befehl")
                              : std::string(Befehl.substr(Vorsatz.size())))
            + " nicht eingeben");
    // Nothing is stored until every check has passed, so a refused line leaves P as it was.
    P.Befehl[n] = std::move(Befehl);
    P.Operand[n] = std::move(Operand);
    ProgrammZeile[n] = Nr;
    EtwasGelesen = true;
    return true;
}

bool Eingebbar(std::string_view Befehl, std::string_view Operand)
{
    bool BefehlOk = Befehl.empty();
    for (const std::string_view B : Texte::Befehle)
        BefehlOk = BefehlOk || Befehl == B;
    if (!BefehlOk)
        return false;
    if (Operand.empty() || Operand == Texte::Register1 || Operand == Texte::Register2)
        return true;
    if (!IstZeilenOperand(Operand))
        return false;
    const std::string_view Zahl = Operand.substr(Vorsatz.size());
    // "   26" has the right form but names no line of the table. A valid line operand then depends
    // on the instruction.
    if (!OperandZelle(Zahl))
        return false;
    return BehaeltOperand(Befehl);
}

bool DateiLesbar(std::string_view& Bytes, TFehler& Fehler)
{
    // Measured with the byte order mark still in place; exactly 65536 bytes are accepted.
    if (Bytes.size() > GroessteDatei) {
        Fehler = { 0, "die Datei ist größer als 64 KiB" };
        return false;
    }
    if (Bytes.starts_with(Bom))
        Bytes.remove_prefix(Bom.size());
    // Some editors save "Unicode" as UTF-16 or UTF-32; say so rather than call it no program.
    // UTF-32 first: its little-endian mark begins as UTF-16's does.
    if (Bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4))
        || Bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
        Fehler = { 0, "die Datei ist in UTF-32 gespeichert (bitte als UTF-8 speichern)" };
        return false;
    }
    if (Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF")) {
        Fehler = { 0, "die Datei ist in UTF-16 gespeichert (bitte als UTF-8 speichern)" };
        return false;
    }
    // Tested after the mark is removed, so a file holding just a byte order mark counts as empty.
    if (Bytes.empty()) {
        Fehler = { 0, "die Datei ist leer" };
        return false;
    }
    return true;
}

// The next CR and LF are looked up only once the lines have passed them, so that a long file
// costs one pass.
TZeilen::TZeilen(std::string_view Bytes)
    : Text(Bytes)
    , CR(Bytes.find('\r'))
    , LF(Bytes.find('\n'))
{
}

bool TZeilen::Naechste(std::string_view& Zeile)
{
    // A line end at the very end of the text opens no further line: "a\n" gives one line.
    if (Pos >= Text.size())
        return false;
    // npos is the largest value and so never below Pos: once no CR is left, the text is not
    // searched for one again. The same goes for LF.
    if (CR < Pos)
        CR = Text.find('\r', Pos);
    if (LF < Pos)
        LF = Text.find('\n', Pos);
    const std::size_t Ende = std::min({ LF, CR, Text.size() });
    Zeile = Text.substr(Pos, Ende - Pos);
    ++ZeilenNr;
    Pos = Ende + 1;
    // CRLF is one line end. In "a\r\nb" CR is 1 and LF is 2, so Pos moves from 2 on to 3;
    // otherwise an empty line would come between and shift the line numbers.
    if (Ende == CR && Ende + 1 == LF)
        ++Pos;
    return true;
}

std::string Unlesbar(std::string_view Zeile)
{
    // Needs its own test, as a null byte is valid UTF-8.
    if (Zeile.find('\0') != std::string_view::npos)
        return "die Zeile enthält ein Nullbyte (ist das eine Textdatei?)";
    if (!GueltigesUtf8(Zeile))
        return "die Zeile ist kein gültiges UTF-8 (die Datei wurde wohl in einer anderen "
               "Kodierung gespeichert)";
    return {};
}

bool IstLampenname(std::string_view Name)
{
    const std::string S = Schluessel(Name);
    for (const std::string_view R : Reihennamen)
        if (S == Schluessel(R))
            return true;
    return false;
}

bool Lesen(std::string_view Bytes, TProgramm& Programm, TFehler& Fehler)
{
    if (!DateiLesbar(Bytes, Fehler))
        return false;
    // The lines fill a separate program, which replaces the caller's only after the last line has
    // passed. DateiLesbar has refused empty input, so at least one line comes and Kopf sees the
    // first.
    TProgramm Neu;
    TZeilenleser Leser(Neu, Fehler);
    TZeilen Zeilen(Bytes);
    std::string_view Zeile;
    while (Zeilen.Naechste(Zeile)) {
        const bool Gut = Zeilen.Nr() == 1 ? Kopf(Zeile, Fehler) : Leser.Zeile(Zeilen.Nr(), Zeile);
        if (!Gut)
            return false;
    }
    Programm = std::move(Neu);
    return true;
}

std::string Schreiben(const TProgramm& Programm)
{
    std::string Text(Kopfzeile);
    Text += '\n';
    for (int r = 0; r < 3; ++r) {
        Text += Reihennamen[r];
        Text += ": ";
        Text += std::to_string(Programm.Zaehler[r]);
        Text += '\n';
    }
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const std::string& B = Programm.Befehl[n];
        const std::string& O = Programm.Operand[n];
        if (B.empty() && O.empty())
            continue;
        const bool Ok = Eingebbar(B, O);
        ZweiStellig(Text, static_cast<unsigned>(n));
        Text += ' ';
        Text += DateiWort(B, Ok);
        if (!O.empty()) {
            Text += ' ';
            Text += DateiWort(O, Ok);
        }
        Text += '\n';
    }
    return Text;
}

TProgramm AusMaschine(const TMaschine& M)
{
    TProgramm P;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        P.Befehl[n] = M.Zelle(TMaschine::SpalteBefehl, n);
        P.Operand[n] = M.Zelle(TMaschine::SpalteOperand, n);
    }
    P.Zaehler = { M.Register1Zaehler, M.Register2Zaehler, M.SpeicherRegisterZaehler };
    return P;
}

std::string FehlerMeldung(std::string_view Dateiname, const TFehler& Fehler)
{
    std::string Text = "Datei: Fehler in ";
    if (Fehler.Zeile > 0)
        Text += "Zeile " + std::to_string(Fehler.Zeile) + " von ";
    Text += "„" + Harmlos(Dateiname, 60) + "“: ";
    Text += Fehler.Beschreibung;
    Text += '.';
    return Text;
}

std::string Harmlos(std::string_view Text, std::size_t HoechstensZeichen)
{
    // Counting stops one past the limit, which is enough to know that the text is too long without
    // reading it to its end.
    std::size_t Anzahl = 0;
    for (std::size_t i = 0; i < Text.size() && Anzahl <= HoechstensZeichen; ++Anzahl)
        i += Zeichen::Lies(Text, i).Laenge;
    const bool Kuerzen = Anzahl > HoechstensZeichen;
    // One character is given up for the "…": at a limit of 20, a text of 25 keeps 19. The test for
    // 0 keeps the unsigned subtraction from wrapping.
    const std::size_t Behalten = !Kuerzen ? Anzahl
        : HoechstensZeichen > 0           ? HoechstensZeichen - 1
                                          : 0;
    std::string Aus;
    std::size_t i = 0;
    for (std::size_t k = 0; k < Behalten; ++k) {
        const auto [Wert, Laenge] = Zeichen::Lies(Text, i);
        i += Laenge;
        if (Wert == Zeichen::Ungueltig || StoertZeile(Wert))
            Aus += Ersatz;
        else if (Wert < 0x20)
            Anhaengen(Aus, 0x2400 + Wert);
        else if (Wert == 0x7F)
            Anhaengen(Aus, 0x2421);
        else
            Anhaengen(Aus, Wert);
    }
    if (Kuerzen)
        Aus += Auslassung;
    return Aus;
}

}

// The machine's side of a program file. Kept here, apart from the instruction step, so that
// the step's code stays as it is.

void TMaschine::ProgrammLaden(const Programmdatei::TProgramm& P)
{
    // Has to come first: the lines skipped below rely on the reset having emptied the table.
    BitBtnResetClick();
    // A line the buttons could not have written stays empty, so that the machine never holds
    // what a pupil could not click in, whoever built the program.
    for (int n = 1; n <= LetzteZeile; ++n) {
        if (!Programmdatei::Eingebbar(P.Befehl[n], P.Operand[n]))
            continue;
        SetzeZelle(SpalteBefehl, n, P.Befehl[n]);
        SetzeZelle(SpalteOperand, n, P.Operand[n]);
    }
    for (const TReihe Reihe : { TReihe::Register1, TReihe::Register2, TReihe::SpeicherRegister }) {
        // A TProgramm can be filled by any caller, so the number is capped here at the eight lamps
        // of a row.
        Zaehler(Reihe) = std::min<std::uint8_t>(P.Zaehler[static_cast<std::size_t>(Reihe)], 8);
        ReiheNeuAufbauen(Reihe);
    }
}

void TMaschine::DateiMeldung(std::string_view Text) { Melde(Text); }
