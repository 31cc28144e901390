#include "Hilfe.h"

#include "Bausteine.h"
#include "Hilfeinhalt.h"
#include "Unit1.h"
#include "Zugang.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Bausteine::Q;

// The action as the help's content takes it, with the keys spelt as this desktop spells them.
Hilfeinhalt::TAktion AlsAktion(const QAction* Aktion)
{
    Hilfeinhalt::TAktion A;
    A.Text = Aktion->text().toStdString();
    A.Trenner = Aktion->isSeparator();
    A.Sichtbar = Aktion->isVisible();
    for (const QKeySequence& Taste : Aktion->shortcuts())
        A.Tasten.push_back(Taste.toString(QKeySequence::NativeText).toStdString());
    if (const QMenu* Untermenue = Aktion->menu()) {
        A.IstMenue = true;
        for (const QAction* Eintrag : Untermenue->actions())
            A.Untermenue.push_back(AlsAktion(Eintrag));
    }
    return A;
}

std::vector<Hilfeinhalt::TAktion> AlsAktionen(const QList<QAction*>& Aktionen)
{
    std::vector<Hilfeinhalt::TAktion> Liste;
    for (const QAction* Aktion : Aktionen)
        Liste.push_back(AlsAktion(Aktion));
    return Liste;
}

// The text widgets keep their own menus, the program table the window's, and Qt's scroll bars
// theirs.
bool EigenesMenue(const QWidget* W)
{
    for (const QWidget* Teil = W; Teil; Teil = Teil->parentWidget())
        if (qobject_cast<const QLineEdit*>(Teil) || qobject_cast<const QAbstractScrollArea*>(Teil)
            || qobject_cast<const QScrollBar*>(Teil))
            return true;
    return false;
}

}

THilfe::THilfe(TFormBrimlo& Form)
    : QObject(&Form)
    , Form(Form)
{
    AktionHilfe = new QAction(Q(Hilfeinhalt::Menuepunkt), this);
    AktionHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    connect(AktionHilfe, &QAction::triggered, this, &THilfe::Zeigen);
    Form.AktionAnmelden(AktionHilfe, TBereich::Hilfe);
    // A right click that no widget takes (panels, headings, the status bar, the buttons)
    // arrives at the window itself; the Eingabe Display and the instructions keep their own
    // text menus, the program table has the window's already.
    // An out lamp is disabled and passes no event on, so the window hands each widget's over.
    Form.HakenSetzen(TEreignisart::Kontextmenue, this,
        [this](QWidget* W, QEvent* Ereignis) { return FreieStelle(W, Ereignis); });
    // Many keyboards lack the menu key; Umschalt+F10 opens the menu of the focused widget, its
    // own text menu in the Eingabe Display and the instructions.
    auto* Menuetaste = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &Form);
    connect(Menuetaste, &QShortcut::activated, this, [this] {
        QWidget* Ort = QApplication::focusWidget();
        if (!Ort || Ort->window() != &this->Form)
            Ort = &this->Form;
        const QPoint Mitte = Ort->rect().center();
        QContextMenuEvent Ereignis(QContextMenuEvent::Keyboard, Mitte, Ort->mapToGlobal(Mitte));
        QApplication::sendEvent(Ort, &Ereignis);
    });
}

QList<THilfe::TEintrag> THilfe::Eintraege(const TFormBrimlo& Form)
{
    QList<TEintrag> Liste;
    for (const Hilfeinhalt::TZeile& Zeile :
        Hilfeinhalt::Zeilen(AlsAktionen(Form.AngemeldeteAktionen()), AlsAktionen(Form.actions())))
        Liste.append({ Q(Zeile.Aktion), Q(Zeile.Tasten) });
    return Liste;
}

bool THilfe::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    // The window grew or shrank while this one is open: its list is measured anew.
    if (Ereignis->type() == QEvent::FontChange && Ziel == HilfeFenster && Liste) {
        Fuellen();
        if (HilfeFenster->isVisible())
            HilfeFenster->adjustSize();
        return false;
    }
    return QObject::eventFilter(Ziel, Ereignis);
}

bool THilfe::FreieStelle(QWidget* W, QEvent* Ereignis)
{
    if (EigenesMenue(W))
        return false;
    const QPoint Stelle = W->mapTo(&Form, static_cast<QContextMenuEvent*>(Ereignis)->pos());
    // A menu that belonged to an out lamp would be disabled with it.
    QWidget* Ort = W;
    while (Ort != &Form && !Ort->isEnabled())
        Ort = Ort->parentWidget();
    Form.KontextmenueZeigen(Ort, Ort->mapFrom(&Form, Stelle));
    return true;
}

void THilfe::Zeigen()
{
    if (!HilfeFenster) {
        // A dialog for Escape and the desktop's placement over the window, but not modal.
        auto* Fenster = new QDialog(&Form);
        Fenster->setModal(false);
        connect(Fenster, &QDialog::finished, Fenster, &QObject::deleteLater);
        // Closed, it gives the focus back to where it was in the window, heard by a reader.
        QPointer<QWidget> Vorher = QApplication::focusWidget();
        if (Vorher && Vorher->window() != &Form)
            Vorher = nullptr;
        connect(Fenster, &QDialog::finished, this, [Vorher] { Zugang::FokusZurueck(Vorher); });
        Fenster->setObjectName(QStringLiteral("HilfeFenster"));
        Fenster->setWindowTitle(Q(Hilfeinhalt::Titel));
        Fenster->setAttribute(Qt::WA_DeleteOnClose);
        auto* Spalte = new QVBoxLayout(Fenster);
        auto* Vorweg = new QLabel(Q(Hilfeinhalt::Vorweg), Fenster);
        Vorweg->setWordWrap(true);
        Spalte->addWidget(Vorweg);
        Liste = new QTableWidget(0, 2, Fenster);
        Liste->setObjectName(QStringLiteral("HilfeListe"));
        Liste->setHorizontalHeaderLabels(
            { Q(Hilfeinhalt::SpalteBefehl), Q(Hilfeinhalt::SpalteTasten) });
        Liste->verticalHeader()->hide();
        Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        Liste->setTabKeyNavigation(false);
        Liste->horizontalHeader()->setStretchLastSection(true);
        Spalte->addWidget(Liste);
        auto* Schliessen = new QPushButton(Q(Hilfeinhalt::Schliessen), Fenster);
        Schliessen->setObjectName(QStringLiteral("HilfeSchliessen"));
        connect(Schliessen, &QPushButton::clicked, Fenster, &QDialog::reject);
        Spalte->addWidget(Schliessen, 0, Qt::AlignRight);
        HilfeFenster = Fenster;
        // The window's keys work here too, so that the size can be changed with it open.
        Fenster->addActions(Form.actions());
        // Measured in the font it is shown with, also when the window has grown since.
        Fenster->installEventFilter(this);
        Fenster->ensurePolished();
    }
    Fuellen();
    HilfeFenster->show();
    HilfeFenster->raise();
    HilfeFenster->activateWindow();
}

void THilfe::Fuellen()
{
    const QList<TEintrag> Alle = Eintraege(Form);
    Liste->setRowCount(static_cast<int>(Alle.size()));
    for (int i = 0; i < Alle.size(); ++i) {
        Liste->setItem(i, 0, new QTableWidgetItem(Alle[i].Aktion));
        Liste->setItem(i, 1, new QTableWidgetItem(Alle[i].Tasten));
    }
    // The header has a font of its own from the desktop; it grows with the list.
    Liste->horizontalHeader()->setFont(Liste->font());
    Liste->resizeColumnsToContents();
    Liste->resizeRowsToContents();
    Liste->horizontalHeader()->setStretchLastSection(true);
    const int Breite = Liste->horizontalHeader()->length() + 2 * Liste->frameWidth() + 40;
    const int Hoehe = Liste->verticalHeader()->length() + Liste->horizontalHeader()->height()
        + 2 * Liste->frameWidth();
    Liste->setMinimumSize(std::min(Breite, 700), std::min(Hoehe, 500));
}
