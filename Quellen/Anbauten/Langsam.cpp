#include "Langsam.h"

#include "Einstellungen.h"
#include "Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

const QString TempoSchluessel = QStringLiteral("Langsam/Tempo");

bool IstTempo(int Wert)
{
    return std::find(TLangsam::Tempi.begin(), TLangsam::Tempi.end(), Wert) != TLangsam::Tempi.end();
}

}

TLangsam::TLangsam(TFormBrimlo& F)
    : QObject(&F)
    , Form(F)
{
    setObjectName(QStringLiteral("Langsam"));
    bool Zahl = false;
    const int Gemerkt = Einstellungen::Lesen(TempoSchluessel).toInt(&Zahl);
    if (Zahl && IstTempo(Gemerkt))
        SchritteJeSekunde = Gemerkt;

    AktionLangsam = new QAction(QStringLiteral("Langsam ausführen"), this);
    AktionLangsam->setObjectName(QStringLiteral("AktionLangsam"));
    AktionLangsam->setShortcut(QKeySequence(Qt::Key_F8));
    connect(AktionLangsam, &QAction::triggered, this, &TLangsam::Starten);

    // No child of the window: it is shown only inside the context menu.
    Tempomenue = new QMenu(QStringLiteral("Tempo"));
    Tempomenue->setObjectName(QStringLiteral("Tempomenue"));
    Tempogruppe = new QActionGroup(this);
    for (const int T : Tempi) {
        QAction* A
            = Tempomenue->addAction(T == 1 ? QStringLiteral("1 Schritt pro Sekunde")
                                           : QStringLiteral("%1 Schritte pro Sekunde").arg(T));
        A->setObjectName(QStringLiteral("AktionTempo%1").arg(T));
        A->setCheckable(true);
        A->setChecked(T == SchritteJeSekunde);
        Tempogruppe->addAction(A);
        connect(A, &QAction::triggered, this, [this, T] { SetzeTempo(T); });
    }

    Form.AktionAnmelden(AktionLangsam, TBereich::Ablauf);
    Form.AktionAnmelden(Tempomenue->menuAction(), TBereich::Ablauf);

    connect(&Takt, &QTimer::timeout, this, &TLangsam::Schritt);
}

TLangsam::~TLangsam() { delete Tempomenue; }

int TLangsam::Intervall() const
{
    return FestesIntervall >= 0 ? FestesIntervall : 1000 / SchritteJeSekunde;
}

void TLangsam::SetzeIntervall(int Millisekunden)
{
    FestesIntervall = Millisekunden;
    Takt.setInterval(Intervall());
}

void TLangsam::SetzeTempo(int Schritte)
{
    if (!IstTempo(Schritte))
        return;
    SchritteJeSekunde = Schritte;
    for (QAction* A : Tempogruppe->actions())
        A->setChecked(A->objectName() == QStringLiteral("AktionTempo%1").arg(Schritte));
    Takt.setInterval(Intervall());
    Einstellungen::Merken(TempoSchluessel, Schritte);
}

void TLangsam::Starten()
{
    if (Laeuft() || Form.Beschaeftigt())
        return;
    GeschluckteTaste = 0;
    Beobachten(true);
    Takt.start(Intervall());
    // The first step at once, as a click would make it.
    Schritt();
}

void TLangsam::Anhalten()
{
    Takt.stop();
    Aufraeumen();
}

void TLangsam::Aufraeumen()
{
    if (!Laeuft() && !GeschluckteTaste)
        Beobachten(false);
}

void TLangsam::Beobachten(bool An)
{
    Form.removeEventFilter(this);
    Form.HakenLoesen(TEreignisart::Taste, this);
    Form.HakenLoesen(TEreignisart::Mausklick, this);
    if (!An)
        return;
    Form.installEventFilter(this);
    const auto Haken = [this](QWidget* Ziel, QEvent* Ereignis) { return Eingriff(Ziel, Ereignis); };
    Form.HakenSetzen(TEreignisart::Taste, this, Haken);
    Form.HakenSetzen(TEreignisart::Mausklick, this, Haken);
}

void TLangsam::Schritt()
{
    if (!Laeuft())
        return;
    if (Form.Beschaeftigt()) {
        Anhalten();
        return;
    }
    const TMaschine& M = Form.Maschine();
    // The line the click runs: a click without a run in progress begins at line 1.
    const int Zeile = M.Einzelschrittschalter ? M.Zeilennummer : 1;
    const bool Ids = Zeile >= 1 && Zeile <= TMaschine::LetzteZeile
        && M.Zelle(TMaschine::SpalteBefehl, Zeile) == TMaschine::BefehlsText(TBefehl::Ids);
    Form.Ausfuehren(
        QStringLiteral("Einzelschritt"), [this] { Form.Maschine().BitBtnEinzelschrittClick(); });
    // After ids the pupil types into the Eingabe Display before the run goes on.
    if (!Form.Maschine().Einzelschrittschalter || Ids)
        Anhalten();
}

bool TLangsam::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    if ((Ereignis->type() == QEvent::WindowBlocked || Ereignis->type() == QEvent::Hide)
        && Ziel == &Form && Laeuft())
        Anhalten();
    return QObject::eventFilter(Ziel, Ereignis);
}

bool TLangsam::Eingriff(QWidget*, QEvent* Ereignis)
{
    switch (Ereignis->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
        const bool Vorab = Ereignis->type() == QEvent::ShortcutOverride;
        if (GeschluckteTaste) {
            if (Taste->key() == GeschluckteTaste) {
                // The key that stopped the run: no shortcut (F8 would start it again) and no
                // typing.
                if (Vorab) {
                    Ereignis->accept();
                    return true;
                }
                GeschluckteTaste = 0;
                Aufraeumen();
                return true;
            }
            GeschluckteTaste = 0;
            Aufraeumen();
        }
        // A key held down since before the start does not stop the run.
        if (!Laeuft() || Taste->isAutoRepeat())
            break;
        if (Vorab) {
            GeschluckteTaste = Taste->key();
            Anhalten();
            Ereignis->accept();
            return true;
        }
        Anhalten();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The click itself goes on to where it was aimed.
        if (Laeuft())
            Anhalten();
        break;
    default:
        break;
    }
    return false;
}
