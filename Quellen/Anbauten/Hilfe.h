// What the keys and the mouse do: F1 opens a small window „Tastatur und Maus“ with a short
// guide to the lesson and a list of every action of the context menu with its keys, read from
// the actions themselves, so that it cannot drift from them; a key that cannot be used at the
// moment is listed with a note saying when it can. And the context menu opens on any free spot
// of the window, not only on the program table.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QTableWidget;
class QTextEdit;
class TFormBrimlo;

class THilfe : public QObject {
    Q_OBJECT

public:
    explicit THilfe(TFormBrimlo& Form);

    QAction* AktionHilfe = nullptr;

    // Opens the window, or brings it to the front with its list made afresh.
    void Zeigen();
    QWidget* Fenster() const { return HilfeFenster; }

    struct TEintrag {
        QString Aktion; // the menu path, e.g. „Größe › 150 %“
        QString Tasten; // its keys, several joined by „ oder “; empty when it has none
        QString Hinweis; // empty when it can be used now, else when it can
        bool operator==(const TEintrag&) const = default;
    };
    // Every registered action, submenus included, in the order of the context menu, then the
    // keys that belong to no action.
    static QList<TEintrag> Eintraege(const TFormBrimlo& Form);

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    void Fuellen();
    // An action changed while the window is open: its list follows, if it reads otherwise.
    void Nachfuehren();
    // A right click or the menu key where no widget has a menu of its own.
    bool FreieStelle(QWidget* W, QEvent* Ereignis);

    TFormBrimlo& Form;
    QPointer<QWidget> HilfeFenster;
    QTableWidget* Liste = nullptr;
    QTextEdit* Anleitung = nullptr;
    QLabel* Vorweg = nullptr;
    QList<TEintrag> Gezeigt;
    bool NachfuehrenAngesagt = false;
};
