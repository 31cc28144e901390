// Writing a program by keyboard. The arrow keys among the buttons of the selection panel: each
// group of buttons (the line buttons, the instructions, the two registers) is a grid as it is
// drawn, and an arrow key goes to the neighbour in its row or column, round to the other end at
// the last one. An arrow never leaves its group; Tab and Umschalt+Tab go from group to group in
// the window's order. And Return on a line of the program table chooses that line as its
// button does.
#pragma once

#include <QObject>

#include <map>
#include <vector>

class QEvent;
class QPushButton;
class QWidget;
class TFormBrimlo;

class TPfeilwege : public QObject {
public:
    explicit TPfeilwege(TFormBrimlo& Form);

    // The button an arrow key (Qt::Key_Left ... Qt::Key_Down) goes to from Knopf: itself when
    // its row or column has no other, null when Knopf is in no group.
    QPushButton* Nachbar(const QPushButton* Knopf, int Taste) const;

private:
    // One group, each button placed by where it is now: buttons with the same top edge are a
    // row, those with the same left edge a column.
    void Gruppe(const std::vector<QPushButton*>& Knoepfe);
    bool Taste(QWidget* Ziel, QEvent* Ereignis);
    bool Zeilenwahl(QEvent* Ereignis);

    struct TPlatz {
        int Gruppe;
        int Oben;
        int Links;
    };
    TFormBrimlo& Form;
    std::map<const QPushButton*, TPlatz> Plaetze;
    std::vector<std::vector<QPushButton*>> Gruppen;
};
