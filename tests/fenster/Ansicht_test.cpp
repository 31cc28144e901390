// The view for the projector and for weak eyes: the window at 125 to 200 % with everything
// kept, back to 100 % pixel for pixel, the lamps drawn afresh at each size, and the
// high-contrast look measured: text against background, lamps without colour, the focus frame.
#include "Ansicht.h"
#include "Bilder.h"
#include "Einstellungen.h"
#include "FensterHilfe.h"
#include "Hilfe.h"
#include "Zusammenbau.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>

#include <cmath>

using namespace Fenster;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Leuchtdichte(const QColor& Farbe)
{
    // Turns one sRGB channel in 0..1 into linear light: a straight piece near black, a power curve
    // above it. The three weights add up to 1, so black gives 0 and white gives 1.
    auto Kanal
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * Kanal(Farbe.redF()) + 0.7152 * Kanal(Farbe.greenF())
        + 0.0722 * Kanal(Farbe.blueF());
}

// The order of the two colours does not matter, since the lighter one is always put on top. The
// 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, the largest possible
// ratio, and equal colours give 1.
double Kontrast(const QColor& a, const QColor& b)
{
    const double La = Leuchtdichte(a);
    const double Lb = Leuchtdichte(b);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// What a change of size must leave alone, as one comparable value. The defaulted operator== takes
// in each field, so a new field is compared without further work, but it proves something only
// once Zustand fills it.
struct TZustand {
    QStringList Zellen;
    QString Lampen;
    QString Status0;
    QString Status1;
    QString Eingabe;
    QString Display;
    bool Laeuft = false;
    bool operator==(const TZustand&) const = default;
};

// Reads the texts and lamps from the widgets and not from the machine, so content lost only on the
// screen is noticed too. Laeuft alone comes from the machine.
TZustand Zustand(TFormBrimlo* Form)
{
    TZustand Z;
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte)
            Z.Zellen << Zelle(Form, Spalte, Zeile);
    // These are the beginnings of the lamps' object names; BitBtnRegister101, used further down,
    // belongs to the first. The three rows are joined into one string in this fixed order.
    for (const char* Reihe : { "BitBtnRegister10", "BitBtnRegister20", "BitBtnSpeicherRegister0" })
        Z.Lampen += Lampenreihe(Form, Reihe);
    Z.Status0 = Status(Form, 0);
    Z.Status1 = Status(Form, 1);
    Z.Eingabe = Eingabefeld(Form)->text();
    Z.Display = Finde<QLabel>(Form, QStringLiteral("PanelDisplay"))->text();
    Z.Laeuft = Form->Maschine().Einzelschrittschalter;
    return Z;
}

QImage Bild(QWidget* W)
{
    // Pending layout, style and paint events have to be handled first, or the picture could show
    // the state before the last change.
    QApplication::processEvents();
    // One common format for every picture, because QImage's == also demands equal formats.
    return W->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}

// Each test works on a window of its own, built by init and destroyed by cleanup. Tests that need
// a second start replace Form themselves, and Ansicht must then be fetched again, because it
// belongs to the window it was created for.
class AnsichtTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormBrimlo> Form;
    TAnsicht* Ansicht = nullptr;
    THilfe* Hilfe = nullptr;

private slots:
    void initTestCase() { AnwendungEinrichten(); }

    // QTest calls this before each test function and again before each data row, so no row
    // inherits a size, a contrast setting or a program from the one before.
    void init()
    {
        QFile::remove(Einstellungen::Pfad());
        // Never the real user's settings, even when run by hand.
        QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
        Form = std::make_unique<TFormBrimlo>();
        const TAnbauten Anbauten = AnbautenErzeugen(*Form);
        Ansicht = Anbauten.Ansicht;
        Hilfe = Anbauten.Hilfe;
        Form->show();
        // Focus, shortcuts and pictures in the tests need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    // Runs after a failed test as well, so a window left in an odd state does not live on into the
    // next one.
    void cleanup() { Form.reset(); }

    // Plays a second start of the program: unlike init it leaves the settings file in place. The
    // assignment builds the new window before it destroys the old one, which is gone by the time
    // the additions are created.
    void Neustart()
    {
        Form = std::make_unique<TFormBrimlo>();
        Ansicht = AnbautenErzeugen(*Form).Ansicht;
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    // A single-step run between two clicks, lamps, an input and both status texts: every size
    // keeps them, everything grows by the same factor, and 100 % is today's window again.
    void groesseBehaeltAlles()
    {
        Klicke(Form.get(), "ButtonRegister1Plus");
        Klicke(Form.get(), "ButtonSpeicherRegisterPlus");
        Programmiere(Form.get(), { { 1, "Inc", 1 }, { 2, "Lds", 0, 3 }, { 3, "Stp" } });
        QTest::keyClicks(Eingabefeld(Form.get()), QStringLiteral("Hallo"));
        Klicke(Form.get(), "BitBtnEinzelschritt");
        Klicke(Form.get(), "BitBtnEinzelschritt");
        // Pressing jmp in the middle of the run leaves a command half entered: the window now
        // waits for a line number. This open question has to survive the resizing too, and is
        // answered only after the return to 100 %.
        Klicke(Form.get(), "ButtonJmp");
        // The machine's pointer is not a field of TZustand, so it is kept and compared separately.
        const auto Zeilennummer = Form->Maschine().Zeilennummer;
        const TZustand Vorher = Zustand(Form.get());
        // Without a run in progress and the open question, the comparisons below would hold for a
        // nearly idle window and prove little.
        QVERIFY(Vorher.Laeuft);
        QCOMPARE(Vorher.Status1, S("Wähle eine Zeilen-Nr.!"));
        const QImage Bild100 = Bild(Form.get());

        auto* Panel = Finde<QFrame>(Form.get(), QStringLiteral("PanelComputer"));
        auto* Grid = Finde<QTableWidget>(Form.get(), QStringLiteral("StringGridComputer"));
        auto* Lampe = Finde<QPushButton>(Form.get(), QStringLiteral("BitBtnRegister101"));
        auto* Meldung = Finde<QLabel>(Form.get(), QStringLiteral("StatusBarPanel0"));
        // The second 150 comes after 200, so shrinking to a size already seen is covered as well
        // as growing.
        for (const int Prozent : { 125, 150, 175, 200, 150 }) {
            const double f = Prozent / 100.0;
            Ansicht->SetzeGroesse(Prozent);
            QCOMPARE(Ansicht->Groesse(), Prozent);
            QCOMPARE(Zustand(Form.get()), Vorher);
            // Expected values are the measures at 100 % times f, each rounded before any
            // subtraction. At 150 % the panel is 696 wide and 1056 - 36 = 1020 high.
            QCOMPARE(Panel->size(), QSize(qRound(464 * f), qRound(704 * f) - qRound(24 * f)));
            // qRound takes halves upwards here: 13 px become 16, 20, 23 and 26 at 125, 150, 175
            // and 200 %. The frame line in the next check stays 1 px at 125 % and is 2 px from 150
            // % on.
            QCOMPARE(Panel->font().pixelSize(), qRound(13 * f));
            QCOMPARE(Panel->lineWidth(), qRound(f));
            QCOMPARE(Grid->columnWidth(1), qRound(128 * f) - qRound(64 * f));
            QCOMPARE(Grid->rowHeight(0), qRound(24 * f));
            QCOMPARE(Lampe->iconSize(), QSize(qRound(24 * f), qRound(24 * f)));
            QCOMPARE(Meldung->size(), QSize(qRound(900 * f), qRound(21 * f)));
            // What a screen reader is told grows with it.
            QAccessibleInterface* Vorlesen = QAccessible::queryAccessibleInterface(Lampe);
            QVERIFY(Vorlesen);
            QCOMPARE(Vorlesen->rect().size(), Lampe->size());
        }
        // After five changes the picture must match exactly, so rounding may not add up from one
        // size to the next.
        Ansicht->SetzeGroesse(100);
        QCOMPARE(Zustand(Form.get()), Vorher);
        QCOMPARE(Form->size(), QSize(TFormBrimlo::Breite, TFormBrimlo::Hoehe));
        QVERIFY(Bild(Form.get()) == Bild100);
        // The run goes on where it was: line 3, now jmp 01.
        QCOMPARE(Form->Maschine().Zeilennummer, Zeilennummer);
        Klicke(Form.get(), "ButtonZeile01");
        Klicke(Form.get(), "BitBtnEinzelschritt");
        QCOMPARE(Status(Form.get(), 0), S("Computer: Befehl Nr: 03 jmp abgearbeitet."));
    }

    void tasten_data()
    {
        // Each row lists the keys pressed one after another from 100 % and the size they must lead
        // to. The steps are 25 points apart.
        QTest::addColumn<QList<QKeySequence>>("Tasten");
        QTest::addColumn<int>("Prozent");
        const QKeySequence Plus(Qt::CTRL | Qt::Key_Plus);
        const QKeySequence Gleich(Qt::CTRL | Qt::Key_Equal);
        const QKeySequence Minus(Qt::CTRL | Qt::Key_Minus);
        const QKeySequence Null(Qt::CTRL | Qt::Key_0);
        QTest::newRow("Strg++") << QList { Plus } << 125;
        QTest::newRow("Strg+=") << QList { Gleich, Gleich } << 150;
        // Four presses reach 200; the last two must change nothing.
        QTest::newRow("über 200 hinaus") << QList { Plus, Plus, Plus, Plus, Plus, Plus } << 200;
        QTest::newRow("Strg+-") << QList { Plus, Plus, Minus } << 125;
        QTest::newRow("unter 100 nicht") << QList { Minus, Minus } << 100;
        // Goes from 175 straight back to 100, not down by one step.
        QTest::newRow("Strg+0") << QList { Plus, Plus, Plus, Null } << 100;
    }

    void tasten()
    {
        QFETCH(QList<QKeySequence>, Tasten);
        QFETCH(int, Prozent);
        // Shortcuts reach only the active window.
        Form->activateWindow();
        Klicke(Form.get(), "ButtonZeile01");
        for (const QKeySequence& Taste : Tasten)
            QTest::keySequence(Form.get(), Taste);
        QCOMPARE(Ansicht->Groesse(), Prozent);
    }

    // Never a scaled bitmap: at 150 % the lamp is the glyph drawn at 36 pixels.
    void lampeFrischGezeichnet()
    {
        Klicke(Form.get(), "ButtonRegister1Plus");
        Ansicht->SetzeGroesse(150);
        auto* Lampe = Finde<QPushButton>(Form.get(), QStringLiteral("BitBtnRegister101"));
        // The 24 px glyph measures 36 px at 150 %. Asking for exactly that size at pixel ratio 1.0
        // keeps the result independent of the screen's own ratio.
        const QImage Gezeigt = Lampe->icon()
                                   .pixmap(QSize(36, 36), 1.0)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        QImage Erwartet = Bilder::Lampe(1.5);
        Erwartet.setDevicePixelRatio(1.0);
        QCOMPARE(Gezeigt.size(), QSize(36, 36));
        QVERIFY(Gezeigt == Erwartet);
    }

    // Every text against its background at least 7:1, from the colours the widget is drawn with.
    void kontrastVerhaeltnis_data()
    {
        QTest::addColumn<int>("Prozent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }

    void kontrastVerhaeltnis()
    {
        QFETCH(int, Prozent);
        Ansicht->SetzeGroesse(Prozent);
        Ansicht->SetzeKontrast(true);
        QApplication::processEvents();
        int Geprueft = 0;
        // Starts at the highest ratio Kontrast can give, so any real measurement can only lower
        // it.
        double Kleinstes = 21.0;
        // A failing QVERIFY2 returns from this lambda only, not from the test. The test counts as
        // failed, but the loops go on and measure the remaining texts; a failed pair is not added
        // to Geprueft.
        auto Pruefe = [&Geprueft, &Kleinstes](
                          const QString& Was, const QColor& Text, const QColor& Grund) {
            const double Verhaeltnis = Kontrast(Text, Grund);
            Kleinstes = std::min(Kleinstes, Verhaeltnis);
            QVERIFY2(Verhaeltnis >= 7.0,
                qPrintable(QStringLiteral("%1: %2 auf %3 ist %4:1")
                               .arg(Was, Text.name(), Grund.name())
                               .arg(Verhaeltnis, 0, 'f', 2)));
            ++Geprueft;
        };
        // The help window too: it is Brimlo's, opened over the window.
        Hilfe->Zeigen();
        QApplication::processEvents();
        // Collected only after the help window is open, so that its widgets are in the list.
        QList<QWidget*> Alle = Form->findChildren<QWidget*>();
        for (QWidget* W : Alle) {
            if (!W->isVisible())
                continue;
            if (auto* Kopf = qobject_cast<QHeaderView*>(W))
                Pruefe(W->window()->objectName() + QStringLiteral(" Kopf"),
                    Kopf->palette().color(QPalette::ButtonText),
                    Kopf->palette().color(QPalette::Button));
            // Disabled widgets are drawn from their own colour group, where text is often paler.
            // Measuring them with the active colours would miss exactly those.
            const QPalette::ColorGroup Gruppe
                = W->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const QPalette& P = W->palette();
            const QString Name = W->objectName();
            if (auto* Label = qobject_cast<QLabel*>(W); Label && !Label->text().isEmpty())
                Pruefe(
                    Name, P.color(Gruppe, QPalette::WindowText), P.color(Gruppe, QPalette::Window));
            else if (auto* Knopf = qobject_cast<QPushButton*>(W); Knopf && !Knopf->text().isEmpty())
                Pruefe(
                    Name, P.color(Gruppe, QPalette::ButtonText), P.color(Gruppe, QPalette::Button));
            else if (qobject_cast<QLineEdit*>(W) || qobject_cast<QPlainTextEdit*>(W)) {
                // Selected text has a colour pair of its own, so each field is measured twice.
                Pruefe(Name, P.color(Gruppe, QPalette::Text), P.color(Gruppe, QPalette::Base));
                Pruefe(Name + QStringLiteral(" markiert"),
                    P.color(Gruppe, QPalette::HighlightedText),
                    P.color(Gruppe, QPalette::Highlight));
            } else if (auto* Grid = qobject_cast<QTableWidget*>(W)) {
                Pruefe(Name + QStringLiteral(" markiert"), P.color(QPalette::HighlightedText),
                    P.color(QPalette::Highlight));
                for (int Z = 0; Z < Grid->rowCount(); ++Z)
                    for (int S = 0; S < Grid->columnCount(); ++S) {
                        // item() gives null for a cell that was never filled, so this loop relies
                        // on each table having an item in every cell.
                        const QTableWidgetItem* Z1 = Grid->item(Z, S);
                        // A cell without a colour of its own yields an invalid QVariant; the view
                        // then paints it with the palette's Text and Base, and the check does the
                        // same.
                        const QVariant Vorn = Z1->data(Qt::ForegroundRole);
                        const QVariant Hinten = Z1->data(Qt::BackgroundRole);
                        Pruefe(QStringLiteral("Zelle %1,%2").arg(S).arg(Z),
                            Vorn.isValid() ? Vorn.value<QBrush>().color() : P.color(QPalette::Text),
                            Hinten.isValid() ? Hinten.value<QBrush>().color()
                                             : P.color(QPalette::Base));
                    }
            }
        }
        // Menus of their own, such as the submenu „Größe“, are not the window's children; they
        // are drawn black with light text as well, and so is the item under the pointer.
        int Menues = 0;
        // A QMenu is a popup window and therefore appears among the top-level widgets. Empty menus
        // are passed over, because front() below needs at least one action.
        for (QWidget* Fenster : QApplication::topLevelWidgets()) {
            auto* Menue = qobject_cast<QMenu*>(Fenster);
            if (!Menue || Menue->actions().isEmpty())
                continue;
            ++Menues;
            // A menu that has not been shown yet may lack its final style and size; both are
            // settled here, before the picture is taken and action positions are read.
            Menue->ensurePolished();
            Menue->adjustSize();
            const QPalette& P = Menue->palette();
            Pruefe(Menue->title(), P.color(QPalette::WindowText), P.color(QPalette::Window));
            // Marks the first item as if the pointer were on it, so one picture shows both the
            // plain and the highlighted background.
            Menue->setActiveAction(Menue->actions().front());
            const QImage B = Menue->grab().toImage();
            const QRect Zeile = Menue->actionGeometry(Menue->actions().front());
            // Here painted pixels are tested, not just the palette. Both points must lie beside
            // the text: one 4 px above the bottom edge, the other 4 px inside the left edge of the
            // marked item.
            QCOMPARE(B.pixelColor(B.width() / 2, B.height() - 4), QColor(Qt::black));
            QCOMPARE(B.pixelColor(Zeile.left() + 4, Zeile.center().y()), QColor(Qt::yellow));
        }
        // If no menu or hardly any text were found, the loops above would pass without having
        // tested anything; this check and the next prevent that.
        QVERIFY(Menues >= 1);
        // The labels, buttons, fields, status panels and 104 cells.
        QVERIFY2(Geprueft > 150, qPrintable(QString::number(Geprueft)));
        qInfo("kleinstes Kontrastverhältnis %.2f:1 bei %d Texten", Kleinstes, Geprueft);
        auto* Display = Finde<QLabel>(Form.get(), QStringLiteral("PanelDisplay"));
        QCOMPARE(Display->palette().color(QPalette::Window), QColor(Qt::black));
        // On black, a luminance above 0.5 means a ratio above 0.55 / 0.05 = 11.
        QVERIFY(Leuchtdichte(Display->palette().color(QPalette::WindowText)) > 0.5);
    }

    // Lit and out differ in their shape, not only in their colour: a lit lamp is filled, an
    // out lamp is an outline that stands out from the background.
    void lampenOhneFarbe()
    {
        Klicke(Form.get(), "ButtonRegister1Plus");
        Ansicht->SetzeKontrast(true);
        // Inside the button's frame, where the glyph is.
        auto Hell = [](QWidget* Lampe) {
            // Counts pixels by brightness alone. The limit of 0.3 lets yellow (about 0.93) count,
            // while a medium grey of 128 (about 0.22) and pure red (about 0.21) do not.
            const QImage B = Bild(Lampe);
            int Anzahl = 0;
            for (int y = 4; y < B.height() - 4; ++y)
                for (int x = 4; x < B.width() - 4; ++x)
                    Anzahl += Leuchtdichte(B.pixelColor(x, y)) > 0.3;
            return Anzahl;
        };
        // The one click on plus lit the first lamp of the row; the second is still out. Their
        // light areas are compared as a ratio, so the exact glyph size does not matter.
        const int An = Hell(Finde<QWidget>(Form.get(), QStringLiteral("BitBtnRegister101")));
        const int Aus = Hell(Finde<QWidget>(Form.get(), QStringLiteral("BitBtnRegister102")));
        QVERIFY2(An > 2 * Aus, qPrintable(QStringLiteral("%1 %2").arg(An).arg(Aus)));
        // The outline alone: still many light pixels beyond the button's frame.
        QVERIFY2(Aus > 40, qPrintable(QString::number(Aus)));
    }

    void fokusrahmen()
    {
        Ansicht->SetzeKontrast(true);
        auto* Knopf = Finde<QPushButton>(Form.get(), QStringLiteral("ButtonJmp"));
        Form->activateWindow();
        // The focus arrives as if by the Tab key, the case in which a keyboard user depends on the
        // frame.
        Knopf->setFocus(Qt::TabFocusReason);
        QVERIFY(Knopf->hasFocus());
        const QImage B = Bild(Knopf);
        const int Mitte = B.width() / 2;
        int Dicke = 0;
        // Walks down the middle column from the top edge and counts rows of pure yellow: yellow in
        // rows 0 and 1 and another colour in row 2 gives 2. The limit of half the height ends the
        // loop on a button that is yellow throughout.
        while (Dicke < B.height() / 2 && B.pixelColor(Mitte, Dicke) == QColor(255, 255, 0))
            ++Dicke;
        QVERIFY2(Dicke >= 2, qPrintable(QString::number(Dicke)));
    }

    // Brimlo's other windows, its menus among them, grow with it and shrink back.
    void andereFensterWachsenMit()
    {
        Hilfe->Zeigen();
        QWidget* Fenster = Hilfe->Fenster();
        QVERIFY(Fenster);
        const QFont Vorher = Fenster->font();
        const QPoint Ort = Form->pos();
        auto* Liste = Finde<QTableWidget>(Fenster, QStringLiteral("HilfeListe"));
        // Measured at 100 % as the base for the growth check and for the exact return further
        // down.
        const int Spalte = Liste->columnWidth(0);
        const int Zeile = Liste->rowHeight(0);
        Ansicht->SetzeGroesse(150);
        QCOMPARE(Fenster->font().pointSizeF(), Vorher.pointSizeF() * 1.5);
        // Its list is measured anew, the header with it.
        QVERIFY2(Liste->columnWidth(0) > Spalte * 1.3,
            qPrintable(QStringLiteral("%1 %2").arg(Spalte).arg(Liste->columnWidth(0))));
        QVERIFY(Liste->rowHeight(0) > Zeile * 1.3);
        QCOMPARE(Liste->horizontalHeader()->font().pointSizeF(), Vorher.pointSizeF() * 1.5);
        // The window's keys work in it too.
        Fenster->activateWindow();
        // The key goes to the help window, yet the size of the whole program must fall back to
        // 100.
        QTest::keySequence(Fenster, QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(Ansicht->Groesse(), 100);
        QCOMPARE(Liste->columnWidth(0), Spalte);
        Ansicht->SetzeGroesse(150);
        Form->KontextmenueZeigen(Form.get(), QPoint(5, 5));
        auto* Menue = Form->findChild<QMenu*>(QStringLiteral("Kontextmenue"));
        QVERIFY(Menue);
        // The application's own menu font serves as the measure, since the menu was opened at 150
        // % and has no earlier size to compare with.
        QCOMPARE(Menue->font().pointSizeF(), QApplication::font(Menue).pointSizeF() * 1.5);
        Menue->close();
        Ansicht->SetzeGroesse(100);
        QCOMPARE(Fenster->font(), Vorher);
        QCOMPARE(Form->pos(), Ort);
        // Contrast alone does not move or resize the window.
        Ansicht->SetzeKontrast(true);
        QCOMPARE(Form->pos(), Ort);
        QCOMPARE(Form->size(), QSize(TFormBrimlo::Breite, TFormBrimlo::Hoehe));
    }

    // Chosen in the window: remembered for the next start. Given for one start: not.
    void gemerkt()
    {
        Ansicht->SetzeGroesse(150);
        Ansicht->SetzeKontrast(true);
        Neustart();
        QCOMPARE(Ansicht->Groesse(), 150);
        QVERIFY(Ansicht->Kontrast());
        QVERIFY(Ansicht->AktionKontrast->isChecked());
        // 464 px x 1.5 = 696: the remembered size is really applied to the widgets, not just
        // reported.
        QCOMPARE(Finde<QWidget>(Form.get(), QStringLiteral("PanelComputer"))->width(), 696);

        // With false as second argument the change holds for this run only, so the next start must
        // bring back 150 and the contrast stored above.
        Ansicht->SetzeGroesse(200, false);
        Ansicht->SetzeKontrast(false, false);
        Neustart();
        QCOMPARE(Ansicht->Groesse(), 150);
        QVERIFY(Ansicht->Kontrast());
    }

    // A missing, broken or strange settings file is the default window, exactly as without one.
    void kaputteEinstellungen_data()
    {
        // Inhalt is written as the settings file. Where Ordner is true it is ignored, and a
        // directory takes the file's place.
        QTest::addColumn<QByteArray>("Inhalt");
        QTest::addColumn<bool>("Ordner");
        // The data begins with a zero byte, so the length has to be passed: QByteArray would
        // otherwise stop there and be empty. The - 1 drops the terminating zero of the literal.
        static const char Muell[] = "\x00\xff\xfe[[[\n=\n\x01";
        QTest::newRow("Müll") << QByteArray(Muell, sizeof(Muell) - 1) << false;
        // 130 lies between the steps 125 and 150 and must lead to 100, not to the nearest step.
        QTest::newRow("Größe zwischen den Stufen")
            << QByteArray("[Ansicht]\nGroesse=130\n") << false;
        QTest::newRow("Größe keine Zahl") << QByteArray("[Ansicht]\nGroesse=riesig\n") << false;
        QTest::newRow("Größe riesig") << QByteArray("[Ansicht]\nGroesse=99999999999999\n") << false;
        QTest::newRow("Kontrast kein Wahrheitswert")
            << QByteArray("[Ansicht]\nKontrast=vielleicht\n") << false;
        QTest::newRow("ein Ordner statt der Datei") << QByteArray() << true;
    }

    void kaputteEinstellungen()
    {
        QFETCH(QByteArray, Inhalt);
        QFETCH(bool, Ordner);
        // The window from init started without a settings file, so its picture is the standard for
        // the default look.
        const QImage Vorher = Bild(Form.get());
        Form.reset();
        const QString Pfad = Einstellungen::Pfad();
        // The file's directory may not exist yet, and QFile does not create it.
        QVERIFY(QDir().mkpath(QFileInfo(Pfad).path()));
        if (Ordner) {
            QVERIFY(QDir().mkpath(Pfad));
        } else {
            // Datei closes at the end of this block, so its content is written out before the new
            // window's additions are created.
            QFile Datei(Pfad);
            QVERIFY(Datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            Datei.write(Inhalt);
        }
        Form = std::make_unique<TFormBrimlo>();
        Ansicht = AnbautenErzeugen(*Form).Ansicht;
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QCOMPARE(Ansicht->Groesse(), 100);
        QVERIFY(!Ansicht->Kontrast());
        QVERIFY(Bild(Form.get()) == Vorher);
        // Still usable, and a choice made now does not fail either.
        Ansicht->SetzeGroesse(125);
        QCOMPARE(Ansicht->Groesse(), 125);
        // QFile::remove in init does not delete a directory, so it would still be in the way of
        // the tests that follow.
        if (Ordner)
            QDir(Pfad).removeRecursively();
    }

    void kontrastAusIstWieVorher()
    {
        Klicke(Form.get(), "ButtonRegister2Plus");
        const QImage Vorher = Bild(Form.get());
        Ansicht->SetzeKontrast(true);
        Ansicht->SetzeGroesse(175);
        // Makes sure the two switches had a visible effect; otherwise the final comparison would
        // hold even if they did nothing.
        QVERIFY(Bild(Form.get()) != Vorher);
        Ansicht->SetzeGroesse(100);
        Ansicht->SetzeKontrast(false);
        QVERIFY(Bild(Form.get()) == Vorher);
    }
};

// Supplies main with a QApplication and runs the private slots. The moc include has to follow
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(AnsichtTest)
#include "Ansicht_test.moc"
