/*
 * Builds the controls for choosing a line, an instruction and a register, and the text view beside
 * them, all at fixed pixel positions inside the given panels. AuswahlteilErzeugen returns its
 * buttons in a TAuswahlteil, with array positions that follow line number and table order.
 * TabReihenfolge knows widgets by object name alone, so a name given to a button here has to be
 * spelled the same way there.
 */
#include "Auswahlteil.h"

#include "Anleitung.h"
#include "Bausteine.h"

#include <QFrame>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Bausteine;

namespace {

// Positions are relative to the panel. Name and Text are read as Latin-1 and so must stay ASCII,
// while Hinweis contains umlauts and is decoded as UTF-8.
struct TBefehlsKnopf {
    const char* Name;
    const char* Text;
    int Links;
    int Oben;
    const char* Hinweis;
    TBefehl Befehl;
};

// The row count must match the size of TAuswahlteil::Befehle, because AuswahlteilErzeugen stores
// row i in element i.
const std::array<TBefehlsKnopf, 13> BefehlsKnoepfe { {
    { "ButtonJmp", "jmp", 16, 232, "Sprung in Zeile - Achtung! Zeile wählen", TBefehl::Jmp },
    { "ButtonDec", "dec", 72, 232, "Lampe in Register löschen", TBefehl::Dec },
    { "ButtonInc", "inc", 128, 232, "Lampe in Register zünden", TBefehl::Inc },
    { "ButtonLod", "lod", 16, 272, "Laden Lampen aus SpeicherRegister in Register", TBefehl::Lod },
    { "ButtonSto", "sto", 72, 272, "Speichern Lampen aus Register in SpeicherRegister",
        TBefehl::Sto },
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

// Qt hands a read-only but selectable text what an input method commits (a dead key, a
// compose sequence); the instructions must take no text at all.
class TNurLesen : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void inputMethodEvent(QInputMethodEvent* Ereignis) override { Ereignis->ignore(); }
    // Saying that input is not enabled keeps the platform from offering an input method here at
    // all; other queries get the normal answer.
    QVariant inputMethodQuery(Qt::InputMethodQuery Frage) const override
    {
        return Frage == Qt::ImEnabled ? QVariant(false) : QPlainTextEdit::inputMethodQuery(Frage);
    }
};

}

TAuswahlteil AuswahlteilErzeugen(QFrame* PanelBefehle)
{
    TAuswahlteil Teil;
    Beschriftung(PanelBefehle, "LabelZeile", QStringLiteral("Zeilen-Nr."), 16, 8);
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const QString Nummer = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        // Five buttons to a row, 32 pixels apart both ways: n = 13 gives column 2 and row 2, so x
        // = 80 and y = 96.
        QPushButton* Button = Knopf(PanelBefehle, QStringLiteral("ButtonZeile") + Nummer, Nummer,
            { 16 + 32 * ((n - 1) % 5), 32 + 32 * ((n - 1) / 5), 27, 25 });
        // A screen reader then says what the bare number on the button stands for.
        Button->setAccessibleName(QStringLiteral("Zeile ") + Nummer);
        Teil.Zeilen[n - 1] = Button;
    }
    Beschriftung(PanelBefehle, "LabelBefehle", QStringLiteral("Befehle"), 16, 208);
    for (std::size_t i = 0; i < BefehlsKnoepfe.size(); ++i) {
        const TBefehlsKnopf& B = BefehlsKnoepfe[i];
        QPushButton* Button = Knopf(PanelBefehle, QLatin1String(B.Name), QLatin1String(B.Text),
            { B.Links, B.Oben, 40, 25 }, QString::fromUtf8(B.Hinweis));
        Teil.Befehle[i] = { Button, B.Befehl };
    }
    Beschriftung(PanelBefehle, "LabelRegister", QStringLiteral("Register"), 16, 440);
    Teil.Register1 = Knopf(PanelBefehle, QStringLiteral("ButtonRegister1"),
        QStringLiteral("Register 1"), { 16, 464, 72, 25 });
    Teil.Register2 = Knopf(PanelBefehle, QStringLiteral("ButtonRegister2"),
        QStringLiteral("Register 2"), { 99, 464, 72, 25 });
    return Teil;
}

QString AnleitungsText() { return Q(Anleitung::Text()); }

QPlainTextEdit* AnleitungErzeugen(QFrame* PanelAnleitung)
{
    auto* MemoAnleitung = new TNurLesen(PanelAnleitung);
    MemoAnleitung->setObjectName(QStringLiteral("MemoAnleitung"));
    MemoAnleitung->setGeometry(16, 8, 384, 664);
    MemoAnleitung->setPlainText(AnleitungsText());
    MemoAnleitung->setReadOnly(true);
    // Must come after setReadOnly, which replaces the interaction flags and would leave selection
    // by mouse only.
    MemoAnleitung->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoAnleitung->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoAnleitung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoAnleitung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab has to leave the text, or the keyboard order would stop here.
    MemoAnleitung->setTabChangesFocus(true);
    MemoAnleitung->setUndoRedoEnabled(false);
    MemoAnleitung->setFocusPolicy(Qt::StrongFocus);
    return MemoAnleitung;
}

// Each entry must equal the objectName of its widget. A button added to the panel needs its own
// entry here, since nothing derives this list from the button table.
QStringList TabReihenfolge()
{
    QStringList Namen { "StringGridComputer", "BitBtnStart", "BitBtnReset", "BitBtnEinzelschritt",
        "ButtonRegister1Minus", "ButtonRegister1Plus" };
    for (int k = 1; k <= 8; ++k)
        Namen << QStringLiteral("BitBtnRegister10%1").arg(k);
    Namen << "ButtonRegister2Plus"
          << "ButtonRegister2Minus"
          << "ButtonSpeicherRegisterMinus"
          << "ButtonSpeicherRegisterPlus";
    for (int k = 1; k <= 8; ++k)
        Namen << QStringLiteral("BitBtnRegister20%1").arg(k);
    for (int k = 1; k <= 8; ++k)
        Namen << QStringLiteral("BitBtnSpeicherRegister0%1").arg(k);
    Namen << "PanelDisplay"
          << "EditDisplayEingabe";

    // Appends the line buttons from Von to Bis, both included, with the same zero padding as at
    // their creation.
    auto Zeilen = [&Namen](int Von, int Bis) {
        for (int n = Von; n <= Bis; ++n)
            Namen << QStringLiteral("ButtonZeile%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    // The 25 line buttons go in as four blocks, 1 to 10, 11 to 15, 16 to 20 and 21 to 25, with
    // instruction buttons between them. The instructions therefore follow a different order from
    // BefehlsKnoepfe: stp comes before ise, for example.
    Zeilen(1, 10);
    Namen << "ButtonJmp"
          << "ButtonDec"
          << "ButtonInc"
          << "ButtonLod"
          << "ButtonSto"
          << "ButtonIsz"
          << "ButtonStp"
          << "ButtonRegister1"
          << "ButtonRegister2";
    Zeilen(11, 15);
    Namen << "ButtonIse"
          << "ButtonRex";
    Zeilen(16, 20);
    Namen << "ButtonCds"
          << "ButtonLds";
    Zeilen(21, 25);
    Namen << "ButtonIds"
          << "ButtonNop"
          << "MemoAnleitung";
    return Namen;
}
