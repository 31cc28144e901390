// The window as a screen reader sees it through the toolkit's accessibility tree: names and
// roles, the lamps' state, the status panels' texts, the events a reader is told of. Runs on a
// real platform whose accessibility bridge is active (zugang_sitzung.sh), as the toolkit hands
// out its events only then; they come here instead of going to the bus.
#include "FensterHilfe.h"
#include "Zugang.h"

#include <QAccessible>
#include <QHeaderView>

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
    Ereignisse.push_back(E);
}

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
// description, checked only together with "an".
QString Gehoert(QWidget* Form, int Reihe)
{
    QStringList Lampen;
    for (int k = 1; k <= 8; ++k) {
        QAccessibleInterface* I = Zugriff(Form, Lampenname(Reihe, k));
        if (!I)
            return {};
        const QString Text = I->text(QAccessible::Description);
        Lampen << (I->state().checked == (Text == QLatin1String(Zugang::LampeAn))
                ? Text
                : QStringLiteral("?"));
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

QString Lesen(QAccessibleInterface* I)
{
    QAccessibleTextInterface* T = I ? I->textInterface() : nullptr;
    return T ? T->text(0, T->characterCount()) : QStringLiteral("<kein Text>");
}

}

class ZugangTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AnwendungEinrichten();
        QAccessible::installUpdateHandler(Merken);
        // The bridge turns active once it has found the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    void namenUndRollen_data()
    {
        QTest::addColumn<QString>("Objekt");
        QTest::addColumn<int>("Rolle");
        QTest::addColumn<QString>("Name");
        const auto Zeile = [](const QString& Objekt, QAccessible::Role Rolle, const QString& Name) {
            QTest::newRow(qPrintable(Objekt)) << Objekt << int(Rolle) << Name;
        };
        Zeile("FormBrimlo", QAccessible::Window, "   Vemo's Brimlo   (V. 2.3)");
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
        Zeile("ButtonRegister1Plus", QAccessible::Button, "Register 1: Lampe dazu");
        Zeile("ButtonRegister1Minus", QAccessible::Button, "Register 1: Lampe weg");
        Zeile("ButtonRegister2Plus", QAccessible::Button, "Register 2: Lampe dazu");
        Zeile("ButtonRegister2Minus", QAccessible::Button, "Register 2: Lampe weg");
        Zeile("ButtonSpeicherRegisterPlus", QAccessible::Button, "SpeicherRegister: Lampe dazu");
        Zeile("ButtonSpeicherRegisterMinus", QAccessible::Button, "SpeicherRegister: Lampe weg");
        Zeile("BitBtnRegister101", QAccessible::CheckBox, "Register 1, Lampe 1");
        Zeile("BitBtnRegister208", QAccessible::CheckBox, "Register 2, Lampe 8");
        Zeile("BitBtnSpeicherRegister03", QAccessible::CheckBox, "SpeicherRegister, Lampe 3");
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

    // The table names its columns while its header stays hidden, and reads its cells.
    void tabelle()
    {
        auto Form = NeuesFenster();
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        QVERIFY(Grid);
        QAccessibleTableInterface* T = Zugriff(Form.get(), Grid->objectName())->tableInterface();
        QVERIFY(T);
        QStringList Koepfe;
        for (int s = 0; s < T->columnCount(); ++s)
            Koepfe << T->columnDescription(s);
        QCOMPARE(Koepfe, QStringList({ "Zeilen-Nr.", "Befehl", "Reg./Zeile", "Zeiger" }));
        QCOMPARE(T->rowCount(), TMaschine::RowCount);

        Programmiere(Form.get(), { { 1, "Jmp", 0, 12 } });
        const QStringList Erwartet { "   01", "   jmp", "   12", "<---" };
        for (int s = 0; s < 4; ++s) {
            QAccessibleInterface* Zelle = T->cellAt(1, s);
            QVERIFY(Zelle);
            QCOMPARE(Zelle->text(QAccessible::Name), Erwartet[s]);
        }

        QVERIFY(Grid->horizontalHeader()->isHidden());
        QVERIFY(Grid->verticalHeader()->isHidden());
        for (int s = 0; s < 4; ++s)
            QCOMPARE(Grid->columnWidth(s), 64);
        QCOMPARE(Zelle(Form.get(), 1, 0), QStringLiteral("Befehl"));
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
            QCOMPARE(Anzahl(Lampe, QAccessible::StateChanged), k <= 3 ? 1 : 0);
            QCOMPARE(Anzahl(Lampe, QAccessible::DescriptionChanged), k <= 3 ? 1 : 0);
        }
        for (int Andere = 0; Andere < 3; ++Andere)
            if (Andere != Reihe)
                QCOMPARE(Gehoert(F, Andere), Gehoert(0));

        Ereignisse.clear();
        Klicke(F, Minus);
        QCOMPARE(Gehoert(F, Reihe), Gehoert(2));
        QCOMPARE(Anzahl(Finde(F, Lampenname(Reihe, 3)), QAccessible::StateChanged), 1);
        QCOMPARE(Anzahl(Finde(F, Lampenname(Reihe, 2)), QAccessible::StateChanged), 0);

        Klicke(F, QStringLiteral("BitBtnReset"));
        QCOMPARE(Gehoert(F, Reihe), Gehoert(0));
    }

    // Each new message is told as a text change and a name change of its panel; a write of
    // the text a panel already shows tells nothing.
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
    }
};

QTEST_MAIN(ZugangTest)
#include "zugang_baum_test.moc"
