#include "Rueckgaengig.h"

#include "Bausteine.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

using Bausteine::Q;

namespace {

enum class TTaste { Keine, Zurueck, Vor };

TTaste Taste(const QKeyEvent* E)
{
    const auto Umschalter = E->modifiers() & ~Qt::KeypadModifier;
    if (E->key() == Qt::Key_Z && Umschalter == Qt::ControlModifier)
        return TTaste::Zurueck;
    if ((E->key() == Qt::Key_Y && Umschalter == Qt::ControlModifier)
        || (E->key() == Qt::Key_Z && Umschalter == (Qt::ControlModifier | Qt::ShiftModifier)))
        return TTaste::Vor;
    return TTaste::Keine;
}

}

TRueckgaengig::TRueckgaengig(TFormBrimlo& F)
    : QObject(&F)
    , Form(F)
{
    setObjectName(QStringLiteral("Rueckgaengig"));
    AktionRueckgaengig = new QAction(this);
    AktionRueckgaengig->setObjectName(QStringLiteral("AktionRueckgaengig"));
    AktionRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(AktionRueckgaengig, &QAction::triggered, this, [this] { Rueckgaengig(); });
    AktionWiederholen = new QAction(this);
    AktionWiederholen->setObjectName(QStringLiteral("AktionWiederholen"));
    AktionWiederholen->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    connect(AktionWiederholen, &QAction::triggered, this, [this] { Wiederholen(); });
    Aktualisieren();
    Form.AktionAnmelden(AktionRueckgaengig, TBereich::Bearbeiten);
    Form.AktionAnmelden(AktionWiederholen, TBereich::Bearbeiten);

    // The window tells the session before it reports the action: the history is complete here.
    connect(&Form, &TFormBrimlo::Geaendert, this, &TRueckgaengig::Aktualisieren);

    Feld = Form.EingabeFeld();
    Form.HakenSetzen(TEreignisart::Taste, this,
        [this](QWidget* Ziel, QEvent* Ereignis) { return FeldTaste(Ziel, Ereignis); });
}

bool TRueckgaengig::Rueckgaengig()
{
    if (!Verlauf().KannRueckgaengig())
        return false;
    // A reader hears first which step goes, then what the window shows after it.
    if (!Form.Beschaeftigt())
        Form.Ansagen(Q(Verlauf().RueckgaengigText()));
    // Through the window as a click, so that it redraws once and the recovery copy follows.
    bool Geladen = false;
    Form.Ausfuehren(TAktionsart::Rueckgaengig, Q(TVerlauf::NameRueckgaengig),
        [this, &Geladen] { Geladen = Form.Sitzung().Verlauf().Rueckgaengig(); });
    return Geladen;
}

bool TRueckgaengig::Wiederholen()
{
    if (!Verlauf().KannWiederholen())
        return false;
    if (!Form.Beschaeftigt())
        Form.Ansagen(Q(Verlauf().WiederholenText()));
    bool Geladen = false;
    Form.Ausfuehren(TAktionsart::Wiederholen, Q(TVerlauf::NameWiederholen),
        [this, &Geladen] { Geladen = Form.Sitzung().Verlauf().Wiederholen(); });
    return Geladen;
}

void TRueckgaengig::Aktualisieren()
{
    const TVerlauf& V = Verlauf();
    AktionRueckgaengig->setEnabled(V.Schritte() > 0);
    AktionRueckgaengig->setText(Q(V.RueckgaengigText()));
    AktionWiederholen->setEnabled(V.WiederholbareSchritte() > 0);
    AktionWiederholen->setText(Q(V.WiederholenText()));
}

bool TRueckgaengig::FeldTaste(QWidget* Ziel, QEvent* Ereignis)
{
    if (Ziel != Feld)
        return false;
    const TTaste T = Taste(static_cast<QKeyEvent*>(Ereignis));
    if (T == TTaste::Keine)
        return false;
    if (Ereignis->type() == QEvent::ShortcutOverride) {
        // Taken from the window's shortcuts, so that the key reaches the field.
        Ereignis->accept();
        return true;
    }
    // By hand rather than through the field's own key bindings, which on some desktops know
    // only one of the two redo keys.
    if (T == TTaste::Zurueck)
        Feld->undo();
    else
        Feld->redo();
    return true;
}
