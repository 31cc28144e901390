// The program table, Reset and the two displays, driven as a user drives them: clicks on the
// buttons, keys and pastes in the input display.
#include "FensterHilfe.h"

#include <QClipboard>
#include <QInputMethod>
#include <QTextBoundaryFinder>

using namespace Fenster;

namespace {

// Row 0 the headers; every line its number, "<---" in line 1, nothing else.
QString StartZelle(int Spalte, int Zeile)
{
    // Spalte indexes Kopf directly, so callers must keep it within 0 to 3.
    static const char* const Kopf[] = { "Zeilen-Nr.", "Befehl", "Reg./Zeile", "Zeiger" };
    if (Zeile == 0)
        return QLatin1String(Kopf[Spalte]);
    // The number carries the same three leading spaces as the commands and operands in the grid,
    // so a comparison that drops them fails.
    if (Spalte == 0)
        return QStringLiteral("   ") + Zweistellig(Zeile);
    if (Spalte == 3 && Zeile == 1)
        return QStringLiteral("<---");
    // A null QString compares equal to an empty one, so it matches a blank cell in either form.
    return QString();
}

// Everything a user can see of the machine, and the globals behind it, one entry a line.
QStringList Zustand(TFormBrimlo* Form)
{
    // The order of the entries is a contract: reset() patches single entries counted from the end.
    // The last is the line of globals, before it come Seite, Meldung, Eingabe and Display. A new
    // entry after the cells shifts those offsets.
    QStringList Bild;
    // The cell's text goes in last, so a percent sign in it cannot be taken for a place marker by
    // a later arg().
    for (int r = 0; r < TMaschine::RowCount; ++r)
        for (int c = 0; c < TMaschine::SpaltenAnzahl; ++c)
            Bild << QStringLiteral("Zelle %1,%2 '%3'").arg(c).arg(r).arg(Zelle(Form, c, r));
    Bild << Lampenreihe(Form, "BitBtnRegister10") << Lampenreihe(Form, "BitBtnRegister20")
         << Lampenreihe(Form, "BitBtnSpeicherRegister0");
    Bild << "Display '" + Finde<QLabel>(Form, QStringLiteral("PanelDisplay"))->text() + "'";
    Bild << "Eingabe '" + Eingabefeld(Form)->text() + "'";
    Bild << "Meldung '" + Status(Form, 0) + "'"
         << "Seite '" + Status(Form, 1) + "'";
    const TMaschine& M = Form->Maschine();
    // These values catch a difference that the window does not show, such as a switch left on
    // behind an unchanged table.
    Bild << QStringLiteral("Zeilen %1 %2 Zaehler %3 %4 %5 Schalter %6 %7")
                .arg(M.Zeilennummer)
                .arg(M.ZeilennummerJump)
                .arg(M.Register1Zaehler)
                .arg(M.Register2Zaehler)
                .arg(M.SpeicherRegisterZaehler)
                .arg(M.Jumpschalter)
                .arg(M.Einzelschrittschalter);
    return Bild;
}

// One key press per character a reader sees; a key beyond ASCII (an umlaut key, an emoji
// from a keyboard's picker) sends its whole text at once.
void Tippe(QWidget* Ziel, const QString& Text)
{
    // The finder stops at grapheme boundaries, so an emoji made of several code points comes out
    // as one piece. toNextBoundary() gives -1 past the end, which ends the loop; empty text sends
    // no key at all.
    QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, Text);
    int Start = 0;
    for (int Ende = Finder.toNextBoundary(); Ende > 0; Ende = Finder.toNextBoundary()) {
        const QString Zeichen = Text.mid(Start, Ende - Start);
        // A lone combining accent also has size 1, but it lies above 0x80 and so takes the other
        // branch, where its text is sent with an unknown key.
        if (Zeichen.size() == 1 && Zeichen[0].unicode() < 0x80)
            QTest::keyClick(Ziel, Zeichen[0].toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, Ziel, Qt::Key_unknown, Zeichen, Qt::NoModifier);
        Start = Ende;
    }
}

// Replaces the input display's text the way a user does: click in, select all, type.
void TippeEin(QWidget* Form, const QString& Text)
{
    QLineEdit* Feld = Eingabefeld(Form);
    QTest::mouseClick(Feld, Qt::LeftButton);
    QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
    // With nothing to type, the selection would stay in place and the old text with it, so Delete
    // removes it. Otherwise the first typed character replaces the selection, which lets even a
    // full field take new text.
    if (Text.isEmpty())
        QTest::keyClick(Feld, Qt::Key_Delete);
    else
        Tippe(Feld, Text);
}

// Returns a window that has the keyboard focus, which the checks on focusWidget() and the input
// method events rely on. The caller owns it, and it is destroyed at the end of the test function.
std::unique_ptr<TFormBrimlo> AktivesFenster()
{
    auto Form = NeuesFenster();
    Form->activateWindow();
    // Failing to become active gives a warning and does not stop the test here; what then fails is
    // the focus check further on.
    if (!QTest::qWaitForWindowExposed(Form.get()) || !QTest::qWaitForWindowActive(Form.get()))
        qWarning("Fenster nicht aktiv");
    return Form;
}

// Counts graphemes, not QChars: "ab" and one laughing emoji give 3, although size() is 4. Empty
// text gives 0.
int Zeichenzahl(const QString& Text)
{
    QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, Text);
    int Anzahl = 0;
    while (Finder.toNextBoundary() > 0)
        ++Anzahl;
    return Anzahl;
}

}

// Each test function builds its own window, so no machine state passes from one data row to the
// next; the application and the clipboard are shared. A slot ending in _data fills the table from
// which Qt Test runs the slot of the same name once per row, and QFETCH finds the columns by name
// and type.
class EditorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function and so before any window exists.
    void initTestCase() { AnwendungEinrichten(); }

    // Pins the table's geometry, texts and fonts as they are before any input. The sizes depend on
    // each other: 4 columns of 64 give the width of 256, 26 rows of 24 the height of 624.
    void tabelleNachStart()
    {
        auto Form = NeuesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        QVERIFY(Grid);
        QCOMPARE(Grid->rowCount(), 26);
        QCOMPARE(Grid->columnCount(), 4);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(Grid->columnWidth(c), 64);
        for (int r = 0; r < 26; ++r)
            QCOMPARE(Grid->rowHeight(r), 24);
        // A frame would take pixels from the viewport, and the exact size checked below would no
        // longer hold.
        QCOMPARE(Grid->frameShape(), QFrame::NoFrame);
        QVERIFY(Grid->showGrid());
        // All 26 rows fit the 624 pixels: nothing to scroll.
        QCOMPARE(Grid->viewport()->size(), QSize(256, 624));
        // The last row begins at 25 * 24 = 600, so its bottom edge is at most 623 if nothing is
        // scrolled or cut off.
        QVERIFY(Grid->visualItemRect(Grid->item(25, 3)).bottom() < 624);
        for (int r = 0; r < 26; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(Zelle(Form.get(), c, r), StartZelle(c, r));
        for (int c = 0; c < 4; ++c) {
            // An item can carry a font of its own that overrides the table's, so the header cells
            // are asked one by one.
            const QFont Titel = Grid->item(0, c)->font();
            QCOMPARE(Titel.family(), QStringLiteral("Arial"));
            QCOMPARE(Titel.pixelSize(), 13);
        }
        QCOMPARE(Grid->font().family(), QStringLiteral("Arial"));
        QCOMPARE(Grid->font().pixelSize(), 13);
    }

    // A double click and typing on any cell open no editor and change no text; selecting
    // cells changes nothing of the program either.
    void tabelleNichtBearbeitbar_data()
    {
        // The rows cover a header, a line number, a command, an operand, the pointer and the
        // bottom right corner. The lines written by Programmiere give "befehl" and
        // "operand_mit_text" a cell with text that an editor could destroy.
        QTest::addColumn<int>("Spalte");
        QTest::addColumn<int>("Zeile");
        QTest::newRow("kopf") << 1 << 0;
        QTest::newRow("nummer") << 0 << 3;
        QTest::newRow("befehl") << 1 << 1;
        QTest::newRow("operand_mit_text") << 2 << 2;
        QTest::newRow("zeiger") << 3 << 1;
        QTest::newRow("letzte") << 3 << 25;
    }

    void tabelleNichtBearbeitbar()
    {
        QFETCH(int, Spalte);
        QFETCH(int, Zeile);
        auto Form = AktivesFenster();
        Programmiere(Form.get(), { { 1, "Inc", 1 }, { 2, "Dec", 2 } });
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        // Taken after the program is written and before the first click, so that the later
        // comparison sees what mouse and keys did and nothing else.
        const QStringList Vorher = Zustand(Form.get());

        // visualItemRect() answers in viewport coordinates, which is why the clicks go to the
        // viewport and the keys to the table itself.
        const QPoint Ort = Grid->visualItemRect(Grid->item(Zeile, Spalte)).center();
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Ort);
        QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, Ort);
        // An open editor would take the focus from the table.
        QCOMPARE(QApplication::focusWidget(), Grid);
        QTest::keyClicks(Grid, QStringLiteral("xyz"));
        // F2 is the usual key to open an editor in Qt's item views; Delete and Backspace would be
        // the ones to empty a cell.
        for (const Qt::Key Taste : { Qt::Key_F2, Qt::Key_Delete, Qt::Key_Backspace })
            QTest::keyClick(Grid, Taste);
        QCOMPARE(QApplication::focusWidget(), Grid);
        // An item view creates its editor as a child of the viewport, so this finds one even if it
        // did not take the focus.
        QVERIFY(Grid->viewport()->findChildren<QLineEdit*>().isEmpty());
        // Arrow keys and a selected range move only the selection.
        QTest::keyClick(Grid, Qt::Key_Down);
        // Shift extends the selection from the current cell, and Ctrl+A then takes in the whole
        // table.
        QTest::keyClick(Grid, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(Grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Zustand(Form.get()), Vorher);
        // Return chooses the line as its button does (Pfeiltasten_test), and opens no editor
        // either.
        QTest::keyClick(Grid, Qt::Key_Return);
        // Zustand is not compared from here on: choosing a line writes a message, so the state may
        // differ.
        QCOMPARE(QApplication::focusWidget(), Grid);
        QVERIFY(Grid->viewport()->findChildren<QLineEdit*>().isEmpty());
    }

    void auswahlMoeglich()
    {
        auto Form = AktivesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        const QStringList Vorher = Zustand(Form.get());
        QTest::mouseClick(
            Grid->viewport(), Qt::LeftButton, {}, Grid->visualItemRect(Grid->item(4, 1)).center());
        // Exactly the clicked cell is selected, not its whole row. The list compares item
        // pointers, so an equal text in another cell would not do.
        QCOMPARE(Grid->selectedItems(), QList<QTableWidgetItem*> { Grid->item(4, 1) });
        QCOMPARE(Zustand(Form.get()), Vorher);
    }

    // Reset after whatever the user did: the start-up state, with its own message and the
    // input display's text kept; a click after it acts as it would after start-up.
    void reset_data()
    {
        // Null and empty strings differ in these columns: a null Eingabe means that nothing is
        // typed, a null Danach that no click follows the Reset.
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<QString>("Eingabe");
        QTest::addColumn<QString>("Danach");
        QTest::addColumn<QString>("MeldungDanach");

        QTest::newRow("programm") << QStringList { "ButtonZeile03", "ButtonInc", "ButtonRegister2",
            "ButtonZeile05", "ButtonJmp", "ButtonZeile09", "ButtonZeile12", "ButtonStp" }
                                  << QString() << QString() << QString();
        // Five, one and two lamps are lit in the three registers. The click afterwards must report
        // 01; a counter that survived Reset would make it 06.
        QTest::newRow("lampen") << QStringList { "ButtonRegister1Plus", "ButtonRegister1Plus",
            "ButtonRegister1Plus", "ButtonRegister1Plus", "ButtonRegister1Plus",
            "ButtonRegister2Plus", "ButtonSpeicherRegisterPlus", "ButtonSpeicherRegisterPlus" }
                                << QString() << "ButtonRegister1Plus"
                                << S("Register: Im Register 1 sind 01 Lampen gezündet.");
        QTest::newRow("offene_zeilenwahl")
            << QStringList { "ButtonZeile04", "ButtonJmp" } << QString() << "ButtonZeile07"
            << S("Auswahl: Zeilen-Nr.: 07 gewählt.");
        QTest::newRow("eingabe_abc") << QStringList {} << "abc" << QString() << QString();
        // The first Reset is part of the preparation, so the one under test meets a machine that
        // has already been reset and still holds the text "xy".
        QTest::newRow("zweimal") << QStringList { "ButtonRegister2Plus", "ButtonZeile02",
            "ButtonNop", "BitBtnReset" }
                                 << "xy" << QString() << QString();
        QTest::newRow("nach_lauf")
            << QStringList { "ButtonNop", "ButtonZeile02", "ButtonStp", "BitBtnStart" } << QString()
            << QString() << QString();
        QTest::newRow("im_einzelschritt")
            << QStringList { "ButtonNop", "ButtonZeile02", "ButtonNop", "BitBtnEinzelschritt" }
            << QString() << "BitBtnEinzelschritt"
            << S("Computer: Fehler: Kein Befehl in Zeile: 01!");
    }

    void reset()
    {
        QFETCH(QStringList, Vorher);
        QFETCH(QString, Eingabe);
        QFETCH(QString, Danach);
        QFETCH(QString, MeldungDanach);

        auto Form = AktivesFenster();
        // The expectation is the start-up state itself, with single entries replaced: Eingabe if
        // something was typed, then Meldung and Seite. Every other entry must come back exactly as
        // it was.
        QStringList Erwartet = Zustand(Form.get());
        const QStringList Start = Erwartet;
        if (!Eingabe.isNull()) {
            TippeEin(Form.get(), Eingabe);
            Erwartet[Erwartet.size() - 4] = "Eingabe '" + Eingabe + "'";
        }
        for (const QString& Name : Vorher)
            Klicke(Form.get(), Name);
        // Guards the row itself: if the clicks had changed nothing, the comparison after Reset
        // would prove nothing.
        QVERIFY(Zustand(Form.get()) != Start);

        Klicke(Form.get(), QStringLiteral("BitBtnReset"));
        Erwartet[Erwartet.size() - 3] = S("Meldung 'Computer: Reset ausgeführt.'");
        Erwartet[Erwartet.size() - 2] = QStringLiteral("Seite ''");
        QCOMPARE(Zustand(Form.get()), Erwartet);
        // The machine's copy of the input is checked as well as the field. For rows without typing
        // the null string becomes an empty std::string.
        QCOMPARE(Form->Maschine().EingabeDisplay(), Eingabe.toStdString());
        // The store is compared at its full length: 21 spaces, not an empty string.
        QCOMPARE(Form->Maschine().DisplayStore(), std::string(21, ' '));

        if (!Danach.isNull()) {
            Klicke(Form.get(), Danach);
            QCOMPARE(Status(Form.get(), 0), MeldungDanach);
            if (Danach == QLatin1String("ButtonRegister1Plus"))
                QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
            if (Danach == QLatin1String("ButtonZeile07")) {
                QCOMPARE(Zelle(Form.get(), 2, 4), QString());
                QCOMPARE(Zelle(Form.get(), 3, 7), QStringLiteral("<---"));
            }
        }
    }

    // The road of a typical program: two lamps, four lines written with clicks, one run.
    void ueberblicksProgramm_data()
    {
        QTest::addColumn<QString>("Lauf");
        QTest::newRow("start") << "BitBtnStart";
        QTest::newRow("einzelschritt") << "BitBtnEinzelschritt";
    }

    void ueberblicksProgramm()
    {
        QFETCH(QString, Lauf);
        auto Form = NeuesFenster();
        QWidget* W = Form.get();
        const struct {
            const char* Knopf;
            const char* Meldung;
            const char* Seite;
        } Schritte[] = {
            { "ButtonRegister1Plus", "Register: Im Register 1 sind 01 Lampen gezündet.", "" },
            { "ButtonRegister1Plus", "Register: Im Register 1 sind 02 Lampen gezündet.", "" },
            { "ButtonZeile01", "Auswahl: Zeilen-Nr.: 01 gewählt.", "" },
            { "ButtonDec", "Auswahl: Befehl:   dec gewählt.", "" },
            { "ButtonRegister1", "Auswahl: Register: 1 gewählt.", "" },
            { "ButtonZeile02", "Auswahl: Zeilen-Nr.: 02 gewählt.", "" },
            { "ButtonIsz", "Auswahl: Befehl:   isz gewählt.", "" },
            { "ButtonRegister1", "Auswahl: Register: 1 gewählt.", "" },
            { "ButtonZeile03", "Auswahl: Zeilen-Nr.: 03 gewählt.", "" },
            { "ButtonJmp",
                "Auswahl: Befehl: jmp gewählt. Wichtig! Die nächste Auswahl der Zeilen-Nr. wird "
                "als Sprung in aktueller Zeile eingetragen.",
                "Wähle eine Zeilen-Nr.!" },
            { "ButtonZeile01", "Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt.", "" },
            { "ButtonZeile04", "Auswahl: Zeilen-Nr.: 04 gewählt.", "" },
            { "ButtonStp", "Auswahl: Befehl:   stp gewählt.", "" },
        };
        for (const auto& Schritt : Schritte) {
            Klicke(W, QLatin1String(Schritt.Knopf));
            QCOMPARE(Status(W, 0), S(Schritt.Meldung));
            QCOMPARE(Status(W, 1), S(Schritt.Seite));
        }
        // Entry n - 1 belongs to line n. stp has no operand, so its second text is empty.
        const char* const Programm[][2] = { { "   dec", "   1" }, { "   isz", "   1" },
            { "   jmp", "   01" }, { "   stp", "" } };
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(Zelle(W, 1, n), QLatin1String(Programm[n - 1][0]));
            QCOMPARE(Zelle(W, 2, n), QLatin1String(Programm[n - 1][1]));
        }
        // The jump's target choice must not have left a trace in the lines below the program.
        for (int n = 5; n <= 25; ++n) {
            QCOMPARE(Zelle(W, 1, n), QString());
            QCOMPARE(Zelle(W, 2, n), QString());
        }
        QCOMPARE(Zeigerspalte(W), Zeiger("---<"));
        QCOMPARE(Lampenreihe(W, "BitBtnRegister10"), Lampen(2));

        if (Lauf == QLatin1String("BitBtnEinzelschritt")) {
            // Lines 1, 2, 3, 1, 2 (which skips line 3) and 4, one per click.
            const struct {
                const char* Meldung;
                int Lampen;
                const char* Zeiger;
            } Takte[] = {
                { "Computer: Befehl Nr: 01 dec abgearbeitet.", 1, ".<" },
                { "Computer: Befehl Nr: 02 isz abgearbeitet.", 1, "..<" },
                { "Computer: Befehl Nr: 03 jmp abgearbeitet.", 1, "<.." },
                { "Computer: Befehl Nr: 01 dec abgearbeitet.", 0, ".<." },
                { "Computer: Befehl Nr: 02 isz abgearbeitet.", 0, "...<" },
            };
            for (const auto& Takt : Takte) {
                Klicke(W, Lauf);
                QCOMPARE(Status(W, 0), S(Takt.Meldung));
                QCOMPARE(Status(W, 1), QString());
                QCOMPARE(Lampenreihe(W, "BitBtnRegister10"), Lampen(Takt.Lampen));
                QCOMPARE(Zeigerspalte(W), Zeiger(Takt.Zeiger));
            }
        }
        Klicke(W, Lauf);
        QCOMPARE(Status(W, 0), S("Computer: Programm erfolgreich ausgeführt."));
        QCOMPARE(Status(W, 1), S("Gratuliere!   :)   ><>"));
        QCOMPARE(Zeigerspalte(W), Zeiger("...<"));
        QCOMPARE(Lampenreihe(W, "BitBtnRegister10"), Lampen(0));
        QCOMPARE(Form->Maschine().Register1Zaehler, 0);
        // The end of the program must also switch single stepping off.
        QVERIFY(!Form->Maschine().Einzelschrittschalter);
        // Running the program must leave its commands in the table.
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(Zelle(W, 1, n), QLatin1String(Programm[n - 1][0]));
    }

    // The input display keeps seven characters as a reader counts them, never half of one,
    // whichever way the text comes in; the machine holds what the field shows.
    void eingabeDisplay_data()
    {
        // Von and Bis are the cursor, or the selection if they differ, before the input; Art is
        // the way the text comes in. Von, Bis and Cursor count QChars, while the limit counts
        // characters, so a full field can have a cursor position above 7.
        QTest::addColumn<QString>("Anfang");
        QTest::addColumn<int>("Von");
        QTest::addColumn<int>("Bis");
        QTest::addColumn<QString>("Art");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Erwartet");
        QTest::addColumn<int>("Cursor");

        // Each of these is one character to a reader but takes several QChars: Lachen 2, Familie 8
        // (three emojis and two joiners), Daumen 4 (hand and skin tone).
        const QString Lachen = S("😀");
        const QString Familie = S("👨‍👩‍👧");
        const QString Daumen = S("👍🏽");
        QTest::newRow("tippen_zehn") << "" << 0 << 0 << "tippen"
                                     << "abcdefghij"
                                     << "abcdefg" << 7;
        QTest::newRow("tippen_umlaute")
            << "" << 0 << 0 << "tippen" << S("äöüÄÖÜßx") << S("äöüÄÖÜß") << 7;
        QTest::newRow("voll_tippen") << "abcdefg" << 7 << 7 << "tippen"
                                     << "h"
                                     << "abcdefg" << 7;
        // A full field refuses the new character instead of pushing the last one out, and the
        // cursor stays at 3.
        QTest::newRow("voll_in_der_mitte") << "abcdefg" << 3 << 3 << "tippen"
                                           << "X"
                                           << "abcdefg" << 3;
        QTest::newRow("emoji_tippen")
            << "" << 0 << 0 << "tippen" << Lachen.repeated(8) << Lachen.repeated(7) << 14;
        // Both emojis arrive in one commit but one place is free, so the first is kept whole and
        // the cursor is at 6 + 2 = 8.
        QTest::newRow("emoji_eingabemethode")
            << "abcdef" << 6 << 6 << "eingabemethode" << Lachen + Lachen << "abcdef" + Lachen << 8;
        // The family fills the one free place as a whole and the x is dropped: 6 + 8 = 14 for the
        // cursor.
        QTest::newRow("familie_einfuegen") << "abcdef" << 6 << 6 << "einfuegen" << Familie + "x"
                                           << "abcdef" + Familie << 6 + int(Familie.size());
        QTest::newRow("hautton_tippen") << "abcdef" << 6 << 6 << "tippen" << Daumen
                                        << "abcdef" + Daumen << 6 + int(Daumen.size());
        QTest::newRow("hautton_eingabemethode_voll")
            << "abcdefg" << 7 << 7 << "eingabemethode" << Daumen << "abcdefg" << 7;
        QTest::newRow("emojis_einfuegen_am_ende")
            << "abcde" << 5 << 5 << "einfuegen" << Lachen.repeated(3) << "abcde" + Lachen + Lachen
            << 9;
        // Three places are free, so XYZ is kept, the text behind the cursor survives, and the
        // cursor ends at 2 + 3 = 5.
        QTest::newRow("einfuegen_mitte") << "abcd" << 2 << 2 << "einfuegen"
                                         << "XYZUVW"
                                         << "abXYZcd" << 5;
        // The selected "cd" goes first, which leaves five characters and two free places: "WX"
        // fits and "YZ" does not.
        QTest::newRow("einfuegen_ueber_auswahl") << "abcdefg" << 2 << 4 << "einfuegen"
                                                 << "WXYZ"
                                                 << "abWXefg" << 4;
        QTest::newRow("emoji_in_die_mitte_eine_luecke")
            << "abcdef" << 3 << 3 << "einfuegen" << Lachen + Lachen << "abc" + Lachen + "def" << 5;
        // The accent joins the e before it, so the count stays at seven and the field accepts it
        // although it is full. The text now has eight QChars.
        QTest::newRow("kombinierend_am_vollen_ende")
            << "abcdefe" << 7 << 7 << "tippen" << S("\u0301") << S("abcdefe\u0301") << 8;
        // An Art other than the three named in the test ends in its last branch, the Backspace
        // key.
        QTest::newRow("loeschen") << "abc" << 3 << 3 << "ruecktaste"
                                  << ""
                                  << "ab" << 2;
        // The group of three characters takes 4 QChars, so 1.4 million are pasted. Seven
        // characters remain, two groups and one more letter, and the cursor is at 4 + 4 + 1 = 9.
        QTest::newRow("megabyte") << "" << 0 << 0 << "einfuegen" << S("äb😀").repeated(350000)
                                  << S("äb😀äb😀ä") << 9;
    }

    void eingabeDisplay()
    {
        QFETCH(QString, Anfang);
        QFETCH(int, Von);
        QFETCH(int, Bis);
        QFETCH(QString, Art);
        QFETCH(QString, Text);
        QFETCH(QString, Erwartet);
        QFETCH(int, Cursor);

        auto Form = AktivesFenster();
        QLineEdit* Feld = Eingabefeld(Form.get());
        QVERIFY(Feld);
        TippeEin(Form.get(), Anfang);
        // Makes sure that the starting text got in unchanged; otherwise Von and Bis would point to
        // the wrong places.
        QCOMPARE(Feld->text(), Anfang);
        Feld->setCursorPosition(Von);
        if (Bis != Von)
            Feld->setSelection(Von, Bis - Von);

        if (Art == QLatin1String("tippen")) {
            Tippe(Feld, Text);
        } else if (Art == QLatin1String("eingabemethode")) {
            // The event below goes to the focus object, so that object must exist and accept input
            // methods.
            QVERIFY(QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant()).toBool());
            QInputMethodEvent Ereignis;
            Ereignis.setCommitString(Text);
            QApplication::sendEvent(QGuiApplication::focusObject(), &Ereignis);
        } else if (Art == QLatin1String("einfuegen")) {
            // The clipboard is shared with the whole desktop, so it is filled right before the
            // paste.
            QApplication::clipboard()->setText(Text);
            QTest::keyClick(Feld, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(Feld, Qt::Key_Backspace);
        }

        QCOMPARE(Feld->text(), Erwartet);
        QVERIFY(Zeichenzahl(Feld->text()) <= 7);
        // No half character: every surrogate has its partner.
        QCOMPARE(QString::fromUtf8(Feld->text().toUtf8()), Feld->text());
        QCOMPARE(Feld->cursorPosition(), Cursor);
        // The machine holds UTF-8, so toStdString() gives the bytes to compare with.
        QCOMPARE(Form->Maschine().EingabeDisplay(), Erwartet.toStdString());
        // The user can still edit what is left.
        QTest::keyClick(Feld, Qt::Key_End);
        QTest::keyClick(Feld, Qt::Key_Backspace);
        // How much one Backspace takes from a composed character is left open here; what counts is
        // that field and machine agree afterwards.
        QCOMPARE(Form->Maschine().EingabeDisplay(), Feld->text().toStdString());
    }

    // The display store's bytes, drawn as UTF-8: a character cut by lds shows as a
    // replacement character, while the bytes stay as lds left them.
    void displayStore_data()
    {
        // Position i belongs to input i, and positions count bytes from 1. The store has 21 bytes,
        // so a row with umlauts can show fewer characters than that.
        QTest::addColumn<QStringList>("Eingaben");
        QTest::addColumn<QList<int>>("Positionen");
        QTest::addColumn<QString>("Sichtbar");
        QTest::addColumn<QByteArray>("Bytes");

        // The umlaut takes two bytes, so the word fills 6 of the 21 and 15 spaces remain, while
        // the label shows 5 + 15 = 20 characters.
        QTest::newRow("umlaut_ganz")
            << QStringList { S("HÄLLO") } << QList<int> { 1 } << S("HÄLLO") + QString(15, ' ')
            << QByteArray("H\xC3\x84LLO") + QByteArray(15, ' ');
        // At position 21 there is room for one byte: C3 is stored, its partner 84 is dropped, and
        // the lone C3 is drawn as U+FFFD.
        QTest::newRow("umlaut_am_ende_abgeschnitten")
            << QStringList { S("Ä") } << QList<int> { 21 } << QString(20, ' ') + QChar(0xFFFD)
            << QByteArray(20, ' ') + "\xC3";
        // The first input writes C3 84 C3 84, then the x at position 2 replaces the first 84. What
        // is left is a lone C3, the x, a whole umlaut and 17 spaces.
        QTest::newRow("umlaut_halb_ueberschrieben")
            << QStringList { S("ÄÄ"), "x" } << QList<int> { 1, 2 }
            << QChar(0xFFFD) + S("xÄ") + QString(17, ' ')
            << QByteArray("\xC3x\xC3\x84") + QByteArray(17, ' ');
        // Positions 19, 20 and 21 take ABC; the rest is cut off and does not wrap round to the
        // start.
        QTest::newRow("ascii_bis_zum_rand")
            << QStringList { "ABCDEFG" } << QList<int> { 19 } << QString(18, ' ') + "ABC"
            << QByteArray(18, ' ') + "ABC";
    }

    void displayStore()
    {
        QFETCH(QStringList, Eingaben);
        QFETCH(QList<int>, Positionen);
        QFETCH(QString, Sichtbar);
        QFETCH(QByteArray, Bytes);

        auto Form = AktivesFenster();
        QWidget* W = Form.get();
        QList<TProgrammzeile> Programm;
        // Line i + 1 gets the lds for position i, and the Stp follows directly after the last one,
        // so the number of steps is known.
        for (int i = 0; i < Positionen.size(); ++i)
            Programm.append({ i + 1, "Lds", 0, Positionen[i] });
        Programm.append({ int(Positionen.size()) + 1, "Stp" });
        Programmiere(W, Programm);

        // One step per lds, each with the input display typed in just before it.
        for (const QString& Eingabe : Eingaben) {
            TippeEin(W, Eingabe);
            Klicke(W, QStringLiteral("BitBtnEinzelschritt"));
            // The line number is left out of the comparison, so the same check serves for each
            // lds; on failure the whole message is printed.
            QVERIFY2(Status(W, 0).endsWith(QLatin1String(" lds abgearbeitet.")),
                qPrintable(Status(W, 0)));
        }
        Klicke(W, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(Status(W, 0), S("Computer: Programm erfolgreich ausgeführt."));

        // The view does not own its bytes, so it must be used while the form lives. Its size is
        // passed on explicitly because a string_view need not end in a zero byte.
        const std::string_view Gespeichert = Form->Maschine().DisplayStore();
        QCOMPARE(QByteArray(Gespeichert.data(), qsizetype(Gespeichert.size())), Bytes);
        QCOMPARE(Finde<QLabel>(W, QStringLiteral("PanelDisplay"))->text(), Sichtbar);
    }
};

// Generates main() with the application object. The moc file is included after it because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(EditorTest)
#include "Editor_test.moc"
