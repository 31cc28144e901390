// The arrow keys among the buttons of the selection panel: each group of buttons (the line
// buttons, the instructions, the two registers) is a grid as it is drawn, and an arrow key goes
// to the neighbour in its row or column, round to the other end at the last one. An arrow never
// leaves its group; Tab and Umschalt+Tab go from group to group in the window's order.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QPushButton;
class QWidget;

class TPfeilwege : public QObject {
public:
    // Gezeigt is told of every button the focus went to, so that the window can scroll it
    // into view.
    TPfeilwege(QObject* Eltern, std::function<void(QWidget*)> Gezeigt);

    // One group, each button placed by where it is now: buttons with the same top edge are a
    // row, those with the same left edge a column.
    void Gruppe(const std::vector<QPushButton*>& Knoepfe);

    // The button an arrow key (Qt::Key_Left ... Qt::Key_Down) goes to from Knopf: itself when
    // its row or column has no other, null when Knopf is in no group.
    QPushButton* Nachbar(const QPushButton* Knopf, int Taste) const;

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    struct TPlatz {
        int Gruppe;
        int Oben;
        int Links;
    };
    std::map<const QPushButton*, TPlatz> Plaetze;
    std::vector<std::vector<QPushButton*>> Gruppen;
    std::function<void(QWidget*)> Gezeigt;
};
