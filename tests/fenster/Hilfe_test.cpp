// F1's window „Tastatur und Maus“, built from the window's actions, and the context menu on
// any free spot of the window while the two text widgets keep their own.
#include "FensterHilfe.h"
#include "Hilfe.h"
#include "Zusammenbau.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>

using namespace Fenster;

namespace {

QStringList Zeilen(QWidget* Fenster)
{
    QStringList Liste;
    auto* Tabelle = Fenster->findChild<QTableWidget*>(QStringLiteral("HilfeListe"));
    if (!Tabelle)
        return Liste;
    for (int i = 0; i < Tabelle->rowCount(); ++i)
        Liste << Tabelle->item(i, 0)->text() + QLatin1Char('|') + Tabelle->item(i, 1)->text();
    return Liste;
}

// The menu of the window's own, open after a right click.
QMenu* OffenesKontextmenue(QWidget* Form)
{
    for (QMenu* Menue : Form->findChildren<QMenu*>(QStringLiteral("Kontextmenue")))
        if (Menue->isVisible())
            return Menue;
    return nullptr;
}

void Rechtsklick(QWidget* Ziel, QPoint Stelle = {})
{
    if (Stelle.isNull())
        Stelle = QPoint(3, 3);
    QContextMenuEvent Ereignis(QContextMenuEvent::Mouse, Stelle, Ziel->mapToGlobal(Stelle));
    QApplication::sendEvent(Ziel, &Ereignis);
}

void MenuesSchliessen()
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(W) && W->isVisible())
            W->close();
    QApplication::processEvents();
}

}

class HilfeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormBrimlo> Form;
    THilfe* Hilfe = nullptr;

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    void init()
    {
        Form = std::make_unique<TFormBrimlo>();
        Hilfe = AnbautenErzeugen(*Form).Hilfe;
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        Form->activateWindow();
    }

    void cleanup()
    {
        MenuesSchliessen();
        Form.reset();
    }

    // F1 opens it without blocking the window, and every key the window knows is listed.
    void f1ZeigtAlleTasten()
    {
        Klicke(Form.get(), "ButtonZeile01");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QWidget* Fenster = Hilfe->Fenster();
        QVERIFY(Fenster);
        QVERIFY(Fenster->isVisible());
        QCOMPARE(Fenster->windowTitle(), S("Tastatur und Maus"));
        QVERIFY(!Fenster->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QStringList Liste = Zeilen(Fenster);
        const QString Alles = Liste.join(QLatin1Char('\n'));

        int Tasten = 0;
        // A hidden action too, such as „Aufgabe prüfen“ while no exercise is open.
        for (QAction* A : Form->actions()) {
            for (const QKeySequence& Taste : A->shortcuts()) {
                const QString Text = Taste.toString(QKeySequence::NativeText);
                QVERIFY2(Alles.contains(Text), qPrintable(Text + QStringLiteral(" fehlt")));
                ++Tasten;
            }
        }
        QVERIFY(Tasten >= 7);
        // Each entry of the context menu, submenus by their path.
        for (const char* Eintrag : { "Programm öffnen …|", "Größe › Größer|", "Größe › 150 %|",
                 "Hoher Kontrast|", "Tastatur und Maus …|" })
            QVERIFY2(Alles.contains(S(Eintrag)), Eintrag);
        QVERIFY2(Liste.contains(S("Tastatur und Maus …|")
                     + QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText)),
            qPrintable(Alles));
        // A key that does not work now says when it does.
        QVERIFY2(Liste.contains(S("Aufgabe prüfen\n(erst wenn eine Aufgabe offen ist)|")
                     + QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText)),
            qPrintable(Alles));
        // The examples and exercises are one row each, not a list of their titles.
        QVERIFY2(
            Liste.filter(QRegularExpression(
                             QStringLiteral("^(Beispiele|Aufgaben) › \\d+ Einträge\\|$")))
                    .size()
                == 2,
            qPrintable(Alles));
        // The guide comes first, with the focus, for a screen reader to start with.
        auto* Anleitung = Fenster->findChild<QTextEdit*>(QStringLiteral("HilfeAnleitung"));
        QVERIFY(Anleitung);
        QTRY_COMPARE(QApplication::focusWidget(), Anleitung);
        const QString Text = Anleitung->toPlainText();
        for (const char* Stelle :
            { "Ein Programm schreiben", "Die ids-Box", "„Fall einstellen“", "Sicherungskopie" })
            QVERIFY2(Text.contains(S(Stelle)), Stelle);

        // It follows while open: with an exercise open, the key works and the note goes.
        QAction* Pruefen = Form->AngemeldeteAktion(QStringLiteral("AktionAufgabePruefen"));
        QVERIFY(Pruefen);
        Pruefen->setVisible(true);
        QTRY_VERIFY2(Zeilen(Fenster).contains(S("Aufgabe prüfen|")
                         + QKeySequence(Qt::Key_F5).toString(QKeySequence::NativeText)),
            qPrintable(Zeilen(Fenster).join(QLatin1Char('\n'))));
        QVERIFY(
            Zeilen(Fenster).contains(S("Fall einstellen im Aufgabenfenster|Eingabetaste")));
        Pruefen->setVisible(false);

        // The window goes on working while it is open.
        Klicke(Form.get(), "ButtonRegister1Plus");
        QCOMPARE(Lampenreihe(Form.get(), "BitBtnRegister10"), Lampen(1));
        // Escape closes it.
        QTest::keyClick(Fenster, Qt::Key_Escape);
        QTRY_VERIFY(!Hilfe->Fenster());
    }

    // Built anew each time from the actions: an action added later is listed too, and so is a
    // key of the window that has no menu entry.
    void folgtDenAktionen()
    {
        auto* NurTaste = new QAction(QStringLiteral("Nur eine Taste"), Form.get());
        NurTaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        Form->addAction(NurTaste);
        auto* Neu = new QAction(QStringLiteral("Probe"), Form.get());
        Neu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        Form->AktionAnmelden(Neu, TBereich::Bearbeiten);
        Hilfe->Zeigen();
        QVERIFY(Zeilen(Hilfe->Fenster())
                    .contains(S("Probe|") + Neu->shortcut().toString(QKeySequence::NativeText)));
        QVERIFY(Zeilen(Hilfe->Fenster())
                    .contains(S("Nur eine Taste|")
                        + NurTaste->shortcut().toString(QKeySequence::NativeText)));
        // Probe's key is listed once, under its menu entry.
        QCOMPARE(Zeilen(Hilfe->Fenster()).filter(QStringLiteral("Probe")).size(), 1);
    }

    void kontextmenueUeberall_data()
    {
        QTest::addColumn<QString>("Ort");
        QTest::newRow("Panel") << "PanelBefehle";
        QTest::newRow("Überschrift") << "LabelComputer";
        QTest::newRow("Statuszeile") << "StatusBarPanel0";
        QTest::newRow("Knopf") << "ButtonJmp";
        QTest::newRow("dunkle Lampe") << "BitBtnRegister205";
        QTest::newRow("Fenstergrund") << "FormBrimlo";
    }

    void kontextmenueUeberall()
    {
        QFETCH(QString, Ort);
        QWidget* Ziel = Ort == QLatin1String("FormBrimlo") ? Form.get() : Finde(Form.get(), Ort);
        QVERIFY(Ziel);
        Rechtsklick(Ziel, Ort == QLatin1String("FormBrimlo") ? QPoint(4, 710) : QPoint());
        QMenu* Menue = OffenesKontextmenue(Form.get());
        QVERIFY(Menue);
        QStringList Texte;
        for (QAction* A : Menue->actions())
            Texte << A->text();
        QVERIFY2(Texte.contains(S("Hoher Kontrast")), qPrintable(Texte.join(", ")));
        QVERIFY(Texte.contains(S("Tastatur und Maus …")));
    }

    // The Eingabe Display and the instructions keep their own text menus.
    void textfelderBehaltenIhrMenue_data()
    {
        QTest::addColumn<QString>("Ort");
        QTest::newRow("Eingabe Display") << "EditDisplayEingabe";
        QTest::newRow("Anleitung") << "MemoAnleitung";
    }

    void textfelderBehaltenIhrMenue()
    {
        QFETCH(QString, Ort);
        auto* Feld = Finde(Form.get(), Ort);
        QVERIFY(Feld);
        auto* Flaeche = qobject_cast<QAbstractScrollArea*>(Feld);
        Rechtsklick(Flaeche ? Flaeche->viewport() : Feld);
        QCOMPARE(OffenesKontextmenue(Form.get()), nullptr);
        QMenu* Eigenes = nullptr;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (auto* M = qobject_cast<QMenu*>(W); M && M->isVisible())
                Eigenes = M;
        QVERIFY(Eigenes);
        QVERIFY(Eigenes->objectName() != QLatin1String("Kontextmenue"));
    }

    // The keyboard's way: Umschalt+F10 on a button opens the window's menu.
    void umschaltF10()
    {
        auto* Knopf = Finde<QPushButton>(Form.get(), QStringLiteral("ButtonInc"));
        Knopf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Knopf, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(OffenesKontextmenue(Form.get()));
    }
};

QTEST_MAIN(HilfeTest)
#include "Hilfe_test.moc"
