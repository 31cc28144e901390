// Many cells of an item view changed at once, told to the view as one change.
#pragma once

#include <QAbstractItemView>
#include <QSignalBlocker>

// Every row's verdict or colour written, then told to the view as one change: cell by cell, the
// tree would measure each row once per cell, and a screen reader's bridge get an event for each.
template <typename TAendern> inline void InEinemZug(QAbstractItemView* Ansicht, TAendern Aendern)
{
    QAbstractItemModel* Modell = Ansicht->model();
    {
        const QSignalBlocker Sperre(Modell);
        Aendern();
    }
    if (const int Zeilen = Modell->rowCount(); Zeilen > 0)
        emit Modell->dataChanged(
            Modell->index(0, 0), Modell->index(Zeilen - 1, Modell->columnCount() - 1));
}
