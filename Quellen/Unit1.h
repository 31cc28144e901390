// The main window. It creates every widget, sends each click to the machine's handler of the
// same name and then copies the machine's state back into the widgets; it keeps no state of
// its own beyond the widgets.
#pragma once

#include "Maschine.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QInputDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TBildlauf;
class TStatusBar;
class TDateien;

class TFormBrimlo : public QWidget, private TEingabePort {
    Q_OBJECT

public:
    static constexpr int Breite = 1108;
    static constexpr int Hoehe = 735;

    explicit TFormBrimlo(QWidget* Eltern = nullptr);
    ~TFormBrimlo() override;

    TMaschine& Maschine() { return M; }
    // Copies the machine's state into the widgets, touching only what differs.
    void Neuzeichnen();

    // The text of the instructions panel.
    static QString AnleitungsText();

    // Opening, saving, examples, drops and the recovery copy.
    TDateien& Dateien() { return *DateienTeil; }
    // Runs a change to the machine as a click does: errors in the error box, then the redraw
    // and the recovery copy.
    void Ausfuehren(const std::function<void()>& Handler);

    // The frame's own measures at a scale, for widgets that are drawn larger: the status bar's
    // height and panels and the scrolled area. 1 is the frame as it was made.
    void RahmenMassstab(qreal Faktor);

protected:
    void closeEvent(QCloseEvent* Ereignis) override;
    void resizeEvent(QResizeEvent* Ereignis) override;
    void wheelEvent(QWheelEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void keyReleaseEvent(QKeyEvent* Ereignis) override;
    bool focusNextPrevChild(bool Vor) override;

private:
    std::string Eingabe(std::string_view Titel, std::string_view Aufforderung,
        std::string_view Vorgabe) override;

    // Runs a handler of the machine; an error that escapes it is shown in the error box, and
    // the window shows the state the handler left.
    template <class F> void Klick(F&& Handler);
    void Verbinde(QPushButton* Knopf, void (TMaschine::*Handler)());
    void EingabeBearbeitet(const QString& Neu);

    void ErzeugeRahmen();
    void ErzeugeComputer();
    void ErzeugeBefehle();
    void ErzeugeAnleitung();
    void SetzeTabReihenfolge();

    TMaschine M;
    // The ids box while it is open, and whether the window was closed meanwhile: then the run
    // that waits for the box goes no further.
    QPointer<QInputDialog> OffeneBox;
    bool WaehrendDerBoxGeschlossen = false;

    QFrame* PanelComputer = nullptr;
    QFrame* PanelBefehle = nullptr;
    QFrame* PanelAnleitung = nullptr;
    QTableWidget* StringGridComputer = nullptr;
    std::array<std::array<QPushButton*, 8>, 3> Lampen {};
    QLineEdit* EditDisplayEingabe = nullptr;
    QLabel* PanelDisplay = nullptr;
    QPlainTextEdit* MemoAnleitung = nullptr;
    TStatusBar* StatusBar = nullptr;
    TDateien* DateienTeil = nullptr;
    TBildlauf* Bildlauf = nullptr;
    qreal RahmenFaktor = 1.0;
    // The button held down with Return or Enter, clicked when the key comes up.
    QPointer<QPushButton> ReturnKnopf;
};

// The one main window, as long as it exists.
extern TFormBrimlo* FormBrimlo;
