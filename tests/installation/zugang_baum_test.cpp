// The window as a screen reader sees it through the toolkit's accessibility tree: names and
// roles, the lamps' state, the status panels' texts, the program table's rows, the display
// store's characters, the announcements and the other events a reader is told of. Runs on a
// real platform whose accessibility bridge is active (zugang_sitzung.sh), as the toolkit hands
// out its events only then; they come here instead of going to the bus.
#include "Aufgabenprobe.h"
#include "Langsam.h"
#include "Zugang.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>

#include <vector>

using namespace Fenster;

namespace {

// One event as the toolkit hands it to the accessibility bridge.
struct TEreignis {
    QAccessible::Event Art = QAccessible::InvalidEvent;
    QObject* Objekt = nullptr;
    bool Angehakt = false; // StateChanged: the checked state is among the changes
    QString Weg; // TextUpdated: the text removed and inserted
    QString Neu;
    // The object's role and name when the event came: for the announcements, which have no
    // object, and for the cell a table's focus event is about.
    QAccessible::Role Rolle = QAccessible::NoRole;
    QString Name;
};

std::vector<TEreignis> Ereignisse;

void Merken(QAccessibleEvent* Ereignis)
{
    TEreignis E;
    E.Art = Ereignis->type();
    E.Objekt = Ereignis->object();
    if (E.Art == QAccessible::StateChanged)
        E.Angehakt = static_cast<QAccessibleStateChangeEvent*>(Ereignis)->changedStates().checked;
    if (E.Art == QAccessible::TextUpdated) {
        auto* T = static_cast<QAccessibleTextUpdateEvent*>(Ereignis);
        E.Weg = T->textRemoved();
        E.Neu = T->textInserted();
    }
    if (QAccessibleInterface* I = Ereignis->accessibleInterface()) {
        E.Rolle = I->role();
        E.Name = I->text(QAccessible::Name);
    }
    Ereignisse.push_back(E);
}

// What a reader was told to announce, in order.
QStringList Angesagt()
{
    QStringList Texte;
    for (const TEreignis& E : Ereignisse)
        if (E.Art == QAccessible::ObjectShow && E.Rolle == QAccessible::Notification)
            Texte << E.Name;
    return Texte;
}

// The cells a reader was told got the focus, by name.
QStringList Fokussiert(QObject* Tabelle)
{
    QStringList Namen;
    for (const TEreignis& E : Ereignisse)
        if (E.Art == QAccessible::Focus && E.Objekt == Tabelle
            && (E.Rolle == QAccessible::Cell || E.Rolle == QAccessible::ColumnHeader))
            Namen << E.Name;
    return Namen;
}

// Punctuation a speech synthesiser reads out as a word at the screen reader's usual setting
// ("Doppelpunkt", "Runde Klammer auf", "Schrägstrich", "kleiner als", ...), and a full stop
// before "!" or "?", which is read as "Punkt".
const QRegularExpression GesprocheneZeichen(
    QStringLiteral("[:;()\\[\\]{}/\\\\<>\"|~^_`*#%@=+]|\\s-\\s|\\.[!?]"));

int Anzahl(QObject* Objekt, QAccessible::Event Art)
{
    int n = 0;
    for (const TEreignis& E : Ereignisse)
        n += E.Objekt == Objekt && E.Art == Art && (Art != QAccessible::StateChanged || E.Angehakt);
    return n;
}

QAccessibleInterface* Zugriff(QWidget* Form, const QString& Name)
{
    QWidget* W = Name == Form->objectName() ? Form : Finde(Form, Name);
    return W ? QAccessible::queryAccessibleInterface(W) : nullptr;
}

QString Lampenname(int Reihe, int k)
{
    static const char* const Vorsatz[]
        = { "BitBtnRegister10", "BitBtnRegister20", "BitBtnSpeicherRegister0" };
    return QLatin1String(Vorsatz[Reihe]) + QString::number(k);
}

// The lamps of a row as a screen reader hears them: "an" or "aus" for each, from its
// description; none of them can be checked.
QString Gehoert(QWidget* Form, int Reihe)
{
    QStringList Lampen;
    for (int k = 1; k <= 8; ++k) {
        QAccessibleInterface* I = Zugriff(Form, Lampenname(Reihe, k));
        if (!I)
            return {};
        const QString Text = I->text(QAccessible::Description);
        Lampen << (I->state().checkable || I->state().checked ? QStringLiteral("?") : Text);
    }
    return Lampen.join(QLatin1Char(' '));
}

QString Gehoert(int An)
{
    QStringList Lampen;
    for (int k = 1; k <= 8; ++k)
        Lampen << QLatin1String(k <= An ? Zugang::LampeAn : Zugang::LampeAus);
    return Lampen.join(QLatin1Char(' '));
}

// How long a wait for the window system or the accessibility bus may take before it counts as
// hung: on a busy machine either can take many seconds. Only a hang ever waits this long.
constexpr int Frist = 60000;

QString Lesen(QAccessibleInterface* I)
{
    QAccessibleTextInterface* T = I ? I->textInterface() : nullptr;
    return T ? T->text(0, T->characterCount()) : QStringLiteral("<kein Text>");
}

}

class ZugangTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZugangAbhoeren(Merken, Frist); }

    void namenUndRollen_data()
    {
        QTest::addColumn<QString>("Objekt");
        QTest::addColumn<int>("Rolle");
        QTest::addColumn<QString>("Name");
        const auto Zeile = [](const QString& Objekt, QAccessible::Role Rolle, const QString& Name) {
            QTest::newRow(qPrintable(Objekt)) << Objekt << int(Rolle) << Name;
        };
        Zeile("FormBrimlo", QAccessible::Window, "Vemo's Brimlo, Version 2 Punkt 3");
        Zeile("PanelComputer", QAccessible::Grouping, "Computer");
        Zeile("PanelBefehle", QAccessible::Grouping, "Auswahl");
        Zeile("PanelAnleitung", QAccessible::Grouping, "Anleitung");
        Zeile("StringGridComputer", QAccessible::Table, "Programm");
        Zeile("EditDisplayEingabe", QAccessible::EditableText, "Eingabe Display");
        Zeile("PanelDisplay", QAccessible::StaticText, "DisplayStore");
        Zeile("MemoAnleitung", QAccessible::EditableText, "Anleitung");
        Zeile("StatusBar", QAccessible::StatusBar, "Statuszeile");
        Zeile("StatusBarPanel0", QAccessible::StaticText, "Brimlo gestartet.");
        Zeile("StatusBarPanel1", QAccessible::StaticText, "Achte auf die StatusZeile!");
        Zeile("ButtonZeile01", QAccessible::Button, "Zeile 01");
        Zeile("ButtonZeile25", QAccessible::Button, "Zeile 25");
        Zeile("ButtonRegister1Plus", QAccessible::Button, "Register 1, Lampe dazu");
        Zeile("ButtonRegister1Minus", QAccessible::Button, "Register 1, Lampe weg");
        Zeile("ButtonRegister2Plus", QAccessible::Button, "Register 2, Lampe dazu");
        Zeile("ButtonRegister2Minus", QAccessible::Button, "Register 2, Lampe weg");
        Zeile("ButtonSpeicherRegisterPlus", QAccessible::Button, "SpeicherRegister, Lampe dazu");
        Zeile("ButtonSpeicherRegisterMinus", QAccessible::Button, "SpeicherRegister, Lampe weg");
        // A picture: a check box or a button would offer Space, which does nothing to a lamp.
        Zeile("BitBtnRegister101", QAccessible::Graphic, "Register 1, Lampe 1");
        Zeile("BitBtnRegister208", QAccessible::Graphic, "Register 2, Lampe 8");
        Zeile("BitBtnSpeicherRegister03", QAccessible::Graphic, "SpeicherRegister, Lampe 3");
        // What the toolkit already names well stays as it was.
        Zeile("ButtonJmp", QAccessible::Button, "jmp");
        Zeile("LabelDisplayStore", QAccessible::StaticText, "DisplayStore");
    }

    void namenUndRollen()
    {
        QFETCH(QString, Objekt);
        QFETCH(int, Rolle);
        QFETCH(QString, Name);
        auto Form = NeuesFenster();
        QAccessibleInterface* I = Zugriff(Form.get(), Objekt);
        QVERIFY(I);
        QCOMPARE(int(I->role()), Rolle);
        QCOMPARE(I->text(QAccessible::Name), Name);
    }

    // Every line button and every lamp, not only the samples above.
    void alleZeilenUndLampen()
    {
        auto Form = NeuesFenster();
        for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
            QAccessibleInterface* I = Zugriff(Form.get(), ZeilenKnopf(n));
            QVERIFY(I);
            QCOMPARE(I->text(QAccessible::Name), QStringLiteral("Zeile ") + Zweistellig(n));
        }
        const char* const Reihen[] = { "Register 1", "Register 2", "SpeicherRegister" };
        for (int r = 0; r < 3; ++r)
            for (int k = 1; k <= 8; ++k) {
                QAccessibleInterface* I = Zugriff(Form.get(), Lampenname(r, k));
                QVERIFY(I);
                QCOMPARE(I->text(QAccessible::Name),
                    QStringLiteral("%1, Lampe %2").arg(QLatin1String(Reihen[r])).arg(k));
            }
    }

    // The table's rows are the program lines 01 to 25 and its first row is its column header;
    // the cells read their values, the marks as words. What the table shows stays as it was.
    void tabelle()
    {
        auto Form = NeuesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        QVERIFY(Grid);
        QAccessibleInterface* Tabelle = Zugriff(Form.get(), Grid->objectName());
        QAccessibleTableInterface* T = Tabelle->tableInterface();
        QVERIFY(T);
        QStringList Koepfe;
        for (int s = 0; s < T->columnCount(); ++s)
            Koepfe << T->columnDescription(s);
        QCOMPARE(Koepfe, QStringList({ "Zeilen-Nr.", "Befehl", "Reg. oder Zeile", "Zeiger" }));
        QCOMPARE(T->rowCount(), TMaschine::LetzteZeile);

        Programmiere(Form.get(), { { 1, "Jmp", 0, 12 }, { 2, "Dec", 1 } });
        Klicke(Form.get(), QStringLiteral("BitBtnEinzelschritt"));
        const QList<QStringList> Erwartet { { "Zeile 01", "jmp", "12", "ausgeführt" },
            { "Zeile 02", "dec", "1", "" }, { "Zeile 12", "", "", "aktuelle Zeile" } };
        const int Zeilen[] = { 0, 1, 11 };
        for (int z = 0; z < 3; ++z)
            for (int s = 0; s < 4; ++s) {
                QAccessibleInterface* Zelle = T->cellAt(Zeilen[z], s);
                QVERIFY(Zelle);
                QCOMPARE(Zelle->text(QAccessible::Name), Erwartet[z][s]);
                QAccessibleTableCellInterface* Z = Zelle->tableCellInterface();
                QVERIFY(Z);
                QCOMPARE(Z->rowIndex(), Zeilen[z]);
                QCOMPARE(Z->columnIndex(), s);
                const QList<QAccessibleInterface*> Kopf = Z->columnHeaderCells();
                QCOMPARE(Kopf.size(), 1);
                QCOMPARE(Kopf[0]->role(), QAccessible::ColumnHeader);
                QCOMPARE(Kopf[0]->text(QAccessible::Name), Koepfe[s]);
                QCOMPARE(Zelle->parent(), Tabelle);
                QCOMPARE(Tabelle->child(Tabelle->indexOfChild(Zelle)), Zelle);
                // The cell less its grid line.
                QCOMPARE(Zelle->rect().size(), QSize(63, 23));
            }
        QVERIFY(!T->cellAt(TMaschine::LetzteZeile, 0));

        QVERIFY(Grid->horizontalHeader()->isHidden());
        QVERIFY(Grid->verticalHeader()->isHidden());
        for (int s = 0; s < 4; ++s)
            QCOMPARE(Grid->columnWidth(s), 64);
        QCOMPARE(Zelle(Form.get(), 1, 0), QStringLiteral("Befehl"));
    }

    // The reader is told of the current cell as it moves, with the reader's own numbering of
    // the cells. The table starts on its header row, as it is drawn, and the reader on line 01
    // below it; Space moves nothing.
    void tabellenFokus()
    {
        auto Form = NeuesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        QVERIFY(Grid);
        Programmiere(Form.get(), { { 1, "Dec", 1 }, { 2, "Isz", 1 }, { 3, "Stp" } });
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get(), Frist));
        Grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(Grid->hasFocus(), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(Fokussiert(Grid).contains(QStringLiteral("Zeile 01")), Frist);
        // It starts on line 01, which the reader hears, not on the header row above it.
        QCOMPARE(Grid->currentRow(), 1);
        // Whatever the window system still has to say about the focus arrives now, not after
        // the events are cleared.
        QGuiApplication::sync();
        Ereignisse.clear();
        Grid->clearFocus();
        Grid->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(Fokussiert(Grid), QStringList({ "Zeile 01" }), Frist);
        QAccessibleInterface* Tabelle = Zugriff(Form.get(), Grid->objectName());
        QCOMPARE(Tabelle->focusChild()->text(QAccessible::Name), QStringLiteral("Zeile 01"));
        QVERIFY(Tabelle->focusChild()->state().focused);

        Ereignisse.clear();
        // The first step down goes on to line 02.
        QTest::keyClick(Grid, Qt::Key_Down);
        QTest::keyClick(Grid, Qt::Key_Right);
        QCOMPARE(Fokussiert(Grid), QStringList({ "Zeile 02", "isz" }));
        QCOMPARE(Grid->currentRow(), 2);

        QTest::keyClick(Grid, Qt::Key_Up);
        QTest::keyClick(Grid, Qt::Key_Up);
        QCOMPARE(Grid->currentRow(), 0);
        QCOMPARE(Fokussiert(Grid).mid(2), QStringList({ "dec", "dec" }));
        QTest::keyClick(Grid, Qt::Key_Down);
        QTest::keyClick(Grid, Qt::Key_Down);

        // Every cell begins with spaces, so a keyboard search would go to the next line.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(Grid, Qt::Key_Space);
        QTest::keyClicks(Grid, QStringLiteral("   st"));
        QCOMPARE(Grid->currentRow(), 2);
        QCOMPARE(Grid->currentColumn(), 1);
    }

    // From the header row, where the table starts as it is drawn, the first step down reaches
    // the line a reader already holds as current; the reader meets it as a new item and so
    // names it. Reached from another line it stays the item it was.
    void ersterSchrittVomKopf_data()
    {
        QTest::addColumn<int>("Spalte");
        QTest::addColumn<QString>("Name");
        QTest::newRow("Zeilen-Nr.") << 0 << "Zeile 01";
        QTest::newRow("Befehl") << 1 << "dec";
    }
    void ersterSchrittVomKopf()
    {
        QFETCH(int, Spalte);
        QFETCH(QString, Name);
        auto Form = NeuesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        Programmiere(Form.get(), { { 1, "Dec", 1 }, { 2, "Stp" } });
        Grid->setCurrentCell(0, Spalte, QItemSelectionModel::NoUpdate);
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get(), Frist));
        // As at start-up: the focus comes with the window, not by Tab.
        Grid->setFocus(Qt::ActiveWindowFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(Fokussiert(Grid).contains(Name), Frist);
        QCOMPARE(Grid->currentRow(), 0);
        QAccessibleInterface* Tabelle = Zugriff(Form.get(), Grid->objectName());
        const QAccessible::Id Vorher = QAccessible::uniqueId(Tabelle->focusChild());

        Ereignisse.clear();
        QTest::keyClick(Grid, Qt::Key_Down);
        QCOMPARE(Grid->currentRow(), 1);
        QCOMPARE(Fokussiert(Grid), QStringList { Name });
        QCOMPARE(Tabelle->focusChild()->text(QAccessible::Name), Name);
        const QAccessible::Id Nachher = QAccessible::uniqueId(Tabelle->focusChild());
        QVERIFY(Nachher != Vorher);
        QVERIFY(Tabelle->focusChild()->state().focused);

        QTest::keyClick(Grid, Qt::Key_Down);
        QTest::keyClick(Grid, Qt::Key_Up);
        QCOMPARE(Grid->currentRow(), 1);
        QCOMPARE(QAccessible::uniqueId(Tabelle->focusChild()), Nachher);
    }

    // Plus and minus change what a reader hears of exactly the lamp that changes, and tell
    // it so; the enabled state stays the lamp's record.
    void lampen_data()
    {
        QTest::addColumn<int>("Reihe");
        QTest::addColumn<QString>("Plus");
        QTest::addColumn<QString>("Minus");
        QTest::newRow("Register 1") << 0 << "ButtonRegister1Plus"
                                    << "ButtonRegister1Minus";
        QTest::newRow("Register 2") << 1 << "ButtonRegister2Plus"
                                    << "ButtonRegister2Minus";
        QTest::newRow("SpeicherRegister") << 2 << "ButtonSpeicherRegisterPlus"
                                          << "ButtonSpeicherRegisterMinus";
    }

    void lampen()
    {
        QFETCH(int, Reihe);
        QFETCH(QString, Plus);
        QFETCH(QString, Minus);
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        QCOMPARE(Gehoert(F, Reihe), Gehoert(0));
        Ereignisse.clear();
        QAccessibleInterface* Aus = Zugriff(F, Lampenname(Reihe, 1));
        QVERIFY(!Aus->state().focusable);
        QVERIFY(Aus->state().disabled);

        for (int i = 0; i < 3; ++i)
            Klicke(F, Plus);
        QCOMPARE(Gehoert(F, Reihe), Gehoert(3));
        QVERIFY(Zugriff(F, Lampenname(Reihe, 3))->state().focusable);
        for (int k = 1; k <= 8; ++k) {
            QObject* Lampe = Finde(F, Lampenname(Reihe, k));
            QCOMPARE(Anzahl(Lampe, QAccessible::DescriptionChanged), k <= 3 ? 1 : 0);
        }
        for (int Andere = 0; Andere < 3; ++Andere)
            if (Andere != Reihe)
                QCOMPARE(Gehoert(F, Andere), Gehoert(0));

        Ereignisse.clear();
        Klicke(F, Minus);
        QCOMPARE(Gehoert(F, Reihe), Gehoert(2));
        QCOMPARE(Anzahl(Finde(F, Lampenname(Reihe, 3)), QAccessible::DescriptionChanged), 1);
        QCOMPARE(Anzahl(Finde(F, Lampenname(Reihe, 2)), QAccessible::DescriptionChanged), 0);
        QVERIFY(!Zugriff(F, Lampenname(Reihe, 1))->actionInterface()
            || !Zugriff(F, Lampenname(Reihe, 1))
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::toggleAction()));

        Klicke(F, QStringLiteral("BitBtnReset"));
        QCOMPARE(Gehoert(F, Reihe), Gehoert(0));
    }

    // Each new message is told as a text change and a name change of its panel; a write of
    // the text a panel already shows tells nothing of the panel, but the message is announced
    // all the same.
    void statusmeldung()
    {
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        QObject* Meldung = Finde(F, QStringLiteral("StatusBarPanel0"));
        QObject* Seite = Finde(F, QStringLiteral("StatusBarPanel1"));
        QCOMPARE(Lesen(Zugriff(F, QStringLiteral("StatusBarPanel0"))),
            QStringLiteral("Brimlo gestartet."));
        Ereignisse.clear();

        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        const QString Neu = S("Register: Im Register 2 sind 01 Lampen gezündet.");
        QAccessibleInterface* I = Zugriff(F, QStringLiteral("StatusBarPanel0"));
        QCOMPARE(I->text(QAccessible::Name), Neu);
        QCOMPARE(Lesen(I), Neu);
        QCOMPARE(Lesen(Zugriff(F, QStringLiteral("StatusBarPanel1"))), QString());
        QCOMPARE(Anzahl(Meldung, QAccessible::TextUpdated), 1);
        QCOMPARE(Anzahl(Meldung, QAccessible::NameChanged), 1);
        QCOMPARE(Anzahl(Seite, QAccessible::TextUpdated), 1);
        for (const TEreignis& E : Ereignisse)
            if (E.Objekt == Meldung && E.Art == QAccessible::TextUpdated) {
                QCOMPARE(E.Weg, QStringLiteral("Brimlo gestartet."));
                QCOMPARE(E.Neu, Neu);
            }

        for (int i = 0; i < 8; ++i)
            Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        Ereignisse.clear();
        Klicke(F, QStringLiteral("ButtonRegister2Plus"));
        QCOMPARE(Status(F, 0), S("Register: Im Register 2 sind 08 Lampen gezündet."));
        QCOMPARE(Anzahl(Meldung, QAccessible::TextUpdated), 0);
        QCOMPARE(Anzahl(Meldung, QAccessible::NameChanged), 0);
        QCOMPARE(Anzahl(Seite, QAccessible::TextUpdated), 0);
        QCOMPARE(Angesagt(),
            QStringList({ S("Register, Im Register 2 sind 08 Lampen gezündet."),
                S("Register 2, 8 von 8 Lampen an") }));
    }

    // What a reader announces after each action: the message, the side panel's text when it
    // is new, and for plus and minus the row, for a single step the line it goes on with.
    // The announcement is a status-bar notification, so the reader says it wherever the focus
    // is, without naming its role.
    void ansagen_data()
    {
        QTest::addColumn<QStringList>("Knoepfe");
        QTest::addColumn<QStringList>("Erwartet");
        const auto Zeile = [](const char* Name, QStringList Knoepfe, QStringList Erwartet) {
            QTest::newRow(Name) << Knoepfe << Erwartet;
        };
        Zeile("Lampe dazu", { "ButtonRegister1Plus" },
            { S("Register, Im Register 1 sind 01 Lampen gezündet."),
                S("Register 1, 1 von 8 Lampen an") });
        Zeile("Lampe weg bei 0", { "ButtonSpeicherRegisterMinus" },
            { S("Register, Im SpeicherRegister sind 00 Lampen gezündet."),
                S("SpeicherRegister, 0 von 8 Lampen an") });
        Zeile("Zeile", { "ButtonZeile05" }, { S("Auswahl, Zeilen-Nr. 05 gewählt.") });
        Zeile("jmp", { "ButtonZeile05", "ButtonJmp" },
            { S("Auswahl, Zeilen-Nr. 05 gewählt."),
                S("Auswahl, Befehl, jmp gewählt. Wichtig! Die nächste Auswahl der Zeilen-Nr. wird "
                  "als Sprung in aktueller Zeile eingetragen."),
                S("Wähle eine Zeilen-Nr!") });
        Zeile("Register", { "ButtonZeile01", "ButtonDec", "ButtonRegister1" },
            { S("Auswahl, Zeilen-Nr. 01 gewählt."), S("Auswahl, Befehl, dec gewählt."),
                S("Auswahl, Register 1 gewählt.") });
        Zeile("Start ohne Programm", { "BitBtnStart" },
            { S("Computer, Fehler, Kein Befehl in Zeile 01!") });
        Zeile("zweimal dasselbe", { "BitBtnReset", "BitBtnReset" },
            { S("Computer, Reset ausgeführt."), S("Computer, Reset ausgeführt.") });
        Zeile("Start mit stp", { "ButtonZeile01", "ButtonStp", "BitBtnStart" },
            { S("Auswahl, Zeilen-Nr. 01 gewählt."), S("Auswahl, Befehl, stp gewählt."),
                S("Computer, Programm erfolgreich ausgeführt."), S("Gratuliere!") });
        Zeile("Einzelschritt",
            { "ButtonZeile01", "ButtonNop", "ButtonZeile02", "ButtonJmp", "ButtonZeile01",
                "BitBtnEinzelschritt" },
            { S("Auswahl, Zeilen-Nr. 01 gewählt."), S("Auswahl, Befehl, nop gewählt."),
                S("Auswahl, Zeilen-Nr. 02 gewählt."),
                S("Auswahl, Befehl, jmp gewählt. Wichtig! Die nächste Auswahl der Zeilen-Nr. wird "
                  "als Sprung in aktueller Zeile eingetragen."),
                S("Wähle eine Zeilen-Nr!"),
                S("Auswahl, Zeilen-Nr. 02 für jmp oder lds-Befehl gewählt."), S("Sprungziel 01"),
                S("Computer, Befehl Nr 01 nop abgearbeitet."), S("Nächste Zeile 02, jmp 01") });
        Zeile("lds-Ziel", { "ButtonZeile03", "ButtonLds", "ButtonZeile12" },
            { S("Auswahl, Zeilen-Nr. 03 gewählt."),
                S("Auswahl, Befehl, lds gewählt. Wichtig! Die nächste Auswahl der Zeilen-Nr. wird "
                  "als Verschiebung in aktueller Zeile eingetragen."),
                S("Wähle eine Zeilen-Nr!"),
                S("Auswahl, Zeilen-Nr. 03 für jmp oder lds-Befehl gewählt."), S("Sprungziel 12") });
    }

    void ansagen()
    {
        QFETCH(QStringList, Knoepfe);
        QFETCH(QStringList, Erwartet);
        auto Form = NeuesFenster();
        Ereignisse.clear();
        for (const QString& Knopf : Knoepfe)
            Klicke(Form.get(), Knopf);
        QCOMPARE(Angesagt(), Erwartet);
        for (const TEreignis& E : Ereignisse)
            if (E.Rolle == QAccessible::Notification) {
                QVERIFY(!E.Objekt);
                QVERIFY2(!E.Name.contains(GesprocheneZeichen), qPrintable(E.Name));
            }
    }

    // After an action, each lamp row and the part of the display store it changed, the store's
    // spaces counted; Strg+D and Strg+L say the whole store and every row at any time; undo and
    // redo name their step first; each size step is said.
    void aenderungenUndVorlesetasten()
    {
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        Programmiere(F, { { 1, "Lds", 0, 1 }, { 2, "Inc", 2 }, { 3, "Stp" } });
        auto* Feld = Finde<QLineEdit>(F, QStringLiteral("EditDisplayEingabe"));
        Feld->setFocus();
        QTest::keyClicks(Feld, QStringLiteral("HA  LO"));
        Ereignisse.clear();
        Klicke(F, QStringLiteral("BitBtnStart"));
        const QString Anzeige = S("Anzeige, HA, 2 Leerzeichen, LO");
        QCOMPARE(Angesagt(),
            QStringList({ S("Computer, Programm erfolgreich ausgeführt."), S("Gratuliere!"),
                S("Register 2, 1 von 8 Lampen an"), Anzeige }));

        // The keys are the window's shortcuts, which work only in the active window.
        F->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F, Frist));
        const auto Taste = [F](Qt::Key K, Qt::KeyboardModifiers Umschalter = Qt::ControlModifier) {
            Ereignisse.clear();
            QTest::keyClick(F, K, Umschalter);
            return Angesagt();
        };
        QCOMPARE(Taste(Qt::Key_D), QStringList { Anzeige });
        QCOMPARE(Taste(Qt::Key_L),
            QStringList({ S("Register 1, 0 von 8 Lampen an"), S("Register 2, 1 von 8 Lampen an"),
                S("SpeicherRegister, 0 von 8 Lampen an") }));

        const QStringList Zurueck = Taste(Qt::Key_Z);
        QVERIFY2(!Zurueck.isEmpty() && Zurueck.constFirst() == S("Rückgängig, Start"),
            qPrintable(Zurueck.join(QStringLiteral(" | "))));
        QVERIFY(Zurueck.contains(S("Register 2, 0 von 8 Lampen an")));
        QVERIFY(Zurueck.contains(S("Anzeige leer")));
        const QStringList Vor = Taste(Qt::Key_Y);
        QVERIFY2(!Vor.isEmpty() && Vor.constFirst() == S("Wiederholen, Start"),
            qPrintable(Vor.join(QStringLiteral(" | "))));
        QVERIFY(Vor.contains(Anzeige));

        QCOMPARE(Taste(Qt::Key_Plus), QStringList { S("Größe 125 Prozent") });
        QCOMPARE(Taste(Qt::Key_0), QStringList { S("Größe 100 Prozent") });
        // At the smallest step still said, so that the key is not met with silence.
        QCOMPARE(Taste(Qt::Key_Minus), QStringList { S("Größe 100 Prozent") });
        QAction* Kontrast = nullptr;
        for (QAction* A : Form->AngemeldeteAktionen())
            if (A->text() == S("Hoher Kontrast"))
                Kontrast = A;
        QVERIFY(Kontrast);
        Ereignisse.clear();
        Kontrast->trigger();
        Kontrast->trigger();
        QCOMPARE(Angesagt(), QStringList({ S("Hoher Kontrast an"), S("Hoher Kontrast aus") }));

        // The slow run stopped by a key is said; its first step comes at once, the next one
        // never within this test.
        auto* Langsam = F->findChild<TLangsam*>(QStringLiteral("Langsam"));
        QVERIFY(Langsam);
        Langsam->SetzeIntervall(24 * 3600 * 1000);
        QTest::keyClick(F, Qt::Key_F8);
        QVERIFY(Langsam->Laeuft());
        QVERIFY(Taste(Qt::Key_Escape, Qt::NoModifier).contains(S("Langsam ausführen angehalten")));
        QVERIFY(!Langsam->Laeuft());
    }

    // The ids box's answer is announced when the run it belongs to has ended.
    void ansageNachIdsBox()
    {
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        Programmiere(F, { { 1, "Ids" }, { 2, "Stp" } });
        Ereignisse.clear();
        IdsBeantworten(QStringLiteral("Hallo"));
        Klicke(F, QStringLiteral("BitBtnStart"));
        QCOMPARE(Angesagt(),
            QStringList({ S("Computer, Programm erfolgreich ausgeführt."), S("Gratuliere!") }));
    }

    // No name or description a reader speaks is read out as symbols; the tooltips and the
    // texts on screen keep theirs.
    void ohneGesprocheneZeichen()
    {
        auto Form = NeuesFenster();
        QList<QWidget*> Alle = Form->findChildren<QWidget*>();
        Alle << Form.get();
        int Geprueft = 0;
        for (QWidget* W : Alle) {
            QAccessibleInterface* I = QAccessible::queryAccessibleInterface(W);
            if (!I || !W->isVisible() || W->objectName().isEmpty())
                continue;
            for (const QAccessible::Text Art : { QAccessible::Name, QAccessible::Description }) {
                const QString Text = I->text(Art);
                QVERIFY2(!Text.contains(GesprocheneZeichen),
                    qPrintable(W->objectName() + QStringLiteral(": ") + Text));
            }
            ++Geprueft;
        }
        QVERIFY2(Geprueft > 80, qPrintable(QString::number(Geprueft)));
        QAccessibleTableInterface* T
            = Zugriff(Form.get(), QStringLiteral("StringGridComputer"))->tableInterface();
        for (int s = 0; s < T->columnCount(); ++s)
            QVERIFY2(!T->columnDescription(s).contains(GesprocheneZeichen),
                qPrintable(T->columnDescription(s)));
        QCOMPARE(Form->windowTitle(), QStringLiteral("   Vemo's Brimlo   (V. 2.3)"));
        QCOMPARE(Finde(Form.get(), QStringLiteral("ButtonIsz"))->toolTip(),
            S("Abfrage Register (bei <>0 nächste Zeile; bei =0 übernächste Zeile)"));
        QCOMPARE(Finde<QPushButton>(Form.get(), QStringLiteral("ButtonRegister1Plus"))->text(),
            QStringLiteral("+"));
    }

    // The spoken form of the texts the program writes.
    void sprechform_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Gesprochen");
        const auto Zeile = [](const char* Text, const char* Gesprochen) {
            QTest::newRow(Text) << S(Text) << S(Gesprochen);
        };
        Zeile("Brimlo gestartet.", "Brimlo gestartet.");
        Zeile("Computer: Fehler: Kein Befehl in Zeile: 07!",
            "Computer, Fehler, Kein Befehl in Zeile 07!");
        Zeile("Computer: Fehler: Zeilenüberlauf - Programmende nicht erreicht!",
            "Computer, Fehler, Zeilenüberlauf, Programmende nicht erreicht!");
        Zeile("Computer: Gib in \"Eingabe Display\" max. 7 Zeichen ein!",
            "Computer, Gib in Eingabe Display max. 7 Zeichen ein!");
        Zeile("Gratuliere!   :)   ><>", "Gratuliere!");
        Zeile("Notwendige Unterbrechung im Start-Betrieb   :)",
            "Notwendige Unterbrechung im Start-Betrieb");
        Zeile("Auswahl: Zeilen-Nr.: 03 für jmp/lds-Befehl gewählt.",
            "Auswahl, Zeilen-Nr. 03 für jmp oder lds-Befehl gewählt.");
        Zeile("Im Start-Betrieb: Input-Box.", "Im Start-Betrieb, Input-Box.");
        Zeile("Wähle eine Zeilen-Nr.!", "Wähle eine Zeilen-Nr!");
        Zeile("Reg./Zeile", "Reg. oder Zeile");
        Zeile("", "");
    }

    void sprechform()
    {
        QFETCH(QString, Text);
        QFETCH(QString, Gesprochen);
        QCOMPARE(Zugang::Sprechform(Text), Gesprochen);
        QVERIFY(!Zugang::Sprechform(Text).contains(GesprocheneZeichen));
    }

    // The display store keeps its name and reads its 21 places as text and value.
    void displayStore()
    {
        auto Form = NeuesFenster();
        QWidget* F = Form.get();
        QObject* Display = Finde(F, QStringLiteral("PanelDisplay"));
        QAccessibleInterface* I = Zugriff(F, QStringLiteral("PanelDisplay"));
        QCOMPARE(Lesen(I), QString(21, QLatin1Char(' ')));

        Programmiere(F, { { 1, "Ids" }, { 2, "Lds", 0, 1 }, { 3, "Stp" } });
        QTest::keyClicks(Eingabefeld(F), QStringLiteral("XY"));
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        Ereignisse.clear();
        Klicke(F, QStringLiteral("BitBtnEinzelschritt"));
        const QString Neu = QStringLiteral("XY") + QString(19, QLatin1Char(' '));
        QCOMPARE(I->text(QAccessible::Name), QStringLiteral("DisplayStore"));
        QCOMPARE(I->text(QAccessible::Value), Neu);
        QCOMPARE(Lesen(I), Neu);
        QCOMPARE(I->textInterface()->text(0, 2), QStringLiteral("XY"));
        QCOMPARE(Anzahl(Display, QAccessible::TextUpdated), 1);

        // Each character where the label draws it: side by side, inside the display, and
        // found again at its own centre, so that a reader's review of the screen reads them.
        QAccessibleTextInterface* T = I->textInterface();
        const QRect Flaeche = I->rect();
        QRect Vorige;
        for (int i = 0; i < T->characterCount(); ++i) {
            const QRect Z = T->characterRect(i);
            QVERIFY2(Z.width() > 0 && Z.height() > 0, qPrintable(QString::number(i)));
            QVERIFY2(Flaeche.contains(Z), qPrintable(QString::number(i)));
            if (i > 0)
                QVERIFY(Z.left() >= Vorige.left() + Vorige.width() - 1);
            QCOMPARE(T->offsetAtPoint(Z.center()), i);
            Vorige = Z;
        }
        // The text is centred: as much room to its left as to its right.
        const int Links = T->characterRect(0).left() - Flaeche.left();
        const int Rechts = Flaeche.right() - T->characterRect(20).right();
        QVERIFY2(std::abs(Links - Rechts) <= 2,
            qPrintable(QStringLiteral("%1 %2").arg(Links).arg(Rechts)));
        QCOMPARE(T->offsetAtPoint(Flaeche.topLeft() - QPoint(5, 5)), -1);
    }
};

QTEST_MAIN(ZugangTest)
#include "zugang_baum_test.moc"
