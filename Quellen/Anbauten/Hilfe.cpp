#include "Hilfe.h"

#include "Bausteine.h"
#include "Einstellungen.h"
#include "Hilfeinhalt.h"
#include "Sicherung.h"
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
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTextEdit>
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
    A.Moeglich = Aktion->isEnabled();
    A.Name = (Aktion->menu() ? Aktion->menu()->objectName() : Aktion->objectName()).toStdString();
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

// The guide as the window shows it: headings and paragraphs, the places spelt out.
QString AnleitungHtml()
{
    const Hilfeinhalt::TOrte Orte {
        "im Ordner " + Sicherung::Ordner().toStdString(),
        "in der Datei " + Einstellungen::Pfad().toStdString(),
    };
    QString Html;
    for (const Hilfeinhalt::TAbschnitt& A : Hilfeinhalt::Anleitung(Orte)) {
        Html += QStringLiteral("<h3>%1</h3>").arg(Q(A.Ueberschrift).toHtmlEscaped());
        for (const std::string& Absatz : A.Absaetze)
            Html += QStringLiteral("<p>%1</p>").arg(Q(Absatz).toHtmlEscaped());
    }
    return Html;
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
    Hilfeinhalt::TLage Lage;
    Lage.NamenAlsEineZeile = true;
    Lage.MitEigentasten = true;
    const QAction* Pruefen = Form.AngemeldeteAktion(QStringLiteral("AktionAufgabePruefen"));
    Lage.AufgabeOffen = Pruefen && Pruefen->isVisible();
    QList<TEintrag> Liste;
    for (const Hilfeinhalt::TZeile& Zeile : Hilfeinhalt::Zeilen(
             AlsAktionen(Form.AngemeldeteAktionen()), AlsAktionen(Form.actions()), Lage))
        Liste.append({ Q(Zeile.Aktion), Q(Zeile.Tasten), Q(Zeile.Hinweis) });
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
        // The guide comes first and takes the focus, so that a screen reader starts with it.
        Anleitung = new QTextEdit(Fenster);
        Anleitung->setObjectName(QStringLiteral("HilfeAnleitung"));
        Anleitung->setAccessibleName(Q(Hilfeinhalt::AnleitungName));
        // Read-only with a caret, as the instructions are, so that a screen reader reads it
        // line by line.
        Anleitung->setReadOnly(true);
        Anleitung->setTextInteractionFlags(
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        Anleitung->setUndoRedoEnabled(false);
        Anleitung->setTabChangesFocus(true);
        Anleitung->setHtml(AnleitungHtml());
        Spalte->addWidget(Anleitung, 3);
        Vorweg = new QLabel(Q(Hilfeinhalt::Vorweg), Fenster);
        Vorweg->setWordWrap(true);
        Spalte->addWidget(Vorweg);
        Liste = new QTableWidget(0, 2, Fenster);
        Liste->setObjectName(QStringLiteral("HilfeListe"));
        Liste->setAccessibleName(Q(Hilfeinhalt::ListeName));
        Liste->setHorizontalHeaderLabels(
            { Q(Hilfeinhalt::SpalteBefehl), Q(Hilfeinhalt::SpalteTasten) });
        Liste->verticalHeader()->hide();
        Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        Liste->setTabKeyNavigation(false);
        Liste->horizontalHeader()->setStretchLastSection(true);
        Spalte->addWidget(Liste, 2);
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
        // An exercise opened or closed, a step to undo: the notes follow while it is open.
        QList<QAction*> Aktionen = Form.AngemeldeteAktionen();
        Aktionen += Form.actions();
        for (QAction* A : std::as_const(Aktionen))
            connect(A, &QAction::changed, Fenster, [this] { Nachfuehren(); });
        Anleitung->setFocus();
    }
    Fuellen();
    HilfeFenster->show();
    HilfeFenster->raise();
    HilfeFenster->activateWindow();
}

void THilfe::Nachfuehren()
{
    if (NachfuehrenAngesagt)
        return;
    NachfuehrenAngesagt = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            NachfuehrenAngesagt = false;
            if (HilfeFenster && Liste && Eintraege(Form) != Gezeigt)
                Fuellen();
        },
        Qt::QueuedConnection);
}

void THilfe::Fuellen()
{
    const QList<TEintrag> Alle = Eintraege(Form);
    Gezeigt = Alle;
    const int Aktuell = Liste->currentRow();
    Liste->setRowCount(static_cast<int>(Alle.size()));
    for (int i = 0; i < Alle.size(); ++i) {
        const TEintrag& E = Alle[i];
        // The note on a line of its own keeps the column narrow enough for a projector.
        Liste->setItem(i, 0,
            new QTableWidgetItem(
                E.Hinweis.isEmpty() ? E.Aktion : E.Aktion + QLatin1Char('\n') + E.Hinweis));
        Liste->setItem(i, 1, new QTableWidgetItem(E.Tasten));
    }
    // A row is current from the start, so that the list reads its first entry on Tab.
    if (Liste->rowCount())
        Liste->setCurrentCell(std::clamp(Aktuell, 0, Liste->rowCount() - 1), 0);
    // The header has a font of its own from the desktop; it grows with the list.
    Liste->horizontalHeader()->setFont(Liste->font());
    Liste->resizeColumnsToContents();
    Liste->resizeRowsToContents();
    Liste->horizontalHeader()->setStretchLastSection(true);
    const int Breite = Liste->horizontalHeader()->length() + 2 * Liste->frameWidth() + 40;
    const int Hoehe = Liste->verticalHeader()->length() + Liste->horizontalHeader()->height()
        + 2 * Liste->frameWidth();
    // Guide and list share the height; on a small screen both scroll rather than the window
    // growing past its edge.
    const QScreen* Bildschirm = HilfeFenster->screen() ? HilfeFenster->screen() : Form.screen();
    const QSize Platz = Bildschirm ? Bildschirm->availableGeometry().size() : QSize(1024, 768);
    Liste->setMinimumSize(
        std::min(Breite, Platz.width() - 80), std::min({ Hoehe, 260, Platz.height() / 3 }));
    const int Zeilen = Anleitung->fontMetrics().lineSpacing();
    Anleitung->setMinimumSize(Liste->minimumWidth(), std::min(Zeilen * 14, Platz.height() / 3));
    // A wrapped label asks for too little height in a window that is not yet laid out.
    Vorweg->setMinimumHeight(Vorweg->heightForWidth(Liste->minimumWidth()));
}
