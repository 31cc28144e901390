// The program table as a widget and as a screen reader meets it: its first row, which holds
// the column names, is the table's column header; the program lines 01 to 25 are its rows.
// Nothing of it changes what the table shows.
#pragma once

#include <QTableWidget>

class QAccessibleInterface;

// The program table's widget. It takes no keyboard search: typed letters or Space would jump
// to a line whose cell begins with them, and every cell begins with spaces.
class TProgrammTabelle : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void keyboardSearch(const QString&) override { }

protected:
    QModelIndex moveCursor(CursorAction Richtung, Qt::KeyboardModifiers Umschalter) override;
    void focusInEvent(QFocusEvent* Ereignis) override;
    void currentChanged(const QModelIndex& Neu, const QModelIndex& Alt) override;
    void selectionChanged(
        const QItemSelection& Gewaehlt, const QItemSelection& Abgewaehlt) override;
};

namespace Tabellenzugang {

// The accessible interface of the program table.
QAccessibleInterface* Erzeugen(QTableWidget* Tabelle);

// The table reports changes while it is being made, before it has its name; then the toolkit
// has made and kept an interface of its own for it. This puts the table's own in its place.
void Einsetzen(QTableWidget* Tabelle);

}
