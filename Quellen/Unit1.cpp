#include "Unit1.h"

#include "Anwendung.h"
#include "Bilder.h"
#include "Bildlauf.h"
#include "Dateien.h"
#include "Zeichen.h"
#include "Zugang.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QTableWidget>
#include <QWheelEvent>

#include <exception>

TFormBrimlo* FormBrimlo = nullptr;

namespace {

constexpr int StatusHoehe = 21;

const QColor MoneyGreen(192, 220, 192);

// UTF-16 units the ids box's field takes.
constexpr int IdsFeldGrenze = 1000;

// UTF-16 units the input display's field takes at once. Seven characters are at most
// 7 x 32 code points x 2 units = 448 units; a paste must leave room for what the field holds
// (448), for as much again that the edit may repeat of it, and for the seven characters kept of
// the paste (448). Anything shorter than this arrives whole, so what is kept is the same as
// without a limit; a pasted megabyte is cut before the field lays it out.
constexpr int EingabeFeldGrenze = 4096;
static_assert(
    EingabeFeldGrenze >= 3 * TMaschine::EingabeMaxZeichen * Zeichen::GroessteCodepunkte * 2);

QString Q(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }

QFont Arial13(bool Fett = false)
{
    QFont Schrift(QStringLiteral("Arial"));
    Schrift.setPixelSize(13);
    Schrift.setBold(Fett);
    return Schrift;
}

QLabel* Beschriftung(QWidget* Eltern, const char* Name, const QString& Text, int Links, int Oben,
    const QString& Hinweis = {})
{
    auto* Label = new QLabel(Text, Eltern);
    Label->setObjectName(QLatin1String(Name));
    Label->setTextFormat(Qt::PlainText);
    Label->setToolTip(Hinweis);
    Label->move(Links, Oben);
    Label->adjustSize();
    return Label;
}

QPushButton* Knopf(QWidget* Eltern, const QString& Name, const QString& Text, QRect Lage,
    const QString& Hinweis = {})
{
    auto* Button = new QPushButton(Text, Eltern);
    Button->setObjectName(Name);
    Button->setGeometry(Lage);
    Button->setToolTip(Hinweis);
    Button->setAutoDefault(false);
    return Button;
}

QFrame* Panel(QWidget* Eltern, const char* Name, QRect Lage)
{
    auto* Rahmen = new QFrame(Eltern);
    Rahmen->setObjectName(QLatin1String(Name));
    Rahmen->setGeometry(Lage);
    Rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Rahmen->setLineWidth(1);
    QPalette Farben = Rahmen->palette();
    Farben.setColor(QPalette::Window, MoneyGreen);
    Rahmen->setPalette(Farben);
    Rahmen->setAutoFillBackground(true);
    return Rahmen;
}

struct TBefehlsKnopf {
    const char* Name;
    const char* Text;
    int Links;
    int Oben;
    const char* Hinweis;
    TBefehl Befehl;
};

const std::array<TBefehlsKnopf, 13> BefehlsKnoepfe { {
    { "ButtonJmp", "jmp", 16, 232, "Sprung in Zeile - Achtung! Zeile wählen", TBefehl::Jmp },
    { "ButtonDec", "dec", 72, 232, "Lampe in Register löschen", TBefehl::Dec },
    { "ButtonInc", "inc", 128, 232, "Lampe in Register zünden", TBefehl::Inc },
    { "ButtonLod", "lod", 16, 272, "Laden Lampen aus SpeicherRegister in Register", TBefehl::Lod },
    { "ButtonSto", "sto", 72, 272, "Speichern Lampen aus Register in SpeicherRegister", TBefehl::Sto },
    { "ButtonIsz", "isz", 16, 312,
        "Abfrage Register (bei <>0 nächste Zeile; bei =0 übernächste Zeile)", TBefehl::Isz },
    { "ButtonIse", "ise", 72, 312,
        "Vergleich Register (bei ungleich nächste Zeile; bei gleich übernächste Zeile)",
        TBefehl::Ise },
    { "ButtonRex", "rex", 128, 312, "Tausch Register 1 & 2", TBefehl::Rex },
    { "ButtonIds", "ids", 16, 352, "Eingabe max. 7 Zeichen", TBefehl::Ids },
    { "ButtonLds", "lds", 72, 352, "Laden DisplayStore - Achtung! Zeile als Position wählen",
        TBefehl::Lds },
    { "ButtonCds", "cds", 128, 352, "DisplayStore löschen", TBefehl::Cds },
    { "ButtonNop", "nop", 16, 392, "keine Operation", TBefehl::Nop },
    { "ButtonStp", "stp", 72, 392, "Ende Programm", TBefehl::Stp },
} };

struct TReihenLage {
    const char* LabelName;
    const char* LabelText;
    int LabelOben;
    const char* LampenVorsatz;
    const char* Vorlesename;
    int ObenOben;
    int ObenHoehe;
    int UntenOben;
    int UntenHoehe;
    const char* PlusName;
    const char* MinusName;
    void (TMaschine::*Plus)();
    void (TMaschine::*Minus)();
};

const std::array<TReihenLage, 3> Reihen { {
    { "LabelRegister1", "Register 1", 8, "BitBtnRegister10", "Register 1", 32, 32, 64, 30,
        "ButtonRegister1Plus", "ButtonRegister1Minus", &TMaschine::ButtonRegister1PlusClick,
        &TMaschine::ButtonRegister1MinusClick },
    { "LabelRegister2", "Register 2", 104, "BitBtnRegister20", "Register 2", 128, 32, 160, 32,
        "ButtonRegister2Plus", "ButtonRegister2Minus", &TMaschine::ButtonRegister2PlusClick,
        &TMaschine::ButtonRegister2MinusClick },
    { "LabelSpeicherRegisterRegister3", "SpeicherRegister", 200, "BitBtnSpeicherRegister0",
        "SpeicherRegister", 224, 32, 256, 32, "ButtonSpeicherRegisterPlus",
        "ButtonSpeicherRegisterMinus", &TMaschine::ButtonSpeicherRegisterPlusClick,
        &TMaschine::ButtonSpeicherRegisterMinusClick },
} };

// Qt hands a read-only but selectable text what an input method commits (a dead key, a
// compose sequence); the instructions must take no text at all.
class TNurLesen : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void inputMethodEvent(QInputMethodEvent* Ereignis) override { Ereignis->ignore(); }
    QVariant inputMethodQuery(Qt::InputMethodQuery Frage) const override
    {
        return Frage == Qt::ImEnabled ? QVariant(false) : QPlainTextEdit::inputMethodQuery(Frage);
    }
};

// The keyboard order of the whole window: the machine, the editor, the instructions.
QStringList TabReihenfolge()
{
    QStringList Namen { "StringGridComputer", "BitBtnStart", "BitBtnReset", "BitBtnEinzelschritt",
        "ButtonRegister1Minus", "ButtonRegister1Plus" };
    for (int k = 1; k <= 8; ++k)
        Namen << QStringLiteral("BitBtnRegister10%1").arg(k);
    Namen << "ButtonRegister2Plus" << "ButtonRegister2Minus" << "ButtonSpeicherRegisterMinus"
          << "ButtonSpeicherRegisterPlus";
    for (int k = 1; k <= 8; ++k)
        Namen << QStringLiteral("BitBtnRegister20%1").arg(k);
    for (int k = 1; k <= 8; ++k)
        Namen << QStringLiteral("BitBtnSpeicherRegister0%1").arg(k);
    Namen << "PanelDisplay" << "EditDisplayEingabe";

    auto Zeilen = [&Namen](int Von, int Bis) {
        for (int n = Von; n <= Bis; ++n)
            Namen << QStringLiteral("ButtonZeile%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    Zeilen(1, 10);
    Namen << "ButtonJmp" << "ButtonDec" << "ButtonInc" << "ButtonLod" << "ButtonSto" << "ButtonIsz"
          << "ButtonStp" << "ButtonRegister1" << "ButtonRegister2";
    Zeilen(11, 15);
    Namen << "ButtonIse" << "ButtonRex";
    Zeilen(16, 20);
    Namen << "ButtonCds" << "ButtonLds";
    Zeilen(21, 25);
    Namen << "ButtonIds" << "ButtonNop" << "MemoAnleitung";
    return Namen;
}

}

// The status bar: the message panel of 900 pixels, the side panel taking the rest (at least
// 50) and a size grip at the right end. Laid out by hand, so that it never sets a minimum size
// on the window.
class TStatusBar : public QWidget {
public:
    explicit TStatusBar(QWidget* Eltern)
        : QWidget(Eltern)
    {
        setObjectName(QStringLiteral("StatusBar"));
        setFocusPolicy(Qt::NoFocus);
        // In the window's own colour, so that it looks the same; in a window smaller than its
        // frame the content scrolled beneath it must not show through.
        setAutoFillBackground(true);
        for (int i = 0; i < 2; ++i) {
            Panels[i] = new QLabel(this);
            Panels[i]->setObjectName(QStringLiteral("StatusBarPanel%1").arg(i));
            Panels[i]->setTextFormat(Qt::PlainText);
            Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            Panels[i]->setIndent(2);
        }
        Griff = new QSizeGrip(this);
        Griff->setObjectName(QStringLiteral("StatusBarGriff"));
    }

    void SetzeMassstab(qreal Faktor)
    {
        Massstab = Faktor;
        resizeEvent(nullptr);
    }

    void SetzeText(int Panel, const QString& Text)
    {
        if (Panels[Panel]->text() != Text)
            Zugang::SetzeText(Panels[Panel], Text);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int Meldung = qRound(MeldungsBreite * Massstab);
        Panels[0]->setGeometry(0, 0, Meldung, height());
        Panels[1]->setGeometry(
            Meldung, 0, std::max(qRound(50 * Massstab), width() - Meldung), height());
        const QSize Groesse = Griff->sizeHint().boundedTo(QSize(height(), height()));
        Griff->setGeometry(width() - Groesse.width(), height() - Groesse.height(), Groesse.width(),
            Groesse.height());
        Griff->raise();
    }

private:
    static constexpr int MeldungsBreite = 900;
    qreal Massstab = 1.0;
    std::array<QLabel*, 2> Panels {};
    QSizeGrip* Griff = nullptr;
};

TFormBrimlo::TFormBrimlo(QWidget* Eltern)
    : QWidget(Eltern)
{
    Zugang::Vorbereiten();
    FormBrimlo = this;
    setObjectName(QStringLiteral("FormBrimlo"));
    setWindowTitle(QStringLiteral("   Vemo's Brimlo   (V. 2.3)"));
    setWindowIcon(QIcon(QPixmap::fromImage(Bilder::Symbol())));
    // A hint also shows while another window (a worksheet in the browser) is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    resize(Breite, Hoehe);
    if (const QScreen* Bildschirm = QGuiApplication::primaryScreen()) {
        const QRect Flaeche = Bildschirm->geometry();
        move(Flaeche.x() + (Flaeche.width() - Breite) / 2,
            Flaeche.y() + (Flaeche.height() - Hoehe) / 2);
    }

    ErzeugeRahmen();
    ErzeugeComputer();
    ErzeugeBefehle();
    ErzeugeAnleitung();
    SetzeTabReihenfolge();
    Zugang::Einrichten(this);
    std::vector<QWidget*> Rollend { PanelComputer, PanelBefehle, PanelAnleitung };
    for (const char* Name : { "LabelComputer", "LabelAuswahl", "LabelAnleitung" })
        Rollend.push_back(findChild<QLabel*>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
    Bildlauf = new TBildlauf(this, QSize(Breite, Hoehe - StatusHoehe), StatusHoehe, Rollend);

    M.SetzeEingabePort(this);
    // The creation event: after every widget exists and before the window is shown.
    Klick([this] { M.FormCreate(); });
    DateienTeil = new TDateien(*this);
}

TFormBrimlo::~TFormBrimlo()
{
    M.SetzeEingabePort(nullptr);
    if (FormBrimlo == this)
        FormBrimlo = nullptr;
}

void TFormBrimlo::ErzeugeRahmen()
{
    PanelComputer = Panel(this, "PanelComputer", { 16, 24, 464, 680 });
    PanelComputer->setFont(Arial13());
    PanelBefehle = Panel(this, "PanelBefehle", { 488, 24, 186, 680 });
    PanelAnleitung = Panel(this, "PanelAnleitung", { 680, 24, 408, 680 });
    Beschriftung(this, "LabelComputer", QStringLiteral("Computer"), 16, 8);
    Beschriftung(this, "LabelAuswahl", QStringLiteral("Auswahl"), 488, 8);
    Beschriftung(this, "LabelAnleitung", QStringLiteral("Anleitung"), 680, 8);
    StatusBar = new TStatusBar(this);
    StatusBar->setGeometry(0, height() - StatusHoehe, width(), StatusHoehe);
}

void TFormBrimlo::ErzeugeComputer()
{
    StringGridComputer = new QTableWidget(TMaschine::RowCount, TMaschine::SpaltenAnzahl, PanelComputer);
    auto* Grid = StringGridComputer;
    Grid->setObjectName(QStringLiteral("StringGridComputer"));
    Grid->setGeometry(16, 8, 256, 624);
    Grid->setFrameShape(QFrame::NoFrame);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setMinimumSectionSize(1);
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->horizontalHeader()->setDefaultSectionSize(64);
    Grid->verticalHeader()->setDefaultSectionSize(24);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setTabKeyNavigation(false);
    Grid->setShowGrid(true);
    Grid->setWordWrap(false);
    Grid->setTextElideMode(Qt::ElideNone);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte) {
            auto* Zelle = new QTableWidgetItem;
            Zelle->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (Zeile == 0) {
                // The fixed header row: button face, not selectable.
                Zelle->setFlags(Qt::ItemIsEnabled);
                Zelle->setBackground(Grid->palette().button());
                Zelle->setFont(Arial13());
            } else {
                Zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            Grid->setItem(Zeile, Spalte, Zelle);
        }

    Verbinde(Knopf(PanelComputer, QStringLiteral("BitBtnStart"), QStringLiteral("Start"),
                 { 16, 640, 80, 32 }, QStringLiteral("Start Programm mit Zeile 1")),
        &TMaschine::BitBtnStartClick);
    Verbinde(Knopf(PanelComputer, QStringLiteral("BitBtnEinzelschritt"),
                 QStringLiteral("Einzelschritt"), { 104, 640, 80, 32 },
                 QStringLiteral("Start Programm mit Zeile 1 in Einzelschritten")),
        &TMaschine::BitBtnEinzelschrittClick);
    Verbinde(Knopf(PanelComputer, QStringLiteral("BitBtnReset"), QStringLiteral("Reset"),
                 { 192, 640, 80, 32 }, QStringLiteral("Löschen Programm")),
        &TMaschine::BitBtnResetClick);

    const QIcon Lampensymbol = Bilder::LampenSymbol();
    const QString Lampenhinweis = QStringLiteral("1 Lampe = 1 Bit - 8 Lampen = 1 Byte :)");
    constexpr std::array<int, 4> Links { 280, 312, 344, 376 };
    for (std::size_t r = 0; r < Reihen.size(); ++r) {
        const TReihenLage& Reihe = Reihen[r];
        Beschriftung(PanelComputer, Reihe.LabelName, QString::fromUtf8(Reihe.LabelText), 280,
            Reihe.LabelOben, Lampenhinweis);
        for (int k = 1; k <= 8; ++k) {
            const bool Oben = k <= 4;
            const QRect Lage(Links[(k - 1) % 4], Oben ? Reihe.ObenOben : Reihe.UntenOben, 34,
                Oben ? Reihe.ObenHoehe : Reihe.UntenHoehe);
            QPushButton* Lampe
                = Knopf(PanelComputer, QString::fromUtf8(Reihe.LampenVorsatz) + QString::number(k),
                    QString(), Lage);
            Lampe->setIcon(Lampensymbol);
            Lampe->setIconSize(QSize(24, 24));
            Lampe->setAccessibleName(
                QStringLiteral("%1, Lampe %2").arg(QString::fromUtf8(Reihe.Vorlesename)).arg(k));
            Lampe->setEnabled(false);
            Lampen[r][k - 1] = Lampe;
        }
        // "+" and "-" alone tell a screen reader's user nothing.
        const QString Vorlesename = QString::fromUtf8(Reihe.Vorlesename);
        QPushButton* Plus = Knopf(PanelComputer, QLatin1String(Reihe.PlusName),
            QStringLiteral("+"), { 416, Reihe.ObenOben, 17, 17 });
        Plus->setAccessibleName(Vorlesename + QStringLiteral(": Lampe dazu"));
        Verbinde(Plus, Reihe.Plus);
        QPushButton* Minus = Knopf(PanelComputer, QLatin1String(Reihe.MinusName),
            QStringLiteral("-"), { 432, Reihe.ObenOben, 17, 17 });
        Minus->setAccessibleName(Vorlesename + QStringLiteral(": Lampe weg"));
        Verbinde(Minus, Reihe.Minus);
    }

    Beschriftung(PanelComputer, "LabelEingabeDisplay", QStringLiteral("Eingabe Display"), 280, 304);
    EditDisplayEingabe = new QLineEdit(PanelComputer);
    EditDisplayEingabe->setObjectName(QStringLiteral("EditDisplayEingabe"));
    EditDisplayEingabe->setGeometry(280, 328, 60, 25);
    // The line edit keeps two pixels free on either side inside its frame; in 60 pixels that
    // pushes a seventh wide character out of view. The text may use the whole inside.
    EditDisplayEingabe->setTextMargins(-2, 0, -2, 0);
    EditDisplayEingabe->setToolTip(QStringLiteral("Eingabe Zeichen für DisplayStore (max. 7)"));
    EditDisplayEingabe->setMaxLength(EingabeFeldGrenze);
    connect(EditDisplayEingabe, &QLineEdit::textEdited, this, &TFormBrimlo::EingabeBearbeitet);

    Beschriftung(PanelComputer, "LabelDisplayStore", QStringLiteral("DisplayStore"), 280, 368);
    PanelDisplay = new QLabel(PanelComputer);
    PanelDisplay->setObjectName(QStringLiteral("PanelDisplay"));
    PanelDisplay->setGeometry(280, 392, 169, 26);
    PanelDisplay->setToolTip(QStringLiteral("max. 21 Zeichen"));
    PanelDisplay->setTextFormat(Qt::PlainText);
    PanelDisplay->setAlignment(Qt::AlignCenter);
    PanelDisplay->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelDisplay->setLineWidth(1);
    PanelDisplay->setFont(Arial13(true));
    QPalette Farben = PanelDisplay->palette();
    Farben.setColor(QPalette::Window, Qt::black);
    Farben.setColor(QPalette::WindowText, QColor(0, 128, 0));
    PanelDisplay->setPalette(Farben);
    PanelDisplay->setAutoFillBackground(true);
}

void TFormBrimlo::ErzeugeBefehle()
{
    Beschriftung(PanelBefehle, "LabelZeile", QStringLiteral("Zeilen-Nr."), 16, 8);
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const QString Nummer = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        QPushButton* Button = Knopf(PanelBefehle, QStringLiteral("ButtonZeile") + Nummer, Nummer,
            { 16 + 32 * ((n - 1) % 5), 32 + 32 * ((n - 1) / 5), 27, 25 });
        Button->setAccessibleName(QStringLiteral("Zeile ") + Nummer);
        connect(Button, &QPushButton::clicked, this,
            [this, n] { Klick([this, n] { M.ButtonZeileClick(static_cast<std::uint8_t>(n)); }); });
    }
    Beschriftung(PanelBefehle, "LabelBefehle", QStringLiteral("Befehle"), 16, 208);
    for (const TBefehlsKnopf& B : BefehlsKnoepfe) {
        QPushButton* Button = Knopf(PanelBefehle, QLatin1String(B.Name), QLatin1String(B.Text),
            { B.Links, B.Oben, 40, 25 }, QString::fromUtf8(B.Hinweis));
        const TBefehl Befehl = B.Befehl;
        connect(Button, &QPushButton::clicked, this,
            [this, Befehl] { Klick([this, Befehl] { M.BefehlClick(Befehl); }); });
    }
    Beschriftung(PanelBefehle, "LabelRegister", QStringLiteral("Register"), 16, 440);
    Verbinde(Knopf(PanelBefehle, QStringLiteral("ButtonRegister1"), QStringLiteral("Register 1"),
                 { 16, 464, 72, 25 }),
        &TMaschine::ButtonRegister1Click);
    Verbinde(Knopf(PanelBefehle, QStringLiteral("ButtonRegister2"), QStringLiteral("Register 2"),
                 { 99, 464, 72, 25 }),
        &TMaschine::ButtonRegister2Click);
}

QString TFormBrimlo::AnleitungsText()
{
    static const char* const Zeilen[] = {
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
        // Credits.
        " Brimlo, Version 2.3",
        " Ein Registerrechner zum Lernen: Lampen, Zeilen, Befehle.",
    };
    QStringList Text;
    for (const char* Zeile : Zeilen)
        Text << QString::fromUtf8(Zeile);
    return Text.join(QLatin1Char('\n'));
}

void TFormBrimlo::ErzeugeAnleitung()
{
    MemoAnleitung = new TNurLesen(PanelAnleitung);
    MemoAnleitung->setObjectName(QStringLiteral("MemoAnleitung"));
    MemoAnleitung->setGeometry(16, 8, 384, 664);
    MemoAnleitung->setPlainText(AnleitungsText());
    MemoAnleitung->setReadOnly(true);
    MemoAnleitung->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoAnleitung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoAnleitung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoAnleitung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoAnleitung->setTabChangesFocus(true);
    MemoAnleitung->setUndoRedoEnabled(false);
    MemoAnleitung->setFocusPolicy(Qt::StrongFocus);
}

void TFormBrimlo::SetzeTabReihenfolge()
{
    QWidget* Vorher = nullptr;
    for (const QString& Name : TabReihenfolge()) {
        auto* Widget = findChild<QWidget*>(Name);
        Q_ASSERT(Widget);
        if (!Widget)
            continue;
        if (Vorher)
            setTabOrder(Vorher, Widget);
        Vorher = Widget;
    }
}

template <class F> void TFormBrimlo::Klick(F&& Handler)
{
    try {
        Handler();
    } catch (const TBeendenAngefordert&) {
        // The program is ending: its window is going away with it.
        WaehrendDerBoxGeschlossen = false;
        return;
    } catch (const std::exception& Fehler) {
        Neuzeichnen();
        FehlerZeigen(this, QString::fromUtf8(Fehler.what()));
    } catch (...) {
        Neuzeichnen();
        FehlerZeigen(this, QStringLiteral("Unbekannter Fehler."));
    }
    Neuzeichnen();
    if (DateienTeil)
        DateienTeil->NachKlick();
}

void TFormBrimlo::Ausfuehren(const std::function<void()>& Handler) { Klick(Handler); }

void TFormBrimlo::Verbinde(QPushButton* Knopf, void (TMaschine::*Handler)())
{
    connect(Knopf, &QPushButton::clicked, this, [this, Handler] { Klick([this, Handler] { (M.*Handler)(); }); });
}

void TFormBrimlo::EingabeBearbeitet(const QString& Neu)
{
    const QString Alt = Q(M.EingabeDisplay());
    QString Ergebnis = Neu;
    int Cursor = EditDisplayEingabe->cursorPosition();
    if (Zeichen::Anzahl(Neu.toStdString()) > TMaschine::EingabeMaxZeichen) {
        // Like a length limit: what the user typed or pasted is cut so that it fits; the text
        // around it stays.
        qsizetype Vorn = 0;
        while (Vorn < Alt.size() && Vorn < Neu.size() && Alt[Vorn] == Neu[Vorn])
            ++Vorn;
        if (Vorn > 0 && Neu[Vorn - 1].isHighSurrogate())
            --Vorn;
        qsizetype Hinten = 0;
        while (Hinten < Alt.size() - Vorn && Hinten < Neu.size() - Vorn
            && Alt[Alt.size() - 1 - Hinten] == Neu[Neu.size() - 1 - Hinten])
            ++Hinten;
        if (Hinten > 0 && Neu[Neu.size() - Hinten].isLowSurrogate())
            --Hinten;
        const QString Davor = Neu.left(Vorn);
        const QString Danach = Neu.right(Hinten);
        const std::size_t Rest = Zeichen::Anzahl((Davor + Danach).toStdString());
        const std::size_t Platz
            = Rest < TMaschine::EingabeMaxZeichen ? TMaschine::EingabeMaxZeichen - Rest : 0;
        const std::string Eingefuegt = Neu.mid(Vorn, Neu.size() - Vorn - Hinten).toStdString();
        const QString Behalten = Q(Zeichen::Erste(Eingefuegt, Platz));
        Ergebnis = Davor + Behalten + Danach;
        Cursor = static_cast<int>(Davor.size() + Behalten.size());
    }
    M.SetzeEingabeDisplay(Ergebnis.toStdString());
    const QString Gespeichert = Q(M.EingabeDisplay());
    if (EditDisplayEingabe->text() != Gespeichert) {
        EditDisplayEingabe->setText(Gespeichert);
        EditDisplayEingabe->setCursorPosition(std::min<int>(Cursor, static_cast<int>(Gespeichert.size())));
    }
}

std::string TFormBrimlo::Eingabe(std::string_view Titel, std::string_view Aufforderung,
    std::string_view Vorgabe)
{
    // Asked to end, or the window closed, while the box was open (or before it could open):
    // the run goes no further, so no next box opens, and nothing of the answer is kept.
    if (BeendenAngefordert() || WaehrendDerBoxGeschlossen)
        throw TBeendenAngefordert {};
    // The window shows the state the run has reached while the box is open.
    Neuzeichnen();
    QInputDialog Box(this);
    Box.setObjectName(QStringLiteral("InputBox"));
    Box.setInputMode(QInputDialog::TextInput);
    Box.setWindowTitle(Q(Titel));
    Box.setLabelText(Q(Aufforderung));
    Box.setTextValue(Q(Vorgabe));
    // No typing reaches this, and only the first seven characters are kept anyway; it stops a
    // pasted megabyte before the field lays it out, which froze the window for seconds.
    if (auto* Feld = Box.findChild<QLineEdit*>())
        Feld->setMaxLength(IdsFeldGrenze);
    OffeneBox = &Box;
    const int Ergebnis = Box.exec();
    OffeneBox = nullptr;
    if (BeendenAngefordert() || WaehrendDerBoxGeschlossen)
        throw TBeendenAngefordert {};
    if (Ergebnis == QDialog::Accepted)
        return Box.textValue().toStdString();
    return std::string(Vorgabe);
}

void TFormBrimlo::Neuzeichnen()
{
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte) {
            QTableWidgetItem* Zelle = StringGridComputer->item(Zeile, Spalte);
            const QString Text = Q(M.Zelle(Spalte, Zeile));
            if (Zelle->text() != Text)
                Zelle->setText(Text);
        }
    constexpr std::array<TReihe, 3> Alle { TReihe::Register1, TReihe::Register2,
        TReihe::SpeicherRegister };
    for (std::size_t r = 0; r < Alle.size(); ++r)
        for (int k = 1; k <= 8; ++k) {
            QPushButton* Lampe = Lampen[r][k - 1];
            const bool An = M.Lampe(Alle[r], k);
            if (Lampe->isEnabled() != An)
                Lampe->setEnabled(An);
        }
    // Invalid UTF-8 (a character cut by lds) shows as a replacement character; the bytes
    // themselves stay as they are.
    const QString Display = Q(M.DisplayStore());
    if (PanelDisplay->text() != Display)
        Zugang::SetzeText(PanelDisplay, Display);
    const QString Eingabe = Q(M.EingabeDisplay());
    if (EditDisplayEingabe->text() != Eingabe)
        EditDisplayEingabe->setText(Eingabe);
    StatusBar->SetzeText(0, Q(M.Meldung()));
    StatusBar->SetzeText(1, Q(M.Seitentext()));
}

void TFormBrimlo::closeEvent(QCloseEvent* Ereignis)
{
    QWidget::closeEvent(Ereignis);
    // Closed while the ids box waits (X11 window managers' requests are refused then, but
    // other platforms and programmatic closes get here): the program ends as with any close,
    // instead of leaving the box open without its window.
    if (OffeneBox) {
        WaehrendDerBoxGeschlossen = true;
        OffeneBox->reject();
        QCoreApplication::exit(0);
    }
}

void TFormBrimlo::resizeEvent(QResizeEvent* Ereignis)
{
    QWidget::resizeEvent(Ereignis);
    const int Fuss = qRound(StatusHoehe * RahmenFaktor);
    StatusBar->setGeometry(0, height() - Fuss, width(), Fuss);
    if (Bildlauf)
        Bildlauf->Anpassen();
}

void TFormBrimlo::RahmenMassstab(qreal Faktor)
{
    RahmenFaktor = Faktor;
    StatusBar->SetzeMassstab(Faktor);
    const int Fuss = qRound(StatusHoehe * Faktor);
    StatusBar->setGeometry(0, height() - Fuss, width(), Fuss);
    Bildlauf->Massstab(Faktor);
}

void TFormBrimlo::wheelEvent(QWheelEvent* Ereignis)
{
    if (!Bildlauf || !Bildlauf->Rad(Ereignis))
        QWidget::wheelEvent(Ereignis);
}

bool TFormBrimlo::focusNextPrevChild(bool Vor)
{
    const bool Weiter = QWidget::focusNextPrevChild(Vor);
    if (Weiter && Bildlauf && focusWidget())
        Bildlauf->InSicht(focusWidget());
    return Weiter;
}

namespace {

bool IstReturn(const QKeyEvent* Ereignis)
{
    const auto Umschalter = Ereignis->modifiers() & ~Qt::KeypadModifier;
    return (Ereignis->key() == Qt::Key_Return || Ereignis->key() == Qt::Key_Enter)
        && Umschalter == Qt::NoModifier;
}

}

void TFormBrimlo::keyPressEvent(QKeyEvent* Ereignis)
{
    // The buttons are no dialog's default buttons, so they leave Return and Enter to the
    // window: here they press the focused button as Space does, down with the key and clicked
    // when it comes up, once however long it is held. So a held key cannot reach the ids box
    // that the click may open.
    if (IstReturn(Ereignis)) {
        auto* Knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (Knopf && isAncestorOf(Knopf) && Knopf->isEnabled()) {
            if (!Ereignis->isAutoRepeat()) {
                Knopf->setDown(true);
                ReturnKnopf = Knopf;
            }
            Ereignis->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Ereignis);
}

void TFormBrimlo::keyReleaseEvent(QKeyEvent* Ereignis)
{
    if (IstReturn(Ereignis) && ReturnKnopf) {
        if (!Ereignis->isAutoRepeat()) {
            QPushButton* Knopf = ReturnKnopf;
            ReturnKnopf = nullptr;
            // The focus left it meanwhile (Tab, a click elsewhere): it came up without a click.
            if (Knopf->isDown()) {
                Knopf->setDown(false);
                if (Knopf->hasFocus() && Knopf->isEnabled())
                    Knopf->click();
            }
        }
        Ereignis->accept();
        return;
    }
    QWidget::keyReleaseEvent(Ereignis);
}
