// The main window. It creates every widget, sends each click to the machine's handler of the
// same name and then copies the machine's state back into the widgets; it keeps no state of
// its own beyond the widgets.
//
// Additions (file actions, exercises, undo, ...) attach from outside: they follow the signals
// below, change the machine through Ausfuehren and put their actions into the window's context
// menu with AktionAnmelden. The window knows none of them. The lesson (history, slow run, open
// exercise) is the session's, which the window holds and tells about every action.
#pragma once

#include "Aktionsart.h"
#include "Sitzung.h"
#include "Wache.h"

#include <QFlags>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QFrame;
class TBildlauf;
class TDarstellung;
class TStatusBar;

// What an action changed, as the window reports it after the redraw.
enum class TAenderung : unsigned {
    Programm = 1, // instruction and operand cells
    Zeiger = 2, // pointer and executed marks, the current line, a pending line capture
    Lampen = 4,
    DisplayStore = 8,
    Eingabe = 16, // the Eingabe Display
    Lauf = 32, // a single-step run, a continuous run waiting for its ids box
    Status = 64, // either status text
};
Q_DECLARE_FLAGS(TAenderungen, TAenderung)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAenderungen)

// Where an addition's entry stands in the context menu: sections in this order, each
// separated from the next.
enum class TBereich { Datei, Vorlagen, Aufgabe, Bearbeiten, Ablauf, Ansicht, Hilfe };

class TFormBrimlo : public QWidget, private TEingabePort {
    Q_OBJECT

public:
    static constexpr int Breite = 1108;
    static constexpr int Hoehe = 735;

    explicit TFormBrimlo(QWidget* Eltern = nullptr);
    ~TFormBrimlo() override;

    TMaschine& Maschine() { return M; }
    const TMaschine& Maschine() const { return M; }
    TSitzung& Sitzung() { return S; }
    const TSitzung& Sitzung() const { return S; }
    // Copies the machine's state into the widgets, touching only what differs.
    void Neuzeichnen();

    // The text of the instructions panel.
    static QString AnleitungsText();

    // Runs a change to the machine as a click does: errors in the error box, then the redraw,
    // then AktionBeginnt before and Geaendert after it, under this name and of this kind.
    // Refuses, and returns false, while Beschaeftigt: nothing may change the machine under an
    // open dialog.
    bool Ausfuehren(TAktionsart Art, const QString& Name, const std::function<void()>& Handler);
    // The same for the session's parts, which name their actions themselves.
    TAusfuehren Ausfuehrer();

    // Has a screen reader say Text now, as the status bar's message, in its spoken form; with
    // Woertlich as it is given (already spoken form).
    void Ansagen(const QString& Text, bool Woertlich = false);

    // An addition's action: its shortcut works wherever the focus is in the window, and it is
    // an entry of the context menu in its section (a submenu when it has a menu()). Id names
    // it for AngemeldeteAktion; without one, the object name of the action (or of its menu)
    // does.
    void AktionAnmelden(QAction* Aktion, TBereich Bereich, const QString& Id = {});
    // Every action added so, in the order of the context menu.
    QList<QAction*> AngemeldeteAktionen() const;
    // The action added under this id, or null.
    QAction* AngemeldeteAktion(const QString& Id) const;
    // Opens the context menu at a point of a widget of the window and returns at once; the
    // menu is that widget's child "Kontextmenue".
    void KontextmenueZeigen(QWidget* Ort, const QPoint& Stelle);

    // True while the ids box of a run or any other modal dialog is open: then nothing may
    // change the machine under it.
    bool Beschaeftigt() const;

    // The window drawn at a scale (1 to 2), the size of the window itself included, and in the
    // high-contrast look; the program's other windows and menus follow. At 1 without contrast
    // it is exactly as it was made.
    void Massstab(qreal Faktor);
    void Kontrast(bool An);

    // What an addition may touch of the window's widgets.
    QLineEdit* EingabeFeld() const { return EditDisplayEingabe; }
    QTableWidget* Programmtabelle() const { return StringGridComputer; }
    // The buttons of the selection panel in their groups, as they are drawn: the line buttons
    // 01 to 25, the instructions, the two registers.
    const std::vector<std::vector<QPushButton*>>& Knopfgruppen() const { return Gruppen; }
    // Scrolls a window larger than its screen so that W, one of its widgets, is in view.
    void InSicht(QWidget* W);
    // How wide the window must be, scrolled to its left edge, to show every control beside the
    // instructions, at the scale it has now: what a window set beside it on a small screen
    // leaves to it.
    int Bedienbreite() const;

    // Events meant for any widget of the window that an addition sees first (Wache.h); the
    // hook goes with its owner.
    void HakenSetzen(TEreignisart Art, QObject* Besitzer, TEreignishaken Haken);
    void HakenLoesen(TEreignisart Art, const QObject* Besitzer);

    // What differs between two states of the machine, as Geaendert reports it.
    static TAenderungen Unterschiede(const TMaschine& Vorher, const TMaschine& Nachher);

signals:
    // Just before a handled action runs; the machine is still in the state before it.
    void AktionBeginnt(const QString& Name, TAktionsart Art);
    // After every handled action and its redraw. Was may be empty.
    void Geaendert(TAenderungen Was, const QString& Name, TAktionsart Art);

protected:
    void closeEvent(QCloseEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* Ereignis) override;
    void wheelEvent(QWheelEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void keyReleaseEvent(QKeyEvent* Ereignis) override;
    bool focusNextPrevChild(bool Vor) override;

private:
    std::string Eingabe(
        std::string_view Titel, std::string_view Aufforderung, std::string_view Vorgabe) override;

    // Runs a handler of the machine; an error that escapes it is shown in the error box, and
    // the window shows the state the handler left.
    // Nachsatz, when given, says after the status texts what a screen reader's user needs to
    // hear besides.
    void Klick(TAktionsart Art, const QString& Name, const std::function<void()>& Handler,
        const std::function<QString()>& Nachsatz = {});
    void Verbinde(QPushButton* Knopf, const QString& Name, std::function<void()> Handler,
        std::function<QString()> Nachsatz = {});
    void EingabeBearbeitet(const QString& Neu);

    void ErzeugeRahmen();
    void ErzeugeComputer();
    void ErzeugeBefehle();
    void ErzeugeAnleitung();
    void SetzeTabReihenfolge();
    // The status bar along the bottom edge, as high as the frame's scale makes it.
    void FussSetzen();
    // The frame's own measures at a scale, for widgets that are drawn larger: the status bar's
    // height and panels and the scrolled area. 1 is the frame as it was made.
    void RahmenMassstab(qreal Faktor);

    TSitzung S;
    TMaschine& M = S.Maschine();
    // While the ids box is open, and whether the window was closed meanwhile: then the run
    // that waits for the box goes no further.
    bool BoxOffen = false;
    bool WaehrendDerBoxGeschlossen = false;
    // The line a line button's click made a jmp's or lds's target, or 0.
    std::uint8_t Sprungziel = 0;
    std::vector<std::vector<QPushButton*>> Gruppen;

    QFrame* PanelComputer = nullptr;
    QFrame* PanelBefehle = nullptr;
    QFrame* PanelAnleitung = nullptr;
    QTableWidget* StringGridComputer = nullptr;
    std::array<std::array<QPushButton*, 8>, 3> Lampen {};
    QLineEdit* EditDisplayEingabe = nullptr;
    QLabel* PanelDisplay = nullptr;
    QPlainTextEdit* MemoAnleitung = nullptr;
    TStatusBar* StatusBar = nullptr;
    TBildlauf* Bildlauf = nullptr;
    qreal RahmenFaktor = 1.0;
    TDarstellung* Darstellung = nullptr;
    TWache* Wache = nullptr;
    // The button held down with Return or Enter, clicked when the key comes up.
    QPointer<QPushButton> ReturnKnopf;
    struct TAnbauaktion {
        TBereich Bereich;
        QPointer<QAction> Aktion;
        QString Id;
    };
    std::vector<TAnbauaktion> Anbauaktionen;
};

// The one main window, as long as it exists.
extern TFormBrimlo* FormBrimlo;
