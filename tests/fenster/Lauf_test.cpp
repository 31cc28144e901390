// Programs run through the window: clicked in, run with Start or step by step, the ids input
// box answered through the real dialog.
#include "FensterHilfe.h"

#include <QLineEdit>

using Fenster::Eingabefeld;
using Fenster::Finde;
using Fenster::Klicke;
using Fenster::Lampen;
using Fenster::Lampenreihe;
using Fenster::Status;
using Fenster::Zeiger;
using Fenster::Zeigerspalte;
using TProgramm = QList<Fenster::TProgrammzeile>;

// One click of a single-step sequence and what the window shows after it.
struct TKlick {
    // Button names and pointer pictures are raw pointers, kept in the test table and read only
    // after the data function has returned. They must therefore point to string literals, which
    // live as long as the program.
    const char* Knopf;
    const char* Zeiger;
    QString Meldung;
    // Number of lamps lit in register 1. A row that leaves it out expects the register to be dark.
    int Register1 = 0;
};
using TKlickfolge = QList<TKlick>;

// How the ids box is closed.
enum class TAntwort { Bestaetigen, Abbrechen, Schliessen };

// QTest carries table values in QVariant, so each of these types has to be declared before
// addColumn or QFETCH uses it. The macro specialises a Qt template and must stay outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(TProgramm)
Q_DECLARE_METATYPE(TKlickfolge)
Q_DECLARE_METATYPE(TAntwort)

namespace {

const QString Erfolg = QStringLiteral("Computer: Programm erfolgreich ausgeführt.");
// Expected in the second status field after a run that reached stp; the rows of start_data that
// end in an error expect that field to be empty.
const QString Gratuliere = QStringLiteral("Gratuliere!   :)   ><>");
// Shown while the box of a Start run is open, and also after a single step over ids, where no box
// opens.
const QString IdsMeldung
    = QStringLiteral("Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!");
const QString IdsSeite = QStringLiteral("Im Start-Betrieb: Input-Box.");

// Fills expected display texts up to the 21 places of the display: HALLO takes 5, so it is
// followed by Leer(16).
QString Leer(int n) { return QString(n, QLatin1Char(' ')); }

// Has to be called before the click that starts the run, because that click does not return until
// the box is closed. The lambda runs after this function has ended, so it holds copies of Art and
// Text. Text matters only for Bestaetigen.
void IdsSchliessen(TAntwort Art, const QString& Text)
{
    Fenster::BeimNaechstenDialog([Art, Text](QWidget* Dialog) {
        auto* Box = qobject_cast<QInputDialog*>(Dialog);
        if (Box && Art == TAntwort::Bestaetigen) {
            Box->setTextValue(Text);
            Box->accept();
        } else if (Box && Art == TAntwort::Abbrechen) {
            Box->reject();
        } else {
            // Serves Schliessen, and also a dialog that is no QInputDialog: closing it lets the
            // waiting click return, and the test then fails on its comparisons instead of hanging.
            Dialog->close();
        }
    });
}

// The field must be empty beforehand, since the whole text is compared with what was typed. A
// failing check here leaves only this helper; the calling test runs on, though QTest has already
// recorded the failure.
void EingabeTippen(QWidget* Form, const QString& Text)
{
    QLineEdit* Edit = Eingabefeld(Form);
    QVERIFY(Edit);
    QTest::keyClicks(Edit, Text);
    QCOMPARE(Edit->text(), Text);
}

QString Eingabe(QWidget* Form)
{
    QLineEdit* Edit = Eingabefeld(Form);
    return Edit ? Edit->text() : QString();
}

// Reads the label that lds writes to and cds blanks; the text keeps its padding, so expected
// values must include the blanks.
QString DisplayStore(QWidget* Form)
{
    auto* Panel = Finde<QLabel>(Form, QStringLiteral("PanelDisplay"));
    return Panel ? Panel->text() : QString();
}

}

// QTest runs each private slot as a test, and a slot with a partner ending in _data once per row
// of that partner's table. Every test builds its own window, so lamps, program and marks never
// carry over from one row to the next.
class LaufTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    // Each row lists buttons to click first, the program, and then the state expected once Start
    // has finished. In a program line the number after the instruction is the register; a fourth
    // value, with the register set to 0, is a line number or display position.
    void start_data()
    {
        QTest::addColumn<QStringList>("Vorher");
        QTest::addColumn<TProgramm>("Programm");
        QTest::addColumn<QString>("Zeigerbild");
        QTest::addColumn<QString>("Register1");
        QTest::addColumn<QString>("Register2");
        QTest::addColumn<QString>("Speicher");
        QTest::addColumn<QString>("Meldung");
        QTest::addColumn<QString>("Seite");

        const QStringList Zweimal1 { "ButtonRegister1Plus", "ButtonRegister1Plus" };
        const TProgramm Ueberblick { { 1, "Dec", 1 }, { 2, "Isz", 1 }, { 3, "Jmp", 0, 1 },
            { 4, "Stp" } };
        QTest::newRow("Überblick: 1 2 3 1 2 4")
            << Zweimal1 << Ueberblick << Zeiger("...<") << Lampen(0) << Lampen(0) << Lampen(0)
            << Erfolg << Gratuliere;
        // Eight lamps take 24 steps: eight times dec and isz, seven times jmp, and one stp.
        QStringList Achtmal1;
        for (int i = 0; i < 8; ++i)
            Achtmal1 << "ButtonRegister1Plus";
        // Many steps through the same lines with changing counters are no endless loop.
        QTest::newRow("Überblick mit acht Lampen")
            << Achtmal1 << Ueberblick << Zeiger("...<") << Lampen(0) << Lampen(0) << Lampen(0)
            << Erfolg << Gratuliere;
        // From 3 lamps, sto copies 3 to the memory register, dec leaves 2, rex swaps so that
        // register 1 holds 0 and register 2 holds 2, and lod brings the 3 back into register 1.
        QTest::newRow("Register: sto dec rex lod")
            << QStringList { "ButtonRegister1Plus", "ButtonRegister1Plus", "ButtonRegister1Plus" }
            << TProgramm { { 1, "Sto", 1 }, { 2, "Dec", 1 }, { 3, "Rex" }, { 4, "Lod", 1 },
                   { 5, "Stp" } }
            << Zeiger("....<") << Lampen(3) << Lampen(2) << Lampen(3) << Erfolg << Gratuliere;
        QTest::newRow("ise springt und markiert die übersprungene Zeile")
            << QStringList {} << TProgramm { { 1, "Ise" }, { 2, "Inc", 1 }, { 3, "Stp" } }
            << Zeiger("..<") << Lampen(0) << Lampen(0) << Lampen(0) << Erfolg << Gratuliere;
        QTest::newRow("isz springt und markiert nur sich")
            << QStringList {} << TProgramm { { 1, "Isz", 2 }, { 2, "Inc", 1 }, { 3, "Stp" } }
            << Zeiger(".-<") << Lampen(0) << Lampen(0) << Lampen(0) << Erfolg << Gratuliere;
        QTest::newRow("leeres Programm")
            << QStringList {} << TProgramm {} << Zeiger("<") << Lampen(0) << Lampen(0) << Lampen(0)
            << QStringLiteral("Computer: Fehler: Kein Befehl in Zeile: 01!") << QString();
        QTest::newRow("Fehler in Zeile 4 lässt die Lampen stehen")
            << QStringList { "ButtonSpeicherRegisterPlus" }
            << TProgramm { { 1, "Inc", 1 }, { 2, "Inc", 2 }, { 3, "Dec", 1 }, { 4, "Dec", 1 },
                   { 5, "Stp" } }
            << Zeiger("...<") << Lampen(0) << Lampen(1) << Lampen(1)
            << QStringLiteral("Computer: Fehler: Register 1: Unterschreitung durch dec-Befehl!")
            << QString();
        // Every line up to the last is filled, so the run leaves the table without meeting stp or
        // an empty line. No line is left for the pointer, which is why the expected picture is all
        // dots.
        TProgramm Nops;
        for (int n = 1; n <= TMaschine::LetzteZeile; ++n)
            Nops.append({ n, "Nop" });
        QTest::newRow("25 nop: Zeilenüberlauf ohne Zeiger")
            << QStringList {} << Nops << QString(TMaschine::LetzteZeile, QLatin1Char('.'))
            << Lampen(0) << Lampen(0) << Lampen(0)
            << QStringLiteral("Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!")
            << QString();
        // The jmp changes nothing and leads to itself, so the line shows the pointer and the run
        // must end with an error instead of spinning.
        QTest::newRow("jmp auf die eigene Zeile")
            << QStringList {} << TProgramm { { 1, "Jmp", 0, 1 }, { 2, "Stp" } } << Zeiger("<")
            << Lampen(0) << Lampen(0) << Lampen(0)
            << QStringLiteral("Computer: Fehler: Endlosschleife ab Zeile: 01!") << QString();
        QTest::newRow("Schleife über drei Zeilen")
            << QStringList { "ButtonRegister2Plus" }
            << TProgramm { { 1, "Nop" }, { 2, "Inc", 1 }, { 3, "Dec", 1 }, { 4, "Jmp", 0, 2 },
                   { 5, "Stp" } }
            << Zeiger(".<..") << Lampen(0) << Lampen(1) << Lampen(0)
            << QStringLiteral("Computer: Fehler: Endlosschleife ab Zeile: 02!") << QString();
    }

    // Klicke returns only when the run has ended, so everything below reads the final state. QTEST
    // compares a value with the column of the given name in the current row.
    void start()
    {
        QFETCH(QStringList, Vorher);
        QFETCH(TProgramm, Programm);
        auto Form = Fenster::NeuesFenster();
        for (const QString& Knopf : Vorher)
            Klicke(Form.get(), Knopf);
        Fenster::Programmiere(Form.get(), Programm);
        Klicke(Form.get(), QStringLiteral("BitBtnStart"));

        QTEST(Zeigerspalte(Form.get()), "Zeigerbild");
        QTEST(Lampenreihe(Form.get(), "BitBtnRegister10"), "Register1");
        QTEST(Lampenreihe(Form.get(), "BitBtnRegister20"), "Register2");
        QTEST(Lampenreihe(Form.get(), "BitBtnSpeicherRegister0"), "Speicher");
        QTEST(Status(Form.get(), 0), "Meldung");
        QTEST(Status(Form.get(), 1), "Seite");
        // The program itself is left as it was written.
        for (const Fenster::TProgrammzeile& P : Programm)
            QCOMPARE(Fenster::Zelle(Form.get(), TMaschine::SpalteBefehl, P.Zeile),
                QStringLiteral("   ") + QString::fromLatin1(P.Befehl).toLower());
    }

    // Each row is one window and a list of clicks; the expected values describe the window after
    // that click, so lamps add up along the list.
    void einzelschritte_data()
    {
        QTest::addColumn<TProgramm>("Programm");
        QTest::addColumn<TKlickfolge>("Klicks");

        const char* Schritt = "BitBtnEinzelschritt";
        // The step onto stp leaves the picture as it was and only changes the message. The next
        // click starts a new run: the marks are cleared, but the register is kept, so inc takes it
        // from 1 to 2.
        QTest::newRow("inc nop stp, dann ein neuer Lauf")
            << TProgramm { { 1, "Inc", 1 }, { 2, "Nop" }, { 3, "Stp" } }
            << TKlickfolge {
                   { Schritt, ".<", "Computer: Befehl Nr: 01 inc abgearbeitet.", 1 },
                   { Schritt, "..<", "Computer: Befehl Nr: 02 nop abgearbeitet.", 1 },
                   { Schritt, "..<", Erfolg, 1 },
                   { Schritt, ".<", "Computer: Befehl Nr: 01 inc abgearbeitet.", 2 },
               };
        QTest::newRow("Fehler, dann wieder ab Zeile 1")
            << TProgramm { { 1, "Nop" }, { 2, "Nop" } }
            << TKlickfolge {
                   { Schritt, ".<", "Computer: Befehl Nr: 01 nop abgearbeitet." },
                   { Schritt, "..<", "Computer: Befehl Nr: 02 nop abgearbeitet." },
                   { Schritt, "..<", "Computer: Fehler: Kein Befehl in Zeile: 03!" },
                   { Schritt, ".<", "Computer: Befehl Nr: 01 nop abgearbeitet." },
               };
        QTest::newRow("Zeilenknopf wählt die nächste Zeile")
            << TProgramm { { 1, "Nop" }, { 2, "Stp" }, { 7, "Inc", 1 }, { 8, "Stp" } }
            << TKlickfolge {
                   { Schritt, ".<", "Computer: Befehl Nr: 01 nop abgearbeitet." },
                   { "ButtonZeile07", "------<", "Auswahl: Zeilen-Nr.: 07 gewählt." },
                   { Schritt, "------.<", "Computer: Befehl Nr: 07 inc abgearbeitet.", 1 },
                   { Schritt, "------.<", Erfolg, 1 },
               };
        QTest::newRow("Start mitten im Einzelschritt beginnt bei Zeile 1")
            << TProgramm { { 1, "Inc", 1 }, { 2, "Inc", 1 }, { 3, "Inc", 1 }, { 4, "Inc", 1 },
                   { 5, "Nop" }, { 6, "Stp" } }
            << TKlickfolge {
                   { Schritt, ".<", "Computer: Befehl Nr: 01 inc abgearbeitet.", 1 },
                   { Schritt, "..<", "Computer: Befehl Nr: 02 inc abgearbeitet.", 2 },
                   { Schritt, "...<", "Computer: Befehl Nr: 03 inc abgearbeitet.", 3 },
                   { Schritt, "....<", "Computer: Befehl Nr: 04 inc abgearbeitet.", 4 },
                   { "BitBtnStart", ".....<", Erfolg, 8 },
               };
        QTest::newRow("Reset mitten im Einzelschritt")
            << TProgramm { { 1, "Inc", 1 }, { 2, "Nop" }, { 3, "Stp" } }
            << TKlickfolge {
                   { Schritt, ".<", "Computer: Befehl Nr: 01 inc abgearbeitet.", 1 },
                   { Schritt, "..<", "Computer: Befehl Nr: 02 nop abgearbeitet.", 1 },
                   { "BitBtnReset", "<", "Computer: Reset ausgeführt." },
                   { Schritt, "<", "Computer: Fehler: Kein Befehl in Zeile: 01!" },
               };
    }

    void einzelschritte()
    {
        QFETCH(TProgramm, Programm);
        QFETCH(TKlickfolge, Klicks);
        auto Form = Fenster::NeuesFenster();
        Fenster::Programmiere(Form.get(), Programm);
        for (int i = 0; i < Klicks.size(); ++i) {
            const TKlick& K = Klicks[i];
            Klicke(Form.get(), QLatin1String(K.Knopf));
            // Names the click, counted from 1, in every failure text. QTest itself reports only
            // the row, and the same button occurs several times in one list.
            const QString Wo = QStringLiteral("Klick %1 (%2)").arg(i + 1).arg(K.Knopf);
            QVERIFY2(Zeigerspalte(Form.get()) == Zeiger(K.Zeiger),
                qPrintable(Wo + QStringLiteral(": ") + Zeigerspalte(Form.get())));
            QVERIFY2(Status(Form.get(), 0) == K.Meldung,
                qPrintable(Wo + QStringLiteral(": ") + Status(Form.get(), 0)));
            QVERIFY2(Lampenreihe(Form.get(), "BitBtnRegister10") == Lampen(K.Register1),
                qPrintable(
                    Wo + QStringLiteral(": ") + Lampenreihe(Form.get(), "BitBtnRegister10")));
        }
    }

    // Until the box is answered the run stands inside the click; the window must already show
    // what the run has done so far, and must not react to the user.
    void idsBoxZeigtDenErreichtenStand()
    {
        auto Form = Fenster::NeuesFenster();
        Fenster::Programmiere(
            Form.get(), { { 1, "Inc", 1 }, { 2, "Ids" }, { 3, "Lds", 0, 1 }, { 4, "Stp" } });
        // The window-system click works while no box is open, so its failing below means the
        // box blocked it.
        Fenster::KlickeAlsNutzer(Form.get(), QStringLiteral("ButtonSpeicherRegisterPlus"));
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnSpeicherRegister0"), Lampen(1));

        // Collects what the handler sees while the box is open. The checks wait until the click
        // has returned: a failing QVERIFY inside the lambda would leave only the lambda, before
        // the box is answered, and the run would go on waiting.
        struct {
            bool Offen = false;
            QString Titel, Aufforderung, Vorgabe, Zeigerbild, Register1, Meldung, Seite;
            int LangerText = 0;
            bool Modal = false;
            QString SpeicherNachKlick, MeldungNachKlick;
        } Box;
        QWidget* F = Form.get();
        // Capturing Box by reference is sound because the handler runs during the click on Start
        // below, while this function is still active.
        Fenster::BeimNaechstenDialog([&Box, F](QWidget* Dialog) {
            auto* Eingabebox = qobject_cast<QInputDialog*>(Dialog);
            Box.Offen = Eingabebox != nullptr;
            if (Eingabebox) {
                Box.Titel = Eingabebox->windowTitle();
                Box.Aufforderung = Eingabebox->labelText();
                Box.Vorgabe = Eingabebox->textValue();
                Box.Modal = Eingabebox->isModal();
                if (auto* Feld = Eingabebox->findChild<QLineEdit*>()) {
                    // Probes the length limit of the field itself with a text far beyond it. The
                    // text is replaced by HALLO before the box is accepted, so it never reaches
                    // the run.
                    Feld->setText(QString(40000, QLatin1Char('x')));
                    Box.LangerText = static_cast<int>(Feld->text().size());
                }
            }
            Box.Zeigerbild = Zeigerspalte(F);
            Box.Register1 = Lampenreihe(F, "BitBtnRegister10");
            Box.Meldung = Status(F, 0);
            Box.Seite = Status(F, 1);
            // Must go through the window system, as a modal box holds back only real input events.
            // If it got through, the memory register would show two lamps instead of one.
            Fenster::KlickeAlsNutzer(F, QStringLiteral("ButtonSpeicherRegisterPlus"));
            Box.SpeicherNachKlick = Lampenreihe(F, "BitBtnSpeicherRegister0");
            Box.MeldungNachKlick = Status(F, 0);
            if (Eingabebox) {
                Eingabebox->setTextValue(QStringLiteral("HALLO"));
                Eingabebox->accept();
            } else {
                Dialog->close();
            }
        });
        Klicke(F, QStringLiteral("BitBtnStart"));

        QVERIFY(Box.Offen);
        QCOMPARE(Box.Titel, QStringLiteral("Notwendige Unterbrechung im Start-Betrieb   :)"));
        QCOMPARE(Box.Aufforderung, QStringLiteral("Gib max. 7 Zeichen ein."));
        QCOMPARE(Box.Vorgabe, QString());
        // Far more than seven characters fit, but not a pasted megabyte.
        QCOMPARE(Box.LangerText, 1000);
        QVERIFY(Box.Modal);
        QCOMPARE(Box.Zeigerbild, Zeiger(".<"));
        QCOMPARE(Box.Register1, Lampen(1));
        QCOMPARE(Box.Meldung, IdsMeldung);
        QCOMPARE(Box.Seite, IdsSeite);
        QCOMPARE(Box.SpeicherNachKlick, Lampen(1));
        QCOMPARE(Box.MeldungNachKlick, IdsMeldung);

        QCOMPARE(Eingabe(F), QStringLiteral("HALLO"));
        QCOMPARE(DisplayStore(F), QStringLiteral("HALLO") + Leer(16));
        QCOMPARE(Zeigerspalte(F), Zeiger("...<"));
        QCOMPARE(Status(F, 0), Erfolg);
    }

    // On the run's first step there is no pointer mark yet, and the marks of the run before
    // are gone.
    void idsAlsErsterSchrittOhneZeiger()
    {
        // The first run exists only to leave marks behind. The second then shows at its box that
        // they have been wiped before the first step, and closing the box still lets it finish.
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Fenster::Programmiere(F, { { 1, "Ids" }, { 2, "Stp" } });
        Fenster::IdsBeantworten(QStringLiteral("A"));
        Klicke(F, QStringLiteral("BitBtnStart"));
        QCOMPARE(Zeigerspalte(F), Zeiger(".<"));

        QString Bild;
        Fenster::BeimNaechstenDialog([&Bild, F](QWidget* Dialog) {
            Bild = Zeigerspalte(F);
            Dialog->close();
        });
        Klicke(F, QStringLiteral("BitBtnStart"));
        QCOMPARE(Bild, Zeiger(""));
        QCOMPARE(Zeigerspalte(F), Zeiger(".<"));
    }

    // The second ids of a run comes after a jmp back to line 1: now the pointer mark stands
    // there, among the marks of everything run so far.
    void idsZweimalImLauf()
    {
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Klicke(F, QStringLiteral("ButtonRegister1Plus"));
        Fenster::Programmiere(F,
            { { 1, "Ids" }, { 2, "Isz", 1 }, { 3, "Jmp", 0, 5 }, { 4, "Stp" }, { 5, "Dec", 1 },
                { 6, "Jmp", 0, 1 } });
        QStringList Bilder, Register1;
        // A named std::function, because the handler has to register itself again and a lambda
        // cannot refer to itself by name. It must outlive the click, since it is called from
        // within the run.
        std::function<void(QWidget*)> Antworten = [&](QWidget* Dialog) {
            Bilder << Zeigerspalte(F);
            Register1 << Lampenreihe(F, "BitBtnRegister10");
            auto* Box = qobject_cast<QInputDialog*>(Dialog);
            if (Box && Bilder.size() < 3) {
                // Registered before the box is accepted, so that an answer is ready when the run
                // reaches the next ids. The size check stops this at a third box, which would
                // merely be closed.
                Fenster::BeimNaechstenDialog(Antworten);
                Box->setTextValue(QStringLiteral("Nr. %1").arg(Bilder.size()));
                Box->accept();
            } else {
                Dialog->close();
            }
        };
        Fenster::BeimNaechstenDialog(Antworten);
        Klicke(F, QStringLiteral("BitBtnStart"));
        // No third box: its answer is still waiting.
        QCOMPARE(Fenster::Skript().Offen(), 1);

        QCOMPARE(Bilder, QStringList({ Zeiger(""), Zeiger("<..-..") }));
        QCOMPARE(Register1, QStringList({ Lampen(1), Lampen(0) }));
        QCOMPARE(Eingabe(F), QStringLiteral("Nr. 2"));
        QCOMPARE(Zeigerspalte(F), Zeiger("...<.."));
        QCOMPARE(Status(F, 0), Erfolg);
    }

    // The result is cut to seven characters as a reader counts them, not seven UTF-16 units. Rows
    // with Abbrechen or Schliessen have no answer text and expect an empty input display.
    void idsAntwort_data()
    {
        QTest::addColumn<TAntwort>("Art");
        QTest::addColumn<QString>("Antwort");
        QTest::addColumn<QString>("Ergebnis");

        QTest::newRow("leer bestätigt") << TAntwort::Bestaetigen << QString() << QString();
        QTest::newRow("sieben Zeichen")
            << TAntwort::Bestaetigen << QStringLiteral("ABCDEFG") << QStringLiteral("ABCDEFG");
        QTest::newRow("zehn Zeichen")
            << TAntwort::Bestaetigen << QStringLiteral("ABCDEFGHIJ") << QStringLiteral("ABCDEFG");
        QTest::newRow("Umlaute zählen einfach")
            << TAntwort::Bestaetigen << QStringLiteral("Grüße aus Köln")
            << QStringLiteral("Grüße a");
        // The thumb and its skin tone take four UTF-16 units but count as one character, leaving
        // room for the six letters A to F.
        QTest::newRow("Emoji mit Hautton ist ein Zeichen")
            << TAntwort::Bestaetigen << QStringLiteral("👍🏽ABCDEFGH")
            << QStringLiteral("👍🏽ABCDEF");
        // The emoji is the seventh character but fills units 7 and 8; a cut after seven units
        // would split its surrogate pair.
        QTest::newRow("Emoji an Stelle 7 bleibt ganz")
            << TAntwort::Bestaetigen << QStringLiteral("ABCDEF😀XY") << QStringLiteral("ABCDEF😀");
        QTest::newRow("abgebrochen") << TAntwort::Abbrechen << QString() << QString();
        QTest::newRow("geschlossen") << TAntwort::Schliessen << QString() << QString();
    }

    void idsAntwort()
    {
        QFETCH(TAntwort, Art);
        QFETCH(QString, Antwort);
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Fenster::Programmiere(F, { { 1, "Ids" }, { 2, "Stp" } });
        // The answer replaces whatever the input display held, also when it is empty.
        EingabeTippen(F, QStringLiteral("alt"));
        // Prepared only after the typing and right before Start, so that the answer meets the box
        // of this run. Cancelling is no error: the run still goes on to stp.
        IdsSchliessen(Art, Antwort);
        Klicke(F, QStringLiteral("BitBtnStart"));
        QTEST(Eingabe(F), "Ergebnis");
        QCOMPARE(Status(F, 0), Erfolg);
        QCOMPARE(Zeigerspalte(F), Zeiger(".<"));
    }

    // In single-step mode the user types straight into the input display, so ids must neither open
    // a box nor replace the XY already there. The next step, lds, then takes that text.
    void idsImEinzelschrittOhneBox()
    {
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Fenster::Programmiere(F, { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } });
        EingabeTippen(F, QStringLiteral("XY"));
        bool BoxOffen = false;
        // Set up only to catch a box that should not appear: it would record the fact and close,
        // so the click could return and the test fail.
        Fenster::BeimNaechstenDialog([&BoxOffen](QWidget* Dialog) {
            BoxOffen = true;
            Dialog->close();
        });
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(Status(F, 0), IdsMeldung);
        QCOMPARE(Status(F, 1), IdsSeite);
        QCOMPARE(Zeigerspalte(F), Zeiger(".<"));
        QCOMPARE(Eingabe(F), QStringLiteral("XY"));
        // No box asked for the answer; it goes, so that it cannot answer a later box.
        QCOMPARE(Fenster::Skript().Offen(), 1);
        Fenster::Skript().Leeren();
        QVERIFY(!BoxOffen);

        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(DisplayStore(F), QStringLiteral("XY") + Leer(19));
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        QCOMPARE(Status(F, 0), Erfolg);
    }

    // Expected texts cover the whole display of 21 places, blanks included, so a character in a
    // wrong place or left over from an earlier lds shows up.
    void anzeige_data()
    {
        QTest::addColumn<TAntwort>("Art");
        QTest::addColumn<QString>("Antwort");
        QTest::addColumn<TProgramm>("Programm");
        QTest::addColumn<QString>("Anzeige");
        QTest::addColumn<QString>("Meldung");

        QTest::newRow("HALLO ab 1") << TAntwort::Bestaetigen << QStringLiteral("HALLO")
                                    << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } }
                                    << QStringLiteral("HALLO") + Leer(16) << Erfolg;
        // Position counts from 1: 18 blanks, then A, B and C on places 19 to 21. D to G have no
        // place and are dropped without an error or a wrap to the front.
        QTest::newRow("ABCDEFG ab 19, der Rest fällt weg")
            << TAntwort::Bestaetigen << QStringLiteral("ABCDEFG")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 19 }, { 3, "Stp" } }
            << Leer(18) + QStringLiteral("ABC") << Erfolg;
        // At 21 only the X fits. The second lds writes XY to places 1 and 2 and leaves the X at 21
        // alone, so lds overwrites just the places it needs.
        QTest::newRow("zweimal lds überlagert")
            << TAntwort::Bestaetigen << QStringLiteral("XY")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 21 }, { 3, "Lds", 0, 1 }, { 4, "Stp" } }
            << QStringLiteral("XY") + Leer(18) + QStringLiteral("X") << Erfolg;
        // Both registers are dark here, so the text landing on place 2 shows that the operand's
        // number is the position, not the register's content.
        QTest::newRow("Register-Operand als Position 2")
            << TAntwort::Bestaetigen << QStringLiteral("Q")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 2 }, { 3, "Stp" } }
            << QStringLiteral(" Q") + Leer(19) << Erfolg;
        // Places are counted in UTF-8 bytes, unlike the seven characters of the input: Ä takes 2
        // and B takes 1, which leaves 18 blanks.
        QTest::newRow("Umlaut belegt zwei Stellen")
            << TAntwort::Bestaetigen << QStringLiteral("ÄB")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } }
            << QStringLiteral("ÄB") + Leer(18) << Erfolg;
        // X is on place 20 and the first byte of Ä on 21; the second byte falls off the end. The
        // lone byte is no valid character and is shown as U+FFFD.
        QTest::newRow("halbes Zeichen an Stelle 21")
            << TAntwort::Bestaetigen << QStringLiteral("XÄ")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 20 }, { 3, "Stp" } }
            << Leer(19) + QStringLiteral("X\uFFFD") << Erfolg;
        QTest::newRow("cds löscht")
            << TAntwort::Bestaetigen << QStringLiteral("HALLO")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Cds" }, { 4, "Stp" } }
            << Leer(21) << Erfolg;
        // 22 is the first position past the end. Unlike text that merely runs over the edge, this
        // stops the run and leaves the display blank.
        QTest::newRow("Position 22")
            << TAntwort::Bestaetigen << QStringLiteral("HALLO")
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 22 }, { 3, "Stp" } } << Leer(21)
            << QStringLiteral("Computer: Fehler: Position in lds-Befehl ausserhalb Wertebereich!");
        // An empty input is accepted by ids; it becomes an error only when lds wants to show it.
        QTest::newRow("abgebrochen, dann lds")
            << TAntwort::Abbrechen << QString()
            << TProgramm { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } } << Leer(21)
            << QStringLiteral("Computer: Fehler: Keine Zeichen in \"Eingabe Display\"!");
    }

    void anzeige()
    {
        QFETCH(TAntwort, Art);
        QFETCH(QString, Antwort);
        QFETCH(TProgramm, Programm);
        auto Form = Fenster::NeuesFenster();
        QWidget* F = Form.get();
        Fenster::Programmiere(F, Programm);
        IdsSchliessen(Art, Antwort);
        Klicke(F, QStringLiteral("BitBtnStart"));
        QTEST(DisplayStore(F), "Anzeige");
        QTEST(Status(F, 0), "Meldung");
        // lds and cds read the input display and leave it as it is.
        QCOMPARE(Eingabe(F), Art == TAntwort::Bestaetigen ? Antwort : QString());
    }
};

// Supplies main with the QApplication the windows need. The .moc include below has to come after
// the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object code that way.
QTEST_MAIN(LaufTest)
#include "Lauf_test.moc"
