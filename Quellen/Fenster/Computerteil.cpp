/*
 * Builds the child widgets of the machine's panel in one pass, at fixed pixel positions, and hands
 * back plain pointers to those used later. It runs from the program table through the run buttons
 * and lamp rows to the input field and the display. The lamp rows come from a constant table, so
 * one loop makes all three, and a row's index there is also its index in the returned arrays. No
 * signal is connected here. Object names, fonts, palettes and geometry set here are what
 * TDarstellung later reads to recognise and scale the widgets.
 */
#include "Computerteil.h"

#include "Bausteine.h"
#include "Bilder.h"
#include "Maschine.h"
#include "Tabellenzugang.h"
#include "Zeichen.h"

#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Bausteine;

namespace {

// UTF-16 units the input display's field takes at once. Seven characters are at most
// 7 x 32 code points x 2 units = 448 units; a paste must leave room for what the field holds
// (448), for as much again that the edit may repeat of it, and for the seven characters kept of
// the paste (448). Anything shorter than this arrives whole, so what is kept is the same as
// without a limit; a pasted megabyte is cut before the field lays it out.
constexpr int EingabeFeldGrenze = 4096;
// With seven characters of 32 code points this is 3 x 7 x 32 x 2 = 1344 units, well under 4096.
// Raising either constant too far stops the build.
static_assert(
    EingabeFeldGrenze >= 3 * TMaschine::EingabeMaxZeichen * Zeichen::GroessteCodepunkte * 2);

// One lamp row: its label, its two lines of four lamps and its two buttons. LampenVorsatz gets the
// lamp's number appended, so BitBtnRegister10 becomes BitBtnRegister101 to BitBtnRegister108.
// TDarstellung knows a lamp by how this name begins.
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
};

// The order fixes the index in Lampen, Plus, Minus and Reihennamen. In each row the lower line
// starts where the upper one ends, such as 32 + 32 = 64.
const std::array<TReihenLage, 3> Reihen { {
    { "LabelRegister1", "Register 1", 8, "BitBtnRegister10", "Register 1", 32, 32, 64, 30,
        "ButtonRegister1Plus", "ButtonRegister1Minus" },
    { "LabelRegister2", "Register 2", 104, "BitBtnRegister20", "Register 2", 128, 32, 160, 32,
        "ButtonRegister2Plus", "ButtonRegister2Minus" },
    { "LabelSpeicherRegisterRegister3", "SpeicherRegister", 200, "BitBtnSpeicherRegister0",
        "SpeicherRegister", 224, 32, 256, 32, "ButtonSpeicherRegisterPlus",
        "ButtonSpeicherRegisterMinus" },
} };

}

// Creation order is also Qt's default tab order, so moving a block changes the path of the
// keyboard focus.
TComputerteil ComputerteilErzeugen(QFrame* PanelComputer)
{
    TComputerteil Teil;
    auto* Grid = new TProgrammTabelle(TMaschine::RowCount, TMaschine::SpaltenAnzahl, PanelComputer);
    Teil.StringGridComputer = Grid;
    Grid->setObjectName(QStringLiteral("StringGridComputer"));
    // At 64 by 24 pixels a cell, this holds 4 columns and 26 rows exactly; with both scroll bars
    // off, more would be out of sight.
    Grid->setGeometry(16, 8, 256, 624);
    Grid->setFrameShape(QFrame::NoFrame);
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    // The style's own minimum depends on the font and could otherwise make rows higher than 24
    // pixels.
    Grid->horizontalHeader()->setMinimumSectionSize(1);
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->horizontalHeader()->setDefaultSectionSize(64);
    Grid->verticalHeader()->setDefaultSectionSize(24);
    // Fixed only stops the user from dragging; TDarstellung still resizes the sections by code.
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next widget instead of walking through its cells.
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
                // Only header cells get a font of their own. TDarstellung finds them by that, so a
                // font set on another cell would give it the header's colours too.
                Zelle->setFont(Arial13());
            } else {
                Zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            // The table takes ownership of the item.
            Grid->setItem(Zeile, Spalte, Zelle);
        }

    Teil.Start = Knopf(PanelComputer, QStringLiteral("BitBtnStart"), QStringLiteral("Start"),
        { 16, 640, 80, 32 }, QStringLiteral("Start Programm mit Zeile 1"));
    Teil.Einzelschritt = Knopf(PanelComputer, QStringLiteral("BitBtnEinzelschritt"),
        QStringLiteral("Einzelschritt"), { 104, 640, 80, 32 },
        QStringLiteral("Start Programm mit Zeile 1 in Einzelschritten"));
    Teil.Reset = Knopf(PanelComputer, QStringLiteral("BitBtnReset"), QStringLiteral("Reset"),
        { 192, 640, 80, 32 }, QStringLiteral("Löschen Programm"));

    const QIcon Lampensymbol = Bilder::LampenSymbol();
    const QString Lampenhinweis = QStringLiteral("1 Lampe = 1 Bit - 8 Lampen = 1 Byte :)");
    // Steps of 32 with lamps 34 wide: neighbours overlap by two pixels.
    constexpr std::array<int, 4> Links { 280, 312, 344, 376 };
    for (std::size_t r = 0; r < Reihen.size(); ++r) {
        const TReihenLage& Reihe = Reihen[r];
        Beschriftung(PanelComputer, Reihe.LabelName, QString::fromUtf8(Reihe.LabelText), 280,
            Reihe.LabelOben, Lampenhinweis);
        for (int k = 1; k <= 8; ++k) {
            // Lamps 1 to 4 are above, 5 to 8 below. Lamp 6 of Register 1 has column (6 - 1) % 4 =
            // 1, so it sits at x 312, y 64 and is stored in Lampen[0][5].
            const bool Oben = k <= 4;
            const QRect Lage(Links[(k - 1) % 4], Oben ? Reihe.ObenOben : Reihe.UntenOben, 34,
                Oben ? Reihe.ObenHoehe : Reihe.UntenHoehe);
            QPushButton* Lampe = Knopf(PanelComputer,
                QString::fromUtf8(Reihe.LampenVorsatz) + QString::number(k), QString(), Lage);
            Lampe->setIcon(Lampensymbol);
            Lampe->setIconSize(QSize(24, 24));
            Lampe->setAccessibleName(
                QStringLiteral("%1, Lampe %2").arg(QString::fromUtf8(Reihe.Vorlesename)).arg(k));
            // Disabled, a lamp takes neither clicks nor keyboard focus.
            Lampe->setEnabled(false);
            Teil.Lampen[r][k - 1] = Lampe;
        }
        // "+" and "-" alone tell a screen reader's user nothing.
        const QString Vorlesename = QString::fromUtf8(Reihe.Vorlesename);
        Teil.Reihennamen[r] = Vorlesename;
        QPushButton* Plus = Knopf(PanelComputer, QLatin1String(Reihe.PlusName), QStringLiteral("+"),
            { 416, Reihe.ObenOben, 17, 17 });
        Plus->setAccessibleName(Vorlesename + QStringLiteral(", Lampe dazu"));
        Teil.Plus[r] = Plus;
        QPushButton* Minus = Knopf(PanelComputer, QLatin1String(Reihe.MinusName),
            QStringLiteral("-"), { 432, Reihe.ObenOben, 17, 17 });
        Minus->setAccessibleName(Vorlesename + QStringLiteral(", Lampe weg"));
        Teil.Minus[r] = Minus;
    }

    Beschriftung(PanelComputer, "LabelEingabeDisplay", QStringLiteral("Eingabe Display"), 280, 304);
    auto* EditDisplayEingabe = new QLineEdit(PanelComputer);
    Teil.EditDisplayEingabe = EditDisplayEingabe;
    EditDisplayEingabe->setObjectName(QStringLiteral("EditDisplayEingabe"));
    EditDisplayEingabe->setGeometry(280, 328, 60, 25);
    // The line edit keeps two pixels free on either side inside its frame; in 60 pixels that
    // pushes a seventh wide character out of view. The text may use the whole inside.
    EditDisplayEingabe->setTextMargins(-2, 0, -2, 0);
    EditDisplayEingabe->setToolTip(QStringLiteral("Eingabe Zeichen für DisplayStore (max. 7)"));
    EditDisplayEingabe->setMaxLength(EingabeFeldGrenze);

    Beschriftung(PanelComputer, "LabelDisplayStore", QStringLiteral("DisplayStore"), 280, 368);
    auto* PanelDisplay = new QLabel(PanelComputer);
    Teil.PanelDisplay = PanelDisplay;
    PanelDisplay->setObjectName(QStringLiteral("PanelDisplay"));
    PanelDisplay->setGeometry(280, 392, 169, 26);
    PanelDisplay->setToolTip(QStringLiteral("max. 21 Zeichen"));
    // Angle brackets in the text appear as characters instead of being read as rich text.
    PanelDisplay->setTextFormat(Qt::PlainText);
    PanelDisplay->setAlignment(Qt::AlignCenter);
    // TDarstellung scales the line only of Panel and Box frames; this one becomes 2 pixels at 150
    // %.
    PanelDisplay->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelDisplay->setLineWidth(1);
    PanelDisplay->setFont(Arial13(true));
    QPalette Farben = PanelDisplay->palette();
    Farben.setColor(QPalette::Window, Qt::black);
    Farben.setColor(QPalette::WindowText, QColor(0, 128, 0));
    PanelDisplay->setPalette(Farben);
    // Without this the label would not paint its black background.
    PanelDisplay->setAutoFillBackground(true);
    return Teil;
}
