#include "Tabellenzugang.h"

#include "Bausteine.h"
#include "Maschine.h"
#include "Sprechweise.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace {

// A cell's place among the table's children: row by row, the header row first.
int Kindnummer(const QModelIndex& Zelle)
{
    return Zelle.row() * TMaschine::SpaltenAnzahl + Zelle.column();
}

// The cell a screen reader is told has the focus: the current cell, but line 01 rather than
// the header row above it, which for a reader is no row. The toolkit's table starts on the
// header row, which a reader would present as a bare column name; it is drawn as it is, and
// the first step down goes to line 01 as before.
QModelIndex LeserZelle(const QTableWidget* Tabelle, const QModelIndex& I)
{
    return I.isValid() && I.row() == 0 ? Tabelle->model()->index(1, I.column()) : I;
}

QModelIndex LeserZelle(const QTableWidget* Tabelle)
{
    return LeserZelle(Tabelle, Tabelle->currentIndex());
}

// Tells a screen reader of an event of a cell: Focus (only while the table has the focus),
// SelectionAdd or SelectionRemove. An invalid index tells nothing.
void ZelleMelden(QTableWidget* Tabelle, const QModelIndex& Zelle, QAccessible::Event Art)
{
    if (!QAccessible::isActive() || !Zelle.isValid())
        return;
    if (Art == QAccessible::Focus && !Tabelle->hasFocus())
        return;
    QAccessibleEvent Ereignis(Tabelle, Art);
    Ereignis.setChild(Kindnummer(Zelle));
    QAccessible::updateAccessibility(&Ereignis);
}

// One cell of the program table as a screen reader meets it.
class TZellenZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TZellenZugang(QTableWidget* Tabelle, int Zeile, int Spalte)
        : Tabelle(Tabelle)
        , Zeile(Zeile)
        , Spalte(Spalte)
    {
    }

    bool IstKopf() const { return Zeile == 0; }
    int GridZeile() const { return Zeile; }
    int GridSpalte() const { return Spalte; }

    bool isValid() const override { return Tabelle; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return Tabelle ? Tabelle->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(Tabelle);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text Art) const override
    {
        if (Art != QAccessible::Name || !Tabelle)
            return {};
        const QTableWidgetItem* Eintrag = Tabelle->item(Zeile, Spalte);
        const QString Text = Eintrag ? Eintrag->text() : QString();
        if (IstKopf())
            return Bausteine::Q(Sprechweise::Sprechform(Text.toStdString()));
        // The line number alone would be a bare number among others.
        if (Spalte == TMaschine::SpalteNummer)
            return QStringLiteral("Zeile ") + Text.trimmed();
        return Bausteine::Q(Sprechweise::Zellensprache(Text.toStdString()));
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!Tabelle)
            return {};
        const QRect Lokal = Tabelle->visualRect(Index());
        return QRect(Tabelle->viewport()->mapToGlobal(Lokal.topLeft()), Lokal.size());
    }

    QAccessible::Role role() const override
    {
        return IstKopf() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State Zustand;
        if (!Tabelle)
            return Zustand;
        const QRect Sichtbar = Tabelle->viewport()->rect();
        Zustand.invisible = !Tabelle->isVisible();
        Zustand.offscreen = !Sichtbar.intersects(Tabelle->visualRect(Index()));
        Zustand.focusable = true;
        Zustand.selectable = true;
        Zustand.focused = Tabelle->hasFocus() && LeserZelle(Tabelle) == Index();
        Zustand.selected = isSelected();
        return Zustand;
    }

    void* interface_cast(QAccessible::InterfaceType Art) override
    {
        if (Art == QAccessible::TableCellInterface && !IstKopf())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        return Tabelle && Tabelle->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Spalte; }
    int rowIndex() const override { return Zeile - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex Index() const { return Tabelle->model()->index(Zeile, Spalte); }

    QPointer<QTableWidget> Tabelle;
    int Zeile;
    int Spalte;
};

// The program table. Its children are its cells in the order the toolkit numbers them in its
// own events (row by row, the hidden headers taking no place): the first four are the column
// header, the rest the 25 program lines.
class TTabellenZugang : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TTabellenZugang(QTableWidget* Tabelle)
        : QAccessibleWidget(Tabelle, QAccessible::Table)
    {
    }

    ~TTabellenZugang() override
    {
        for (const QAccessible::Id Id : Zellen)
            if (Id)
                QAccessible::deleteAccessibleInterface(Id);
    }

    void* interface_cast(QAccessible::InterfaceType Art) override
    {
        if (Art == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }

    int childCount() const override { return TMaschine::RowCount * TMaschine::SpaltenAnzahl; }

    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        return Zelle(i / TMaschine::SpaltenAnzahl, i % TMaschine::SpaltenAnzahl);
    }

    int indexOfChild(const QAccessibleInterface* Kind) const override
    {
        for (int i = 0; i < static_cast<int>(Zellen.size()); ++i)
            if (Zellen[static_cast<std::size_t>(i)]
                && QAccessible::accessibleInterface(Zellen[static_cast<std::size_t>(i)]) == Kind)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint Punkt = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex I = Grid()->indexAt(Punkt);
        return I.isValid() ? Zelle(I.row(), I.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex I = LeserZelle(Grid());
        if (!Grid()->hasFocus() || !I.isValid())
            return nullptr;
        return Zelle(I.row(), I.column());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Zeile, int Spalte) const override
    {
        if (Zeile < 0 || Zeile >= rowCount() || Spalte < 0 || Spalte >= columnCount())
            return nullptr;
        return Zelle(Zeile + 1, Spalte);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> Gewaehlt;
        for (const QModelIndex& I : Grid()->selectionModel()->selectedIndexes())
            if (I.row() > 0)
                Gewaehlt << Zelle(I.row(), I.column());
        return Gewaehlt;
    }
    QString columnDescription(int Spalte) const override
    {
        const QTableWidgetItem* Kopf = Grid()->item(0, Spalte);
        return Kopf ? Bausteine::Q(Sprechweise::Sprechform(Kopf->text().toStdString())) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return TMaschine::SpaltenAnzahl; }
    int rowCount() const override { return TMaschine::LetzteZeile; }
    QList<int> selectedColumns() const override
    {
        QList<int> Spalten;
        for (int s = 0; s < columnCount(); ++s)
            if (isColumnSelected(s))
                Spalten << s;
        return Spalten;
    }
    QList<int> selectedRows() const override
    {
        QList<int> Zeilen;
        for (int z = 0; z < rowCount(); ++z)
            if (isRowSelected(z))
                Zeilen << z;
        return Zeilen;
    }
    bool isColumnSelected(int Spalte) const override
    {
        for (int z = 1; z <= rowCount(); ++z)
            if (!Grid()->selectionModel()->isSelected(Grid()->model()->index(z, Spalte)))
                return false;
        return true;
    }
    bool isRowSelected(int Zeile) const override
    {
        return Grid()->selectionModel()->isRowSelected(Zeile + 1, {});
    }
    // Selecting changes nothing in the program; a reader need not do it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells read the table when asked; nothing is kept that a change could outdate.
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

    // Makes a cell's item new to a reader: a reader says nothing of a focus that goes to the
    // item it holds already.
    void Erneuern(int GridZeile, int Spalte)
    {
        const std::size_t i
            = static_cast<std::size_t>(GridZeile * TMaschine::SpaltenAnzahl + Spalte);
        if (i < Zellen.size() && Zellen[i]) {
            QAccessible::deleteAccessibleInterface(Zellen[i]);
            Zellen[i] = 0;
        }
    }

    QAccessibleInterface* Zelle(int GridZeile, int Spalte) const
    {
        const std::size_t i
            = static_cast<std::size_t>(GridZeile * TMaschine::SpaltenAnzahl + Spalte);
        if (Zellen.empty())
            Zellen.assign(static_cast<std::size_t>(childCount()), 0);
        if (!Zellen[i]) {
            auto* Neu = new TZellenZugang(Grid(), GridZeile, Spalte);
            Zellen[i] = QAccessible::registerAccessibleInterface(Neu);
        }
        return QAccessible::accessibleInterface(Zellen[i]);
    }

private:
    QTableWidget* Grid() const { return static_cast<QTableWidget*>(widget()); }

    mutable std::vector<QAccessible::Id> Zellen;
};

QList<QAccessibleInterface*> TZellenZugang::columnHeaderCells() const
{
    auto* T = static_cast<TTabellenZugang*>(
        static_cast<QAccessibleWidget*>(QAccessible::queryAccessibleInterface(Tabelle)));
    if (!T)
        return {};
    return { T->Zelle(0, Spalte) };
}

}

QAccessibleInterface* Tabellenzugang::Erzeugen(QTableWidget* Tabelle)
{
    return new TTabellenZugang(Tabelle);
}

void Tabellenzugang::Einsetzen(QTableWidget* Tabelle)
{
    QAccessibleInterface* Vorhanden = QAccessible::queryAccessibleInterface(Tabelle);
    if (Vorhanden && !dynamic_cast<TTabellenZugang*>(Vorhanden))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Vorhanden));
}

// A screen reader is told of the table getting the focus after this returns, and of its
// current cell only when that changes; so it would meet a table without a cell. It is told of
// the cell once the table's own focus has been reported.
void TProgrammTabelle::focusInEvent(QFocusEvent* Ereignis)
{
    QTableWidget::focusInEvent(Ereignis);
    // Reached by Tab, the table starts on line 01, which a reader presents as the current
    // line: the first step down then goes on to line 02. At start-up and when the window comes
    // back it stays where it is, as it is drawn.
    const bool Tab
        = Ereignis->reason() == Qt::TabFocusReason || Ereignis->reason() == Qt::BacktabFocusReason;
    if (Tab && currentIndex().isValid() && currentIndex().row() == 0)
        selectionModel()->setCurrentIndex(
            model()->index(1, currentIndex().column()), QItemSelectionModel::NoUpdate);
    QMetaObject::invokeMethod(
        this, [this] { ZelleMelden(this, LeserZelle(this), QAccessible::Focus); },
        Qt::QueuedConnection);
}

// The toolkit's table numbers its cells for a reader as if its hidden headers took a row and a
// column; the reader's table has only the cells. So these report the cells themselves and
// leave the rest to the view.
void TProgrammTabelle::currentChanged(const QModelIndex& Neu, const QModelIndex& Alt)
{
    ZelleMelden(this, LeserZelle(this, Neu), QAccessible::Focus);
    QAbstractItemView::currentChanged(Neu, Alt);
}

void TProgrammTabelle::selectionChanged(
    const QItemSelection& Gewaehlt, const QItemSelection& Abgewaehlt)
{
    ZelleMelden(this, Gewaehlt.indexes().value(0), QAccessible::SelectionAdd);
    ZelleMelden(this, Abgewaehlt.indexes().value(0), QAccessible::SelectionRemove);
    QAbstractItemView::selectionChanged(Gewaehlt, Abgewaehlt);
}

// From the header row the first step down goes to line 01, which a reader holds as the
// current cell already and so would not name again, saying only that it is selected now.
// Line 01's item is made new before the step, so that the reader names the line it reaches.
QModelIndex TProgrammTabelle::moveCursor(CursorAction Richtung, Qt::KeyboardModifiers Umschalter)
{
    const QModelIndex Ziel = QTableWidget::moveCursor(Richtung, Umschalter);
    const QModelIndex Jetzt = currentIndex();
    if (QAccessible::isActive() && hasFocus() && Jetzt.isValid() && Jetzt.row() == 0
        && Ziel.isValid() && Ziel == LeserZelle(this, Jetzt))
        if (auto* T = dynamic_cast<TTabellenZugang*>(QAccessible::queryAccessibleInterface(this)))
            T->Erneuern(Ziel.row(), Ziel.column());
    return Ziel;
}
