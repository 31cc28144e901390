// What the keys and the mouse do: F1 opens a small window „Tastatur und Maus“ that lists every
// action of the context menu with its keys, read from the actions themselves each time it
// opens, so that it cannot drift from them. And the context menu opens on any free spot of
// the window, not only on the program table.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;
class QTableWidget;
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
    };
    // Every registered action, submenus included, in the order of the context menu.
    static QList<TEintrag> Eintraege(const TFormBrimlo& Form);

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    void Fuellen();
    // A right click or the menu key where no widget has a menu of its own.
    bool FreieStelle(QWidget* W, QEvent* Ereignis);

    TFormBrimlo& Form;
    QPointer<QWidget> HilfeFenster;
    QTableWidget* Liste = nullptr;
};
