// A projector's 1024 × 768, a netbook's 1280 × 720 and a large screen at 150 %: the main window
// fits the screen's free area and scrolls, and an exercise opened beside it covers none of its
// controls and shows its cases in whole words. CTest runs this on several screen sizes of the
// offscreen platform; every check holds on any of them.
#include "FensterHilfe.h"

#include "Ansicht.h"
#include "Aufgaben.h"
#include "Aufgabenfenster.h"
#include "Fensterplatz.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Fenster;

namespace {

// Hidden cases, a case with a long input and one with many lamps: the words that were cut.
const QByteArray Uebung = "Brimlo-Aufgabe 1\n"
                          "Titel: Echo\n"
                          "Text: Zeige die Eingabe im DisplayStore.\n"
                          "Fall: R1=2 SR=3 Eingabe=\"abcdefg\" -> DisplayStore=\"abcdefg\"\n"
                          "Fall: Eingabe=\"ab\" -> DisplayStore=\"ab\"\n"
                          "Fall verborgen: Eingabe=\"x\" -> DisplayStore=\"x\"\n"
                          "Fall verborgen: Eingabe=\"y\" -> DisplayStore=\"y\"\n";

QString Text(const QRect& R)
{
    return QStringLiteral("%1,%2 %3x%4").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
}

// The main window as main makes and shows it, at a size of the view.
std::unique_ptr<TFormBrimlo> Gezeigt(int Prozent)
{
    auto Form = std::make_unique<TFormBrimlo>();
    DialogportSetzen(&Skript());
    Skript().Leeren();
    AnbautenErzeugen(*Form);
    if (Prozent != 100)
        Form->findChild<TAnsicht*>()->SetzeGroesse(Prozent, false);
    Fensterplatz::AufBildschirm(*Form);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        qWarning("Fenster nicht sichtbar");
    return Form;
}

// What the user works with: every button (lines, instructions, registers, lamps, run), the
// program table and the input display.
QList<QWidget*> Bedienelemente(TFormBrimlo& Form)
{
    QList<QWidget*> Liste;
    for (QAbstractButton* Knopf : Form.findChildren<QAbstractButton*>())
        if (Knopf->window() == &Form && Knopf->isVisible())
            Liste << Knopf;
    Liste << Finde(&Form, QStringLiteral("StringGridComputer")) << Form.EingabeFeld();
    return Liste;
}

// Where a control is on the screen, as far as it is inside the window's scrolled view.
QRect AufDemSchirm(TFormBrimlo& Form, QWidget* W)
{
    int Breite = Form.width();
    int Hoehe = Form.height() - qRound(21 * Form.devicePixelRatioF());
    if (auto* Senk = Finde<QScrollBar>(&Form, QStringLiteral("BildlaufSenkrecht"));
        Senk->isVisible())
        Breite -= Senk->width();
    if (auto* Waag = Finde<QScrollBar>(&Form, QStringLiteral("BildlaufWaagrecht"));
        Waag->isVisible())
        Hoehe -= Waag->height();
    const QRect Sicht(Form.mapToGlobal(QPoint(0, 0)), QSize(Breite, Hoehe));
    return QRect(W->mapToGlobal(QPoint(0, 0)), W->size()) & Sicht;
}

// Every heading and every word of a case in its column, and each verdict whole.
void GanzeWorte(QTreeWidget* Baum)
{
    const QFontMetrics Masse(Baum->font());
    const QHeaderView* Kopf = Baum->header();
    static const QRegularExpression Trenner(QStringLiteral("\\s+|(?<==)"));
    for (int Spalte = 0; Spalte < Baum->columnCount(); ++Spalte) {
        const int Platz = Kopf->sectionSize(Spalte);
        QVERIFY2(
            Kopf->sectionSizeHint(Spalte) <= Platz, qPrintable(Baum->headerItem()->text(Spalte)));
        // A column not sized to its contents wraps between words.
        const bool Dehnt = Kopf->sectionResizeMode(Spalte) != QHeaderView::ResizeToContents;
        for (int i = 0; i < Baum->topLevelItemCount(); ++i) {
            const QString Zelle = Baum->topLevelItem(i)->text(Spalte);
            const QStringList Teile
                = Dehnt ? Zelle.split(Trenner, Qt::SkipEmptyParts) : QStringList { Zelle };
            for (const QString& Teil : Teile)
                QVERIFY2(Masse.horizontalAdvance(Teil) + 6 <= Platz,
                    qPrintable(QStringLiteral("„%1“ in %2 px").arg(Teil).arg(Platz)));
        }
    }
}

}

class KleinbildTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Ordner;

private slots:
    void initTestCase()
    {
        AnwendungEinrichten();
        Ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(Ordner->isValid());
        QFile Datei(Ordner->filePath(QStringLiteral("echo.brimlo-aufgabe")));
        QVERIFY(Datei.open(QIODevice::WriteOnly) && Datei.write(Uebung) == Uebung.size());
    }

    void passtAufDenBildschirm_data()
    {
        QTest::addColumn<int>("Prozent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
    }
    // Never past an edge of the free area; scroll bars exactly where the screen is too small.
    void passtAufDenBildschirm()
    {
        QFETCH(int, Prozent);
        auto Form = Gezeigt(Prozent);
        const QRect Frei = Form->screen()->availableGeometry();
        QTRY_VERIFY2(Frei.contains(Form->frameGeometry()), qPrintable(Text(Form->frameGeometry())));
        const qreal f = Prozent / 100.0;
        auto* Waag = Finde<QScrollBar>(Form.get(), QStringLiteral("BildlaufWaagrecht"));
        QCOMPARE(Waag->isVisible(), Form->width() < qRound(TFormBrimlo::Breite * f));
        const QRect Rahmen = Form->frameGeometry();
        const bool Ganz
            = Rahmen.width() - Form->width() + qRound(TFormBrimlo::Breite * f) <= Frei.width()
            && Rahmen.height() - Form->height() + qRound(TFormBrimlo::Hoehe * f) <= Frei.height();
        if (Ganz)
            QCOMPARE(Form->size(),
                QSize(qRound(TFormBrimlo::Breite * f), qRound(TFormBrimlo::Hoehe * f)));
    }

    void aufgabeDecktNichts_data()
    {
        QTest::addColumn<int>("Prozent");
        QTest::addColumn<QString>("Datei");
        // The shipped exercises with the longest cases and errors, besides the hidden ones.
        const QString Beispiele = QStringLiteral(BRIMLO_AUFGABEN "/");
        for (const int Prozent : { 100, 125, 150 }) {
            const QString Stufe = QStringLiteral("%1 %, ").arg(Prozent);
            QTest::newRow(qPrintable(Stufe + QStringLiteral("Echo"))) << Prozent << QString();
            for (const char* Name : { "11-text-ausgeben", "12-echo" })
                QTest::newRow(qPrintable(Stufe + QLatin1String(Name)))
                    << Prozent
                    << Beispiele + QLatin1String(Name) + QStringLiteral(".brimlo-aufgabe");
        }
    }
    // The exercise window beside the main window, on the screen, over none of its controls;
    // where the screen is as wide as a projector's, every control stays in sight. Its columns
    // show whole words as it opens and after "Prüfen". Closed, it gives the main window back.
    void aufgabeDecktNichts()
    {
        QFETCH(int, Prozent);
        QFETCH(QString, Datei);
        auto Form = Gezeigt(Prozent);
        const QRect Frei = Form->screen()->availableGeometry();
        QTRY_VERIFY(Frei.contains(Form->frameGeometry()));
        const QRect Vorher = Form->geometry();
        auto& Aufgaben = *Form->findChild<TAufgaben*>();
        QVERIFY(Aufgaben.Oeffnen(
            Datei.isEmpty() ? Ordner->filePath(QStringLiteral("echo.brimlo-aufgabe")) : Datei));
        TAufgabenfenster* F = Aufgaben.Fenster();
        QVERIFY(F && QTest::qWaitForWindowExposed(F));
        QCoreApplication::processEvents();
        const QRect Neben = F->frameGeometry();
        QVERIFY2(Frei.contains(Neben), qPrintable(Text(Neben)));
        QVERIFY2(Frei.contains(Form->frameGeometry()), qPrintable(Text(Form->frameGeometry())));
        QVERIFY2(!Neben.intersects(Form->geometry()),
            qPrintable(Text(Neben) + QStringLiteral(" über ") + Text(Form->geometry())));
        // As wide as its controls need on a projector's screen at 100 %; there, or where the
        // window is as tall as it was made, every control is in sight.
        const bool Beamer = Prozent == 100 && Frei.width() >= 1024;
        const bool AllesInSicht = Beamer && Form->height() >= TFormBrimlo::Hoehe;
        for (QWidget* W : Bedienelemente(*Form)) {
            const QRect Lage = AufDemSchirm(*Form, W);
            QVERIFY2(!Lage.intersects(Neben), qPrintable(W->objectName()));
            if (AllesInSicht)
                QVERIFY2(Lage.size() == W->size(),
                    qPrintable(W->objectName() + QStringLiteral(" ") + Text(Lage)));
        }
        // A screen narrower than a projector's has room for whole words at 100 % only; after
        // "Prüfen" the verdicts widen their column, which a wider screen makes room for.
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        if (Frei.width() >= 1024 || Prozent == 100)
            GanzeWorte(Faelle);
        Aufgaben.AktionPruefen->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!Faelle->topLevelItem(0)->text(3).isEmpty());
        if (Frei.width() >= 1024 || Prozent == 100)
            GanzeWorte(Faelle);

        F->close();
        QTRY_VERIFY(!Aufgaben.Fenster());
        QTRY_COMPARE(Form->geometry(), Vorher);
    }

    void groesseMitAufgabe_data()
    {
        QTest::addColumn<QList<int>>("Stufen");
        QTest::newRow("100 → 125") << QList<int> { 100, 125 };
        QTest::newRow("100 → 150") << QList<int> { 100, 150 };
        QTest::newRow("100 bis 200 und zurück") << QList<int> { 100, 125, 150, 175, 200, 100 };
        QTest::newRow("150 → 100") << QList<int> { 150, 100 };
    }
    // A step of the view's size while an exercise is open places both windows anew, as they
    // were placed when it opened: neither over the other, none of the main window's controls
    // covered, and the cases in whole words where the screen has room for them.
    void groesseMitAufgabe()
    {
        QFETCH(QList<int>, Stufen);
        auto Form = Gezeigt(Stufen.first());
        const QRect Frei = Form->screen()->availableGeometry();
        QTRY_VERIFY(Frei.contains(Form->frameGeometry()));
        auto& Aufgaben = *Form->findChild<TAufgaben*>();
        auto& Ansicht = *Form->findChild<TAnsicht*>();
        QVERIFY(Aufgaben.Oeffnen(QStringLiteral(BRIMLO_AUFGABEN "/12-echo.brimlo-aufgabe")));
        TAufgabenfenster* F = Aufgaben.Fenster();
        QVERIFY(F && QTest::qWaitForWindowExposed(F));
        Aufgaben.AktionPruefen->trigger();
        auto* Faelle = Finde<QTreeWidget>(F, QStringLiteral("AufgabeFaelle"));
        for (const int Prozent : Stufen.mid(1)) {
            Ansicht.SetzeGroesse(Prozent, false);
            const QString Stufe = QStringLiteral("%1 %: ").arg(Prozent);
            QTRY_VERIFY2(!F->frameGeometry().intersects(Form->geometry()),
                qPrintable(Stufe + Text(F->frameGeometry()) + QStringLiteral(" über ")
                    + Text(Form->geometry())));
            QVERIFY2(
                Frei.contains(F->frameGeometry()), qPrintable(Stufe + Text(F->frameGeometry())));
            QVERIFY2(Frei.contains(Form->frameGeometry()),
                qPrintable(Stufe + Text(Form->frameGeometry())));
            for (QWidget* W : Bedienelemente(*Form))
                QVERIFY2(!AufDemSchirm(*Form, W).intersects(F->frameGeometry()),
                    qPrintable(Stufe + W->objectName()));
            // The main window at its controls' width and the exercise at its whole words'
            // need a screen this wide.
            if (Frei.width() >= 1024 * Prozent / 100)
                GanzeWorte(Faelle);
        }
        F->close();
        QTRY_VERIFY(!Aufgaben.Fenster());
        QTRY_VERIFY2(Frei.contains(Form->frameGeometry()), qPrintable(Text(Form->frameGeometry())));
    }

    void beschriftungenGanz_data()
    {
        QTest::addColumn<int>("Prozent");
        for (const int Prozent : TAnsicht::Stufen)
            QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(Prozent))) << Prozent;
    }
    // At every size of the view each label of the main window is as wide and as tall as its
    // text, which a larger font does not grow in proportion.
    void beschriftungenGanz()
    {
        QFETCH(int, Prozent);
        auto Form = Gezeigt(Prozent);
        for (QLabel* L : Form->findChildren<QLabel*>()) {
            // The status bar cuts a long message at the window's edge, at any size.
            if (L->window() != Form.get() || !L->isVisible() || L->wordWrap() || L->text().isEmpty()
                || L->parentWidget()->objectName() == QLatin1String("StatusBar"))
                continue;
            const QSize Bedarf = L->fontMetrics().size(Qt::TextSingleLine, L->text());
            QVERIFY2(Bedarf.width() <= L->contentsRect().width()
                    && Bedarf.height() <= L->contentsRect().height(),
                qPrintable(QStringLiteral("%1 „%2“: %3x%4 in %5x%6")
                               .arg(L->objectName(), L->text())
                               .arg(Bedarf.width())
                               .arg(Bedarf.height())
                               .arg(L->contentsRect().width())
                               .arg(L->contentsRect().height())));
        }
    }

    // The arithmetic itself, on screens that need no platform: a main window of 1108 × 735 with
    // a frame of 2 × 25, an exercise that wants 422 and needs at least 300, and controls 698
    // wide.
    void nebeneinander_data()
    {
        QTest::addColumn<QRect>("Frei");
        QTest::addColumn<QRect>("Haupt");
        QTest::addColumn<QRect>("HauptDanach");
        QTest::addColumn<QRect>("Neben");
        const QRect Gross(0, 0, 1920, 1080);
        QTest::newRow("rechts Platz") << Gross << QRect(100, 100, 1110, 760)
                                      << QRect(100, 100, 1110, 760) << QRect(1210, 100, 422, 760);
        QTest::newRow("links Platz") << Gross << QRect(700, 100, 1110, 760)
                                     << QRect(700, 100, 1110, 760) << QRect(278, 100, 422, 760);
        QTest::newRow("rechts knapp, links mehr")
            << Gross << QRect(406, 160, 1110, 760) << QRect(406, 160, 1110, 760)
            << QRect(1516, 160, 404, 760);
        QTest::newRow("links knapp") << Gross << QRect(400, 100, 1230, 760)
                                     << QRect(400, 100, 1230, 760) << QRect(0, 100, 400, 760);
        QTest::newRow("verschoben") << QRect(0, 0, 1600, 1000) << QRect(245, 120, 1110, 760)
                                    << QRect(68, 120, 1110, 760) << QRect(1178, 120, 422, 760);
        QTest::newRow("Beamer") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 760)
                                << QRect(0, 0, 698, 760) << QRect(698, 0, 326, 760);
        QTest::newRow("Netbook") << QRect(0, 0, 1280, 720) << QRect(85, 0, 1110, 720)
                                 << QRect(0, 0, 858, 720) << QRect(858, 0, 422, 720);
        QTest::newRow("Leiste oben links") << QRect(60, 30, 964, 738) << QRect(60, 30, 964, 738)
                                           << QRect(60, 30, 664, 738) << QRect(724, 30, 300, 738);
        QTest::newRow("klein") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480)
                               << QRect(0, 0, 340, 480) << QRect(340, 0, 300, 480);
        QTest::newRow("winzig") << QRect(0, 0, 500, 400) << QRect(0, 0, 500, 400)
                                << QRect(0, 0, 250, 400) << QRect(250, 0, 250, 400);
    }
    void nebeneinander()
    {
        QFETCH(QRect, Frei);
        QFETCH(QRect, Haupt);
        QFETCH(QRect, HauptDanach);
        QFETCH(QRect, Neben);
        const auto Platz = Fensterplatz::Nebeneinander(Haupt, 422, 300, 760, 698, Frei);
        QCOMPARE(Platz.Haupt, HauptDanach);
        QCOMPARE(Platz.Neben, Neben);
        QVERIFY(Frei.contains(Platz.Neben) && Frei.contains(Platz.Haupt));
        QVERIFY(!Platz.Neben.intersects(Platz.Haupt));
    }

    void einpassen_data()
    {
        QTest::addColumn<QRect>("Rahmen");
        QTest::addColumn<QRect>("Frei");
        QTest::addColumn<QRect>("Danach");
        QTest::newRow("passt") << QRect(405, 152, 1110, 760) << QRect(0, 0, 1920, 1080)
                               << QRect(405, 152, 1110, 760);
        QTest::newRow("zu breit") << QRect(-42, 16, 1108, 735) << QRect(0, 0, 1024, 768)
                                  << QRect(0, 16, 1024, 735);
        QTest::newRow("zu hoch, Leiste oben")
            << QRect(86, -7, 1110, 760) << QRect(0, 24, 1280, 696) << QRect(86, 24, 1110, 696);
        QTest::newRow("rechts hinaus")
            << QRect(400, 10, 700, 500) << QRect(0, 0, 1024, 768) << QRect(324, 10, 700, 500);
    }
    void einpassen()
    {
        QFETCH(QRect, Rahmen);
        QFETCH(QRect, Frei);
        QFETCH(QRect, Danach);
        QCOMPARE(Fensterplatz::Einpassen(Rahmen, Frei), Danach);
    }
};

QTEST_MAIN(KleinbildTest)
#include "Kleinbild_test.moc"
