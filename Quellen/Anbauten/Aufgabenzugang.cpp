#include "Aufgabenzugang.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>

namespace {

// The toolkit tells a reader of the list's focus after the list has made its current line,
// whose own focus the reader then never presents: on entering, the line is told once more.
class TEintritt : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::FocusIn && QAccessible::isActive())
            QMetaObject::invokeMethod(
                this,
                [Ansicht = QPointer<QAbstractItemView>(static_cast<QAbstractItemView*>(Ziel))] {
                    Melden(Ansicht);
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    static void Melden(QAbstractItemView* Ansicht)
    {
        if (!Ansicht || !Ansicht->hasFocus() || !Ansicht->currentIndex().isValid())
            return;
        QAccessibleInterface* Liste = QAccessible::queryAccessibleInterface(Ansicht);
        QAccessibleTableInterface* Tabelle = Liste ? Liste->tableInterface() : nullptr;
        if (!Tabelle)
            return;
        const QModelIndex I = Ansicht->currentIndex();
        QAccessibleInterface* Zelle = Tabelle->cellAt(I.row(), I.column());
        const int Kind = Zelle ? Liste->indexOfChild(Zelle) : -1;
        if (Kind < 0)
            return;
        QAccessibleEvent Fokus(Ansicht, QAccessible::Focus);
        Fokus.setChild(Kind);
        QAccessible::updateAccessibility(&Fokus);
    }
};

}

void Aufgabenzugang::Listen(std::initializer_list<QAbstractItemView*> Ansichten)
{
    for (QAbstractItemView* Ansicht : Ansichten)
        Ansicht->installEventFilter(new TEintritt(Ansicht));
}
