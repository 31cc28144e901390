// The window as a user meets it before clicking anything: every widget where it belongs, with
// its text, hint and font; the status bar through a resize; the pictures; the lamps; the
// instructions text.
#include "Bilder.h"
#include "FensterHilfe.h"

#include <QClipboard>
#include <QFrame>
#include <QHelpEvent>
#include <QInputMethod>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolTip>

using namespace Fenster;

namespace {

// Which font a widget must show. Fensterschrift means equal to the form's own font, whatever the
// desktop supplies; the other two demand family Arial at 13 pixels and differ only in weight.
// jedesWidget receives the value as an int.
enum TSchrift { Fensterschrift, Arial, ArialFett };

// One expected widget. AlleWidgets builds the list, jedesWidget checks each entry against the live
// window, and keineWeiterenWidgets uses the names to reject widgets that have no entry here.
struct TWidgetZeile {
    QString Name;
    // Tested with inherits(), so a base class is enough: "QWidget" for the status bar accepts any
    // widget type.
    const char* Klasse;
    // Object name of the direct parent, not of some ancestor further up.
    const char* Eltern;
    // In the parent's coordinates, as x, y, width, height. For labels other than PanelDisplay the
    // size is not taken literally; jedesWidget explains why.
    QRect Lage;
    QString Text; // null: the widget has no caption to check
    // Null means no hint. The comparison with toolTip() treats null and empty strings as equal, so
    // null and "" mean the same here, unlike in Text.
    QString Hinweis;
    TSchrift Schrift;
};

// Every widget of the window: where it sits, its caption, hint and font.
QList<TWidgetZeile> AlleWidgets()
{
    QList<TWidgetZeile> W;
    // A null string, which is not the same as "". Rows with "" demand an empty caption, rows with
    // Ohne skip the caption check.
    const QString Ohne; // no caption
    // Takes its arguments in the field order of TWidgetZeile. The braces given for Lage call
    // QRect(x, y, width, height), so the last two numbers are a size and not a second corner.
    auto Zeile = [&W](const QString& Name, const char* Klasse, const char* Eltern, QRect Lage,
                     const QString& Text, const QString& Hinweis, TSchrift Schrift) {
        W.append({ Name, Klasse, Eltern, Lage, Text, Hinweis, Schrift });
    };

    // The frame.
    Zeile("PanelComputer", "QFrame", "FormBrimlo", { 16, 24, 464, 680 }, Ohne, {}, Arial);
    Zeile("PanelBefehle", "QFrame", "FormBrimlo", { 488, 24, 186, 680 }, Ohne, {}, Fensterschrift);
    Zeile(
        "PanelAnleitung", "QFrame", "FormBrimlo", { 680, 24, 408, 680 }, Ohne, {}, Fensterschrift);
    Zeile(
        "LabelComputer", "QLabel", "FormBrimlo", { 16, 8, 56, 17 }, "Computer", {}, Fensterschrift);
    Zeile(
        "LabelAuswahl", "QLabel", "FormBrimlo", { 488, 8, 47, 17 }, "Auswahl", {}, Fensterschrift);
    Zeile("LabelAnleitung", "QLabel", "FormBrimlo", { 680, 8, 53, 17 }, "Anleitung", {},
        Fensterschrift);
    Zeile("StatusBar", "QWidget", "FormBrimlo", { 0, 714, 1108, 21 }, Ohne, {}, Fensterschrift);

    // The machine.
    Zeile("StringGridComputer", "QTableWidget", "PanelComputer", { 16, 8, 256, 624 }, Ohne, {},
        Arial);
    Zeile("BitBtnStart", "QPushButton", "PanelComputer", { 16, 640, 80, 32 }, "Start",
        "Start Programm mit Zeile 1", Arial);
    Zeile("BitBtnEinzelschritt", "QPushButton", "PanelComputer", { 104, 640, 80, 32 },
        "Einzelschritt", "Start Programm mit Zeile 1 in Einzelschritten", Arial);
    Zeile("BitBtnReset", "QPushButton", "PanelComputer", { 192, 640, 80, 32 }, "Reset",
        S("Löschen Programm"), Arial);
    Zeile("LabelEingabeDisplay", "QLabel", "PanelComputer", { 280, 304, 94, 15 }, "Eingabe Display",
        {}, Arial);
    // The "" is deliberate: the input field has to start out empty, which Ohne would leave
    // unchecked.
    Zeile("EditDisplayEingabe", "QLineEdit", "PanelComputer", { 280, 328, 60, 25 }, "",
        S("Eingabe Zeichen für DisplayStore (max. 7)"), Arial);
    Zeile("LabelDisplayStore", "QLabel", "PanelComputer", { 280, 368, 74, 15 }, "DisplayStore", {},
        Arial);
    // A QLabel, yet its box is fixed and does not follow the text, so jedesWidget compares its
    // geometry exactly. The initial text is 21 spaces, as many characters as the hint allows.
    Zeile("PanelDisplay", "QLabel", "PanelComputer", { 280, 392, 169, 26 }, QString(21, ' '),
        "max. 21 Zeichen", ArialFett);

    // Shared by the three row headings only; the lamps below them and the plus and minus buttons
    // carry no hint.
    const QString Lampenhinweis = "1 Lampe = 1 Bit - 8 Lampen = 1 Byte :)";
    // One entry for each register row: its heading, eight lamps in two lines of four, and the pair
    // of plus and minus buttons. The loop below expands an entry into eleven widgets.
    struct {
        const char* Label;
        const char* Text;
        int LabelOben;
        int LabelBreite;
        // Name prefix to which the lamp number is appended: "BitBtnRegister10" and 3 give
        // "BitBtnRegister103".
        const char* Lampen;
        int Oben;
        // Height of the lower four lamps, kept apart because the first register's are 30 pixels
        // high and the others 32.
        int UntenHoehe;
        const char* Plus;
        const char* Minus;
    } const Reihen[] = {
        { "LabelRegister1", "Register 1", 8, 59, "BitBtnRegister10", 32, 30, "ButtonRegister1Plus",
            "ButtonRegister1Minus" },
        { "LabelRegister2", "Register 2", 104, 59, "BitBtnRegister20", 128, 32,
            "ButtonRegister2Plus", "ButtonRegister2Minus" },
        { "LabelSpeicherRegisterRegister3", "SpeicherRegister", 200, 99, "BitBtnSpeicherRegister0",
            224, 32, "ButtonSpeicherRegisterPlus", "ButtonSpeicherRegisterMinus" },
    };
    for (const auto& R : Reihen) {
        Zeile(R.Label, "QLabel", "PanelComputer", { 280, R.LabelOben, R.LabelBreite, 15 }, R.Text,
            Lampenhinweis, Arial);
        for (int k = 1; k <= 8; ++k) {
            // Column of the lamp, counted from 0 within its line of four. Lamp 6 has (6 - 1) % 4 =
            // 1 and so starts at 280 + 32 = 312. The lamps are 34 wide at a spacing of 32, so
            // neighbours overlap by two pixels.
            const int Links = 280 + 32 * ((k - 1) % 4);
            // The upper line is 32 high and the lower one starts exactly below it. Lamp 6 of
            // Register 1 comes out as x 312, y 64, width 34, height 30.
            const QRect Lage = k <= 4 ? QRect(Links, R.Oben, 34, 32)
                                      : QRect(Links, R.Oben + 32, 34, R.UntenHoehe);
            // The caption is "" and not Ohne, so a lamp that shows any text fails.
            Zeile(
                R.Lampen + QString::number(k), "QPushButton", "PanelComputer", Lage, "", {}, Arial);
        }
        // Plus and minus stand level with the upper lamps. The last lamp column ends at 280 + 96 +
        // 34 = 410, which leaves six pixels before the plus button at 416.
        Zeile(R.Plus, "QPushButton", "PanelComputer", { 416, R.Oben, 17, 17 }, "+", {}, Arial);
        Zeile(R.Minus, "QPushButton", "PanelComputer", { 432, R.Oben, 17, 17 }, "-", {}, Arial);
    }

    // The editor.
    Zeile("LabelZeile", "QLabel", "PanelBefehle", { 16, 8, 55, 17 }, "Zeilen-Nr.", {},
        Fensterschrift);
    // A grid of five by five with a spacing of 32, filled line by line. Button 13 has column 12 %
    // 5 = 2 and row 12 / 5 = 2, which puts it at x 16 + 64 = 80, y 32 + 64 = 96. Name and caption
    // take the number from the same Zweistellig call, so they cannot drift apart.
    for (int n = 1; n <= 25; ++n)
        Zeile("ButtonZeile" + Zweistellig(n), "QPushButton", "PanelBefehle",
            { 16 + 32 * ((n - 1) % 5), 32 + 32 * ((n - 1) / 5), 27, 25 }, Zweistellig(n), {},
            Fensterschrift);
    Zeile("LabelBefehle", "QLabel", "PanelBefehle", { 16, 208, 43, 17 }, "Befehle", {},
        Fensterschrift);
    // Only what differs between the command buttons; their common size of 40 by 25 is added in the
    // loop. Columns are 56 pixels apart, rows 40.
    struct {
        const char* Name;
        const char* Text;
        int Links;
        int Oben;
        const char* Hinweis;
    } const Befehle[] = {
        { "ButtonJmp", "jmp", 16, 232, "Sprung in Zeile - Achtung! Zeile wählen" },
        { "ButtonDec", "dec", 72, 232, "Lampe in Register löschen" },
        { "ButtonInc", "inc", 128, 232, "Lampe in Register zünden" },
        { "ButtonLod", "lod", 16, 272, "Laden Lampen aus SpeicherRegister in Register" },
        { "ButtonSto", "sto", 72, 272, "Speichern Lampen aus Register in SpeicherRegister" },
        { "ButtonIsz", "isz", 16, 312,
            "Abfrage Register (bei <>0 nächste Zeile; bei =0 übernächste Zeile)" },
        { "ButtonIse", "ise", 72, 312,
            "Vergleich Register (bei ungleich nächste Zeile; bei gleich übernächste Zeile)" },
        { "ButtonRex", "rex", 128, 312, "Tausch Register 1 & 2" },
        { "ButtonIds", "ids", 16, 352, "Eingabe max. 7 Zeichen" },
        { "ButtonLds", "lds", 72, 352, "Laden DisplayStore - Achtung! Zeile als Position wählen" },
        { "ButtonCds", "cds", 128, 352, "DisplayStore löschen" },
        { "ButtonNop", "nop", 16, 392, "keine Operation" },
        { "ButtonStp", "stp", 72, 392, "Ende Programm" },
    };
    for (const auto& B : Befehle)
        Zeile(B.Name, "QPushButton", "PanelBefehle", { B.Links, B.Oben, 40, 25 }, B.Text,
            S(B.Hinweis), Fensterschrift);
    Zeile("LabelRegister", "QLabel", "PanelBefehle", { 16, 440, 46, 17 }, "Register", {},
        Fensterschrift);
    Zeile("ButtonRegister1", "QPushButton", "PanelBefehle", { 16, 464, 72, 25 }, "Register 1", {},
        Fensterschrift);
    Zeile("ButtonRegister2", "QPushButton", "PanelBefehle", { 99, 464, 72, 25 }, "Register 2", {},
        Fensterschrift);

    // The instructions.
    Zeile("MemoAnleitung", "QPlainTextEdit", "PanelAnleitung", { 16, 8, 384, 664 }, Ohne, {},
        Fensterschrift);
    return W;
}

// Reads the visible text through whichever class offers it. The button test uses QAbstractButton,
// so it covers every kind of button. jedesWidget calls this only for rows whose Text is not null.
QString Beschriftung(QWidget* Widget)
{
    if (auto* Knopf = qobject_cast<QAbstractButton*>(Widget))
        return Knopf->text();
    if (auto* Label = qobject_cast<QLabel*>(Widget))
        return Label->text();
    if (auto* Zeile = qobject_cast<QLineEdit*>(Widget))
        return Zeile->text();
    // No row expects this marker, so a caption demanded of a widget without one fails with a
    // readable message.
    return QStringLiteral("<ohne Text>");
}

// The 35 lines of the instructions, to the last space.
const char* const Anleitung[35] = {
    " 1. zünde die Lampen in Registern mit + oder -",
    " 2. wähle eine Zeile",
    " 3. wähle einen Befehl für diese Zeile",
    "     - wähle ein Register für diesen Befehl oder",
    "     - für jmp-Befehl eine Zeilen-Nr. als Sprung oder",
    "     - für ids-Befehl Eingabe Display max. 7 Zeichen oder",
    "     - für lds-Befehl eine Zeilen-Nr. als Position ",
    "     - für ise/rex/ids/cds/nop/stp-Befehl keine weitere",
    "       Wahl erforderlich",
    " 4. wähle weitere Zeilen für weitere Befehle",
    " 5. starte Programm mit Start- oder Einzelschritt-",
    "      Button",
    "",
    " Start erfolgt mit 1. Zeile. Achte auf die Statuszeile!",
    " Hüte Dich vor Endlosschleifen!    für Ludo   :)",
    "",
    " Befehle:",
    " jmp xx - Sprung zu Zeilen-Nr. xx",
    " dec x    - Löschen Lampe in Register x",
    " inc x      - Zünden Lampe in Register x ",
    " lod x     - Laden Speicherregister in Register x",
    " sto x     - Speichern Register x in Speicherregister",
    " isz x      - Prüfung Register x nach 0",
    "                   (bei <> 0 Abarbeitung nächster Befehl;",
    "                    bei  0 Abarbeitung übernächster Befehl)",
    " ise          - Prüfung Register 1 & 2 auf Gleichheit",
    "                   (bei ungleich Abarbeitung nächster Befehl;",
    "                    bei gleich Abarbeitung übernächster Befehl)",
    " rex        - Registertausch 1 & 2  ",
    " ids         - Eingabe Display (max. 7 Zeichen)",
    " lds xx   - Laden DisplayStore (Zeilen-Nr.=Position)",
    " cds        - Löschen DisplayStore",
    " nop       - keine Operation",
    " stp        - Programmende ",
    "",
};

// Brings images to one common format. Comparing two QImages fails when their formats differ, even
// if every pixel looks the same.
QImage AlsArgb(const QImage& Bild) { return Bild.convertToFormat(QImage::Format_ARGB32); }

// Where the glyph's opaque pixels match Erwartet exactly inside Bild; a null point if nowhere.
// Only opaque pixels are compared, because the others are blended with the button face.
QPoint FindeGlyphe(const QImage& Bild, const QImage& Erwartet, int* Gedeckt = nullptr)
{
    // Tries every offset at which Erwartet fits completely, top line first, and stops at the first
    // match. If Erwartet is larger than Bild the loops do not run and the result is the null
    // point.
    for (int dy = 0; dy + Erwartet.height() <= Bild.height(); ++dy)
        for (int dx = 0; dx + Erwartet.width() <= Bild.width(); ++dx) {
            // Counts the opaque pixels compared at this offset; it starts again for each one.
            int Anzahl = 0;
            bool Gleich = true;
            for (int y = 0; y < Erwartet.height() && Gleich; ++y)
                for (int x = 0; x < Erwartet.width() && Gleich; ++x) {
                    const QRgb Soll = Erwartet.pixel(x, y);
                    // Skipped pixels neither count nor spoil a match. lampenBild checks them
                    // separately by blending.
                    if (qAlpha(Soll) != 255)
                        continue;
                    ++Anzahl;
                    // The mask drops the alpha byte, so only red, green and blue are compared. A
                    // mismatch clears Gleich and ends both inner loops, which keeps the search
                    // cheap.
                    Gleich = (Bild.pixel(dx + x, dy + y) & 0xFFFFFF) == (Soll & 0xFFFFFF);
                }
            // Without the count, an image that has no opaque pixel at all would match at the very
            // first offset.
            if (Gleich && Anzahl > 0) {
                // Written only on success, so a caller that wants a defined value after a failed
                // search must set it beforehand.
                if (Gedeckt)
                    *Gedeckt = Anzahl;
                return { dx + 1, dy + 1 }; // +1: (0, 0) is a valid place, null is not
            }
        }
    return {};
}

// Source-over of one pixel, as the button draws its icon on the button face.
QRgb Darueber(QRgb Unten, QRgb Oben)
{
    // Only the upper pixel's alpha enters the sum. The lower one counts as opaque, and so does the
    // result.
    const int a = qAlpha(Oben);
    // Adding 127 before the division rounds to the nearest value instead of down. With u = 100, o
    // = 200 and a = 129 the sum is 38400; 38400 / 255 would be cut to 150, while 38527 / 255 gives
    // 151.
    auto Mische = [a](int u, int o) { return (o * a + u * (255 - a) + 127) / 255; };
    return qRgb(Mische(qRed(Unten), qRed(Oben)), Mische(qGreen(Unten), qGreen(Oben)),
        Mische(qBlue(Unten), qBlue(Oben)));
}

}

// Qt Test runs the private slots in the order they are declared and feeds each one from the slot
// of the same name ending in _data, if there is one. Form is shared by the tests that only look at
// the window or put it back as it was; tests that click or type build a window of their own.
class RahmenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFormBrimlo> Form;

private slots:
    // Runs once before the first test. The application is set up before the window is built, since
    // fenster() checks properties of both.
    void initTestCase()
    {
        AnwendungEinrichten();
        Form = NeuesFenster();
    }
    // Releases the window while the QApplication still exists, because a widget must not outlive
    // it.
    void cleanupTestCase() { Form.reset(); }

    // Makes one test row for each widget, tagged with its object name, so a failure says at once
    // which widget is wrong. The C strings and the enum are converted because the types streamed
    // in must be exactly those of the columns.
    void jedesWidget_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Klasse");
        QTest::addColumn<QString>("Eltern");
        QTest::addColumn<QRect>("Lage");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Hinweis");
        QTest::addColumn<int>("Schrift");
        for (const TWidgetZeile& Z : AlleWidgets())
            QTest::newRow(qPrintable(Z.Name))
                << Z.Name << QString::fromLatin1(Z.Klasse) << QString::fromLatin1(Z.Eltern)
                << Z.Lage << Z.Text << Z.Hinweis << int(Z.Schrift);
    }

    // Checks one table row against the shared window: type, parent, place, visibility, caption,
    // hint, font. A failed check returns at once, so the later ones may rely on the earlier, such
    // as the parent being there before its name is read.
    void jedesWidget()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Klasse);
        QFETCH(QString, Eltern);
        QFETCH(QRect, Lage);
        QFETCH(QString, Text);
        QFETCH(QString, Hinweis);
        QFETCH(int, Schrift);

        auto* W = Finde(Form.get(), Name);
        QVERIFY(W);
        // On failure the message shows the class that was actually found.
        QVERIFY2(W->inherits(qPrintable(Klasse)), W->metaObject()->className());
        QVERIFY(W->parentWidget());
        QCOMPARE(W->parentWidget()->objectName(), Eltern);
        auto* Label = qobject_cast<QLabel*>(W);
        // PanelDisplay is a QLabel too but has a fixed box, so it goes to the exact comparison
        // below.
        if (Label && Name != QLatin1String("PanelDisplay")) {
            // A label sizes itself to its caption, so its size is the font's: the given sizes
            // hold to the rounding of the glyph widths in Arial, and in the desktop's font
            // whatever that font makes of the caption.
            QCOMPARE(W->pos(), Lage.topLeft());
            QCOMPARE(W->size(), W->sizeHint());
            if (Schrift != Fensterschrift) {
                QCOMPARE(W->height(), Lage.height());
                // The two pixels absorb rounding: for LabelDisplayStore, given as 74, widths from
                // 72 to 76 pass.
                QVERIFY2(std::abs(W->width() - Lage.width()) <= 2,
                    qPrintable(QString::number(W->width())));
            }
        } else {
            QCOMPARE(W->geometry(), Lage);
        }
        // isVisible() is true only if all ancestors are shown as well, so a hidden panel fails the
        // rows of its children too.
        QVERIFY(W->isVisible());
        // isNull() and not isEmpty(): the lamps and the input field expect "", and isEmpty() would
        // silently skip them.
        if (!Text.isNull())
            QCOMPARE(Beschriftung(W), Text);
        QCOMPARE(W->toolTip(), Hinweis);

        const QFont Ist = W->font();
        if (Schrift == Fensterschrift) {
            QCOMPARE(Ist, Form->font());
        } else {
            // family() returns the name that was asked for, not the font the system put in its
            // place, so this holds on machines without Arial.
            QCOMPARE(Ist.family(), QStringLiteral("Arial"));
            // pixelSize() is -1 for a font sized in points, so this also demands that the size was
            // set in pixels.
            QCOMPARE(Ist.pixelSize(), 13);
            QCOMPARE(Ist.bold(), Schrift == ArialFett);
        }
    }

    // The counterpart of jedesWidget: that one finds missing widgets, this one finds surplus ones.
    // A direct child without an object name fails too, because the empty name is not in the set.
    void keineWeiterenWidgets()
    {
        // What the table names is all the window holds of its own; Qt's inner parts of a
        // widget (viewport, scroll bars, size grip) are not named like the program's.
        QSet<QString> Bekannt;
        for (const TWidgetZeile& Z : AlleWidgets())
            Bekannt.insert(Z.Name);
        // The scroll bars of a window smaller than its frame, hidden otherwise (Bildlauf_test).
        for (const char* Name : { "BildlaufSenkrecht", "BildlaufWaagrecht", "BildlaufEcke" })
            Bekannt.insert(QLatin1String(Name));
        const QStringList Eigene { "PanelComputer", "PanelBefehle", "PanelAnleitung" };
        // Only direct children are searched, here and in the three panels. The inner parts of the
        // table and the text field lie deeper and so do not turn up.
        for (QWidget* W : Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(Bekannt.contains(W->objectName()), qPrintable(W->objectName()));
        for (const QString& P : Eigene)
            for (QWidget* W :
                Finde(Form.get(), P)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(Bekannt.contains(W->objectName()), qPrintable(W->objectName()));
    }

    void fenster()
    {
        QCOMPARE(Form->objectName(), QStringLiteral("FormBrimlo"));
        // The global pointer must lead to the shared window. In declaration order this runs before
        // any test here that creates a second window.
        QCOMPARE(FormBrimlo, Form.get());
        QVERIFY(Form->isWindow());
        QCOMPARE(Form->windowTitle(), QStringLiteral("   Vemo's Brimlo   (V. 2.3)"));
        QCOMPARE(Form->size(), QSize(1108, 735));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Brimlo"));
        // An ordinary window: resizable, with no limits of its own.
        QCOMPARE(Form->minimumSize(), QSize(0, 0));
        // These are the limits Qt gives a widget by default, so equality means that none were set.
        QCOMPARE(Form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        // Window and application carry the program's icon.
        const QImage Symbol = AlsArgb(Bilder::Symbol());
        // Both icons are requested at 32 by 32, the size symbol() requires of the image, so no
        // scaling blurs the exact comparison.
        for (const QIcon& Icon : { Form->windowIcon(), QApplication::windowIcon() }) {
            QVERIFY(!Icon.isNull());
            QCOMPARE(AlsArgb(Icon.pixmap(QSize(32, 32)).toImage()), Symbol);
        }
    }

    // A window of its own that is not shown, so the position has to come from its construction and
    // not from a window manager.
    void fensterMittig()
    {
        TFormBrimlo Neu;
        // The whole screen, not the part left free by task bars. On a screen of 1920 by 1080 at
        // the origin the window belongs at (1920 - 1108) / 2 = 406 and (1080 - 735) / 2 = 172, cut
        // to whole pixels.
        const QRect Bildschirm = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(Neu.pos(),
            QPoint(Bildschirm.x() + (Bildschirm.width() - 1108) / 2,
                Bildschirm.y() + (Bildschirm.height() - 735) / 2));
    }

    void panelFarben_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QColor>("Hintergrund");
        QTest::newRow("PanelComputer") << "PanelComputer" << QColor(192, 220, 192);
        QTest::newRow("PanelBefehle") << "PanelBefehle" << QColor(192, 220, 192);
        QTest::newRow("PanelAnleitung") << "PanelAnleitung" << QColor(192, 220, 192);
        QTest::newRow("PanelDisplay") << "PanelDisplay" << QColor(Qt::black);
    }

    void panelFarben()
    {
        QFETCH(QString, Name);
        QFETCH(QColor, Hintergrund);
        // Fetched as QFrame, which QLabel derives from, so the display runs through the same bevel
        // checks as the three panels.
        auto* Panel = Finde<QFrame>(Form.get(), Name);
        QVERIFY(Panel);
        // A raised one-pixel bevel and no caption of its own.
        QCOMPARE(Panel->frameShape(), QFrame::Panel);
        QCOMPARE(Panel->frameShadow(), QFrame::Raised);
        QCOMPARE(Panel->lineWidth(), 1);
        // Inside the bevel, at a place no child covers and no text is drawn.
        const QImage Bild = Panel->grab().toImage();
        QCOMPARE(QColor(Bild.pixel(3, 3)), Hintergrund);
        // The same distance from the opposite corner; for the display of 169 by 26 that is pixel
        // (165, 22).
        QCOMPARE(QColor(Bild.pixel(Bild.width() - 4, Bild.height() - 4)), Hintergrund);
    }

    void displayText()
    {
        auto* Display = Finde<QLabel>(Form.get(), QStringLiteral("PanelDisplay"));
        QVERIFY(Display);
        QCOMPARE(Display->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(Display->alignment(), Qt::AlignCenter);
        // With QLabel's default format, text that looks like markup would be rendered as such;
        // plain text shows the characters just as they are.
        QCOMPARE(Display->textFormat(), Qt::PlainText);
    }

    // A filled hint must appear word for word, a null one means that no tooltip may appear. The
    // rows sample different kinds of widget; jedesWidget compares the toolTip property of every
    // one.
    void hinweiseErscheinen_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Hinweis");
        QTest::newRow("BitBtnStart") << "BitBtnStart"
                                     << "Start Programm mit Zeile 1";
        QTest::newRow("ButtonIsz") << "ButtonIsz"
                                   << S("Abfrage Register (bei <>0 nächste Zeile; bei =0 "
                                        "übernächste Zeile)");
        QTest::newRow("LabelSpeicherRegisterRegister3") << "LabelSpeicherRegisterRegister3"
                                                        << "1 Lampe = 1 Bit - 8 Lampen = 1 Byte :)";
        QTest::newRow("EditDisplayEingabe")
            << "EditDisplayEingabe" << S("Eingabe Zeichen für DisplayStore (max. 7)");
        QTest::newRow("PanelDisplay") << "PanelDisplay"
                                      << "max. 21 Zeichen";
        // No hint, and none that a panel or the window behind would show instead.
        QTest::newRow("PanelComputer") << "PanelComputer" << QString();
        QTest::newRow("LabelComputer") << "LabelComputer" << QString();
        QTest::newRow("BitBtnRegister101") << "BitBtnRegister101" << QString();
        QTest::newRow("ButtonZeile13") << "ButtonZeile13" << QString();
        QTest::newRow("ButtonRegister2") << "ButtonRegister2" << QString();
        QTest::newRow("StatusBarPanel0") << "StatusBarPanel0" << QString();
        QTest::newRow("MemoAnleitung") << "MemoAnleitung" << QString();
    }

    // Sends the help event itself instead of moving the mouse, so it does not depend on the hover
    // delay.
    void hinweiseErscheinen()
    {
        QFETCH(QString, Name);
        QFETCH(QString, Hinweis);
        QToolTip::hideText();
        // Hiding a tooltip can take a moment. A leftover from the row before would otherwise be
        // taken for this widget's.
        QTRY_VERIFY(!QToolTip::isVisible());
        auto* W = Finde(Form.get(), Name);
        QVERIFY(W);
        // The mouse resting on the widget's middle.
        QWidget* Ziel = W;
        // In a scroll area the mouse is over the viewport, so that is where the event has to go.
        if (auto* Flaeche = qobject_cast<QAbstractScrollArea*>(W))
            Ziel = Flaeche->viewport();
        const QPoint Mitte = Ziel->rect().center();
        QHelpEvent Ereignis(QEvent::ToolTip, Mitte, Ziel->mapToGlobal(Mitte));
        // Delivered synchronously. QApplication hands an ignored tooltip event on to the parent
        // widgets, so a hint set on a panel would show up here for a child that has none.
        QApplication::sendEvent(Ziel, &Ereignis);
        if (Hinweis.isNull()) {
            QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), Hinweis);
        }
        // Leaves nothing behind for the next row. A failed check returns before this line, so the
        // start of the test hides the tooltip as well.
        QToolTip::hideText();
    }

    // The rows work on the shared window one after another, and the last must stay last: it
    // restores the design size for the tests that follow. A width of 920 leaves 20 pixels for the
    // second panel, less than its minimum of 50.
    void statusleiste_data()
    {
        QTest::addColumn<QSize>("Groesse");
        QTest::newRow("entwurf") << QSize(1108, 735);
        QTest::newRow("groesser") << QSize(1400, 900);
        QTest::newRow("schmaler") << QSize(1000, 600);
        QTest::newRow("schmaler_als_meldung") << QSize(920, 500);
        QTest::newRow("winzig") << QSize(300, 200);
        QTest::newRow("ein_pixel") << QSize(1, 1);
        QTest::newRow("zurueck") << QSize(1108, 735);
    }

    // Resizes the shared window and checks that the status bar follows it while the widgets
    // outside the bar keep their places.
    void statusleiste()
    {
        QFETCH(QSize, Groesse);
        // Records the geometry of every widget outside the status bar. The address in the key
        // keeps widgets with the same name, or none, from overwriting each other in the map.
        auto Lagen = [this] {
            QMap<QString, QRect> Alle;
            auto* Leiste = Finde(Form.get(), QStringLiteral("StatusBar"));
            // The scroll bars come and go with the size (Bildlauf_test); the frame stays.
            for (QWidget* W : Form->findChildren<QWidget*>())
                if (W != Leiste && !Leiste->isAncestorOf(W)
                    && !W->objectName().startsWith(QLatin1String("Bildlauf")))
                    Alle.insert(W->objectName() + QLatin1Char('@') + QString::number(quintptr(W)),
                        W->geometry());
            return Alle;
        };
        // Taken for each row before its resize, so every row can also be run alone.
        const auto Vorher = Lagen();
        Form->resize(Groesse);
        // The window system may apply a new size late, so this waits for it; the events still
        // pending are handled afterwards, before anything is measured.
        QTRY_COMPARE(Form->size(), Groesse);
        QCoreApplication::processEvents();

        auto* Leiste = Finde(Form.get(), QStringLiteral("StatusBar"));
        auto* Meldung = Finde<QLabel>(Leiste, QStringLiteral("StatusBarPanel0"));
        auto* Seite = Finde<QLabel>(Leiste, QStringLiteral("StatusBarPanel1"));
        QVERIFY(Leiste && Meldung && Seite);
        // The bar keeps its 21 pixels at the bottom edge. At a height of 735 it starts at 714, and
        // at a height of 1 it starts at -20, mostly above the window.
        QCOMPARE(Leiste->geometry(), QRect(0, Groesse.height() - 21, Groesse.width(), 21));
        QVERIFY(Leiste->isVisible());
        QCOMPARE(Leiste->focusPolicy(), Qt::NoFocus);
        // The message panel keeps its 900 pixels even when the bar is narrower. It then sticks out
        // and is clipped, but isVisible() below stays true, since that asks whether a widget is
        // shown and not whether it can be seen.
        QCOMPARE(Meldung->geometry(), QRect(0, 0, 900, 21));
        // The second panel takes the rest: 208 at a width of 1108, but 50 at 920, where only 20
        // would be left.
        QCOMPARE(Seite->geometry(), QRect(900, 0, std::max(50, Groesse.width() - 900), 21));
        QVERIFY(Meldung->isVisible() && Seite->isVisible());
        // Always two panels; a plain text across the bar would be a third label.
        QCOMPARE(Leiste->findChildren<QLabel*>().size(), 2);
        auto* Griff = Leiste->findChild<QSizeGrip*>();
        QVERIFY(Griff && Griff->isVisible());
        // right() and bottom() of a QRect name the last pixel inside it, hence one less than the
        // width, and 20 for a bar 21 high.
        QCOMPARE(Griff->geometry().right(), Groesse.width() - 1);
        QCOMPARE(Griff->geometry().bottom(), 20);
        // Nothing else moves or changes its size.
        QCOMPARE(Lagen(), Vorher);
    }

    // Reads the shared window, so no test before this one may do anything in it that writes a
    // status message.
    void statustexteNachStart()
    {
        QCOMPARE(Status(Form.get(), 0), QStringLiteral("Brimlo gestartet."));
        QCOMPARE(Status(Form.get(), 1), QStringLiteral("Achte auf die StatusZeile!"));
    }

    // Checks the icon by its colours and areas: a green ground, blue only in rows 3 to 15 and red
    // only in rows 18 to 30.
    void symbol()
    {
        const QImage Bild = Bilder::Symbol();
        QCOMPARE(Bild.size(), QSize(32, 32));
        QVERIFY(Bild.colorCount() <= 16);
        QVERIFY(!Bild.hasAlphaChannel());
        const QRgb Gruen = qRgb(0, 255, 0), Blau = qRgb(0, 0, 255), Rot = qRgb(255, 0, 0);
        QCOMPARE(Bild.pixel(0, 0), Gruen);
        // Starting values beyond either end, so the first red pixel sets both. With no red at all
        // the width below comes to -1 - 32 + 1 = -32 and fails.
        int LinksRot = 32, RechtsRot = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = Bild.pixel(x, y);
                QVERIFY2(p == Gruen || (p == Blau && y >= 3 && y <= 15)
                        || (p == Rot && y >= 18 && y <= 30),
                    qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                if (p == Rot) {
                    LinksRot = std::min(LinksRot, x);
                    RechtsRot = std::max(RechtsRot, x);
                }
            }
        // The red area has to span 30 columns, measured over all its rows together.
        QCOMPARE(RechtsRot - LinksRot + 1, 30);
    }

    // Checks the glyph at normal and at double resolution. The measuring points are given for 24
    // by 24 and scaled along, so (12, 8) becomes (24, 16) in the image of 48 by 48.
    void lampenglyphe()
    {
        for (const qreal Verhaeltnis : { 1.0, 2.0 }) {
            const QImage Bild = AlsArgb(Bilder::Lampe(Verhaeltnis));
            QCOMPARE(Bild.size(), QSize(24, 24) * Verhaeltnis);
            QCOMPARE(Bild.devicePixelRatio(), Verhaeltnis);
            QVERIFY(Bild.hasAlphaChannel());
            // Index of the last column and row, 23 or 47 depending on the ratio.
            const int Rand = Bild.width() - 1;
            for (const QPoint Ecke : { QPoint(0, 0), QPoint(Rand, 0), QPoint(0, Rand) })
                QCOMPARE(qAlpha(Bild.pixel(Ecke)), 0);
            // The globe's middle is the bulb's yellow, the base is silver (grey).
            const QRgb Glas = Bild.pixel(QPoint(12, 8) * Verhaeltnis);
            QVERIFY(qRed(Glas) > 200 && qGreen(Glas) > 180 && qBlue(Glas) < 120);
            // Red and blue less than 16 apart count as grey, and the base must be fully opaque.
            const QRgb Sockel = Bild.pixel(QPoint(12, 19) * Verhaeltnis);
            QVERIFY(std::abs(qRed(Sockel) - qBlue(Sockel)) < 16 && qAlpha(Sockel) == 255);
        }
    }

    // What an out lamp draws is the glyph in exact grey, what a lit one draws is the glyph.
    void lampenBild_data()
    {
        // The rows cover both lamp lines and both lower heights: lamps 105 and 106 are 30 high,
        // lamp 08 of the SpeicherRegister 32. Plus is the number of clicks on the plus button, and
        // the lamp with that number is expected to be lit: lamp 1 after one click, lamp 5 after
        // five.
        QTest::addColumn<QString>("Name");
        QTest::addColumn<int>("Plus");
        QTest::addColumn<bool>("An");
        QTest::newRow("aus_oben") << "BitBtnRegister103" << 0 << false;
        QTest::newRow("aus_unten_30") << "BitBtnRegister106" << 0 << false;
        QTest::newRow("aus_speicher") << "BitBtnSpeicherRegister08" << 0 << false;
        QTest::newRow("an_oben") << "BitBtnRegister101" << 1 << true;
        QTest::newRow("an_unten_30") << "BitBtnRegister105" << 5 << true;
    }

    // Finds the glyph in a picture of the button by its opaque pixels, then recomputes the
    // translucent ones from the bare button face. The window is fresh because the clicks change
    // the lamps.
    void lampenBild()
    {
        QFETCH(QString, Name);
        QFETCH(int, Plus);
        QFETCH(bool, An);
        auto Frisch = NeuesFenster();
        for (int i = 0; i < Plus; ++i)
            Klicke(Frisch.get(), QStringLiteral("ButtonRegister1Plus"));
        auto* Lampe = Finde<QPushButton>(Frisch.get(), Name);
        QVERIFY(Lampe);
        // A lamp's state is its enabled state: lit is enabled, out is disabled.
        QCOMPARE(Lampe->isEnabled(), An);
        QVERIFY(Lampe->text().isEmpty());

        const QImage Glyphe = AlsArgb(Bilder::Lampe());
        const QImage Grau = AlsArgb(Bilder::Ausgegraut(Bilder::Lampe()));
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const QRgb g = Glyphe.pixel(x, y), a = Grau.pixel(x, y);
                // Grey is the plain mean of the three channels, cut to a whole number: (250, 200,
                // 60) gives 510 / 3 = 170. Alpha must stay as it was, so the grey glyph is opaque
                // in the same places.
                const int Mittel = (qRed(g) + qGreen(g) + qBlue(g)) / 3;
                QCOMPARE(a, qRgba(Mittel, Mittel, Mittel, qAlpha(g)));
            }
        const QImage& Soll = An ? Glyphe : Grau;

        const QImage Bild = AlsArgb(Lampe->grab().toImage());
        // Holds only at a device pixel ratio of 1. The search for a glyph of 24 by 24 depends on
        // it.
        QCOMPARE(Bild.size(), Lampe->size());
        // Stays 0 if the glyph is not found, as FindeGlyphe then leaves it alone.
        int Gedeckt = 0;
        const QPoint Ort = FindeGlyphe(Bild, Soll, &Gedeckt);
        QVERIFY2(!Ort.isNull(), "Glyphe nicht gefunden");
        // Of the 576 pixels more than 150 must have been compared, so that a few chance hits do
        // not pass for the glyph.
        QVERIFY(Gedeckt > 150);
        // Takes back the 1 that FindeGlyphe adds to tell a match at (0, 0) from none.
        const QPoint Versatz = Ort - QPoint(1, 1);
        // The glyph sits in the middle of the button, with nothing drawn below it.
        QVERIFY(std::abs(Versatz.x() - (Bild.width() - 24) / 2) <= 1);

        // The translucent pixels too: the glyph blended over the bare button face, which a
        // twin button without a glyph shows.
        QPushButton Zwilling(Lampe->parentWidget());
        Zwilling.setGeometry(Lampe->geometry());
        // Same state as the lamp, because a style may draw the face of a disabled button
        // differently.
        Zwilling.setEnabled(An);
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        Zwilling.show();
        const QImage Flaeche = AlsArgb(Zwilling.grab().toImage());
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const QRgb Ist = Bild.pixel(Versatz + QPoint(x, y));
                const QRgb Erwartet
                    = Darueber(Flaeche.pixel(Versatz + QPoint(x, y)), Soll.pixel(x, y));
                // Two steps per channel allow for the painter rounding differently from Darueber.
                const bool Nah = std::abs(qRed(Ist) - qRed(Erwartet)) <= 2
                    && std::abs(qGreen(Ist) - qGreen(Erwartet)) <= 2
                    && std::abs(qBlue(Ist) - qBlue(Erwartet)) <= 2;
                QVERIFY2(Nah, qPrintable(QStringLiteral("Pixel %1,%2").arg(x).arg(y)));
            }
        // Outside the glyph the lamp is the bare button.
        QCOMPARE(Bild.pixel(2, Bild.height() - 3), Flaeche.pixel(2, Bild.height() - 3));
    }

    // A lamp has neither caption nor hint, so the accessible name is what a screen reader can go
    // by. Lamp 3 of the first row has to be "Register 1, Lampe 3".
    void lampenVorlesename()
    {
        const struct {
            const char* Vorsatz;
            const char* Reihe;
        } Reihen[] = { { "BitBtnRegister10", "Register 1" }, { "BitBtnRegister20", "Register 2" },
            { "BitBtnSpeicherRegister0", "SpeicherRegister" } };
        for (const auto& R : Reihen)
            for (int k = 1; k <= 8; ++k) {
                auto* Lampe = Finde<QPushButton>(Form.get(), R.Vorsatz + QString::number(k));
                QVERIFY(Lampe);
                QCOMPARE(
                    Lampe->accessibleName(), QStringLiteral("%1, Lampe %2").arg(R.Reihe).arg(k));
                QVERIFY(Lampe->text().isEmpty());
                QVERIFY(Lampe->toolTip().isEmpty());
            }
    }

    // A lit lamp can be focused and pressed and does nothing; an out lamp takes neither.
    void lampenTunNichts()
    {
        auto Frisch = NeuesFenster();
        QWidget* W = Frisch.get();
        W->activateWindow();
        // Without an active window hasFocus() stays false, and every focus check below would fail.
        QVERIFY(QTest::qWaitForWindowActive(W));
        Klicke(W, QStringLiteral("ButtonRegister1Plus"));
        auto* An = Finde<QPushButton>(W, QStringLiteral("BitBtnRegister101"));
        auto* Aus = Finde<QPushButton>(W, QStringLiteral("BitBtnRegister102"));
        QVERIFY(An && Aus);
        QVERIFY(An->isEnabled() && !Aus->isEnabled());

        // Recorded after the click on plus, since that click is preparation and may itself change
        // what is displayed.
        const QString Meldung = Status(W, 0);
        const QString Lampen1 = Lampenreihe(W, "BitBtnRegister10");
        // Collects all cells of the program table, row by row, so that before and after can be
        // compared as one list.
        auto Programm = [W] {
            QStringList Zellen;
            for (int r = 0; r < TMaschine::RowCount; ++r)
                for (int c = 0; c < TMaschine::SpaltenAnzahl; ++c)
                    Zellen << Zelle(W, c, r);
            return Zellen;
        };
        const QStringList Zellen = Programm();
        QSignalSpy Gedrueckt(An, &QPushButton::clicked);

        // A left click has to do two things: raise clicked() once and move the focus to the lamp.
        // The space key then presses the focused button, which brings the count to 2.
        QTest::mouseClick(An, Qt::LeftButton);
        QCOMPARE(Gedrueckt.size(), 1);
        QVERIFY(An->hasFocus());
        QTest::keyClick(An, Qt::Key_Space);
        QCOMPARE(Gedrueckt.size(), 2);

        auto* Knopf = Finde<QPushButton>(W, QStringLiteral("ButtonZeile01"));
        // Parks the focus on another button, so it would show if the lamp that is out took it.
        Knopf->setFocus(Qt::OtherFocusReason);
        QVERIFY(Knopf->hasFocus());
        QSignalSpy AusGedrueckt(Aus, &QPushButton::clicked);
        KlickeAlsNutzer(W, QStringLiteral("BitBtnRegister102"));
        // A direct setFocus() has no effect on a disabled widget, so the focus must still be on
        // the parked button.
        Aus->setFocus(Qt::OtherFocusReason);
        QCOMPARE(AusGedrueckt.size(), 0);
        QVERIFY(Knopf->hasFocus());

        QCOMPARE(Status(W, 0), Meldung);
        QCOMPARE(Lampenreihe(W, "BitBtnRegister10"), Lampen1);
        QCOMPARE(Programm(), Zellen);
        // Exactly the one click on plus from the start; pressing the lamps must not count.
        QCOMPARE(Frisch->Maschine().Register1Zaehler, 1);
    }

    void anleitungText()
    {
        auto* Memo = Finde<QPlainTextEdit>(Form.get(), QStringLiteral("MemoAnleitung"));
        QVERIFY(Memo);
        // toPlainText() breaks only at real line ends, not where the view wraps a long line, so
        // the indices match those of Anleitung.
        const QStringList Zeilen = Memo->toPlainText().split(QLatin1Char('\n'));
        // More than 35, so at least one credit line follows the instructions.
        QVERIFY(Zeilen.size() > 35);
        for (int i = 0; i < 35; ++i)
            QCOMPARE(Zeilen[i], S(Anleitung[i]));
        // Credit lines follow: the program's name and version, and nothing else.
        const QString Dank = Zeilen.mid(35).join(QLatin1Char('\n'));
        QVERIFY2(Dank.contains(QLatin1String("Brimlo")), qPrintable(Dank));
        QVERIFY2(Dank.contains(QLatin1String("2.3")), qPrintable(Dank));
    }

    void anleitungAnsicht()
    {
        auto* Memo = Finde<QPlainTextEdit>(Form.get(), QStringLiteral("MemoAnleitung"));
        QVERIFY(Memo);
        QVERIFY(Memo->isReadOnly());
        QCOMPARE(Memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(Memo->wordWrapMode() != QTextOption::NoWrap);
        QCOMPARE(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!Memo->horizontalScrollBar()->isVisible());
        QVERIFY(!Memo->verticalScrollBar()->isVisible());
        // Read-only text must still be reachable by keyboard, so that it can be selected and
        // copied.
        QVERIFY(Memo->focusPolicy() & Qt::TabFocus);
        // The only child of its panel.
        QCOMPARE(
            Memo->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
        // A line wider than the widget goes on in the next visual line instead of being cut.
        const QFontMetrics Metrik(Memo->font());
        // Goes through the paragraphs. With both scroll bars switched off the end of an unwrapped
        // line could not be reached, so a paragraph wider than the viewport must be laid out in at
        // least two lines.
        for (QTextBlock Block = Memo->document()->begin(); Block.isValid(); Block = Block.next())
            if (Metrik.horizontalAdvance(Block.text()) > Memo->viewport()->width())
                QVERIFY2(Block.layout()->lineCount() > 1, qPrintable(Block.text()));
    }

    // Each Art selects a branch in the test. "eingabemethode" is handled by the final else, so a
    // new row needs a branch of its own or it will run as that one.
    void anleitungUnveraenderlich_data()
    {
        QTest::addColumn<QString>("Art");
        QTest::newRow("tippen") << "tippen";
        QTest::newRow("einfuegen") << "einfuegen";
        QTest::newRow("loeschen") << "loeschen";
        QTest::newRow("ausschneiden") << "ausschneiden";
        QTest::newRow("eingabemethode") << "eingabemethode";
    }

    // Tries one way of changing the text in a fresh window and requires the text to be the same
    // afterwards.
    void anleitungUnveraenderlich()
    {
        QFETCH(QString, Art);
        auto Frisch = NeuesFenster();
        Frisch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Frisch.get()));
        auto* Memo = Finde<QPlainTextEdit>(Frisch.get(), QStringLiteral("MemoAnleitung"));
        QVERIFY(Memo);
        const QString Vorher = Memo->toPlainText();
        // Gives the text the focus as a user would, so that the keys sent below count as input to
        // it.
        QTest::mouseClick(Memo->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(Memo->hasFocus());
        // Something to paste that differs from the instructions; with an empty clipboard the paste
        // row would pass without testing anything.
        QApplication::clipboard()->setText(QStringLiteral("Eingefügt"));

        if (Art == QLatin1String("tippen")) {
            QTest::keyClicks(Memo, QStringLiteral("xyz"));
            QTest::keyClick(Memo, Qt::Key_Return);
        } else if (Art == QLatin1String("einfuegen")) {
            QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(Memo, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (Art == QLatin1String("loeschen")) {
            // Everything is selected first, so that a working delete would empty the whole text
            // and could not go unnoticed.
            QTest::keyClick(Memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Memo, Qt::Key_Delete);
            QTest::keyClick(Memo, Qt::Key_Backspace);
        } else if (Art == QLatin1String("ausschneiden")) {
            QTest::keyClick(Memo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Memo, Qt::Key_X, Qt::ControlModifier);
        } else {
            // A dead key or compose sequence, committed as a platform input context does: to
            // the focus object, if that says it takes input-method text.
            if (QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant()).toBool()) {
                QInputMethodEvent Ereignis;
                Ereignis.setCommitString(QStringLiteral("é"));
                QApplication::sendEvent(QGuiApplication::focusObject(), &Ereignis);
            }
        }
        QCOMPARE(Memo->toPlainText(), Vorher);
    }

    void anleitungKopieren()
    {
        auto Frisch = NeuesFenster();
        Frisch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Frisch.get()));
        auto* Memo = Finde<QPlainTextEdit>(Frisch.get(), QStringLiteral("MemoAnleitung"));
        QVERIFY(Memo);
        Memo->setFocus(Qt::MouseFocusReason);
        // A known text in the clipboard, so that a copy that does nothing is not hidden by what
        // was there before.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(Memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), Memo->toPlainText());

        // A part selected with the mouse: the first line's first word and its number.
        QTest::mouseClick(Memo->viewport(), Qt::LeftButton);
        QTextCursor Cursor = Memo->textCursor();
        // Position 1 lies behind the leading space of " 1. zünde". Moving on to 3 with KeepAnchor
        // leaves the anchor at 1 and so selects two characters, "1.".
        Cursor.setPosition(1);
        Cursor.setPosition(3, QTextCursor::KeepAnchor);
        // textCursor() returns a copy, so the selection takes effect only once it is set back.
        Memo->setTextCursor(Cursor);
        QTest::keyClick(Memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1."));
    }
};

// Supplies main() with an application object and runs the slots of the class. The moc output is
// included below it because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(RahmenTest)
#include "Rahmen_test.moc"
