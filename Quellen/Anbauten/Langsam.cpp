#include "Langsam.h"

#include "Bausteine.h"
#include "Einstellungen.h"
#include "Sprechweise.h"
#include "Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <utility>

using Bausteine::Q;

namespace {

const QString TempoSchluessel = QStringLiteral("Langsam/Tempo");

// Waits for the window to be the active one again and then has Sagen said, once, after the
// toolkit's and the reader's own handling of the activation (the focus it names anew).
class TBeimZurueckkommen : public QObject {
public:
    TBeimZurueckkommen(QWidget* Fenster, std::function<void()> Sagen)
        : QObject(Fenster)
        , Sagen(std::move(Sagen))
    {
        setObjectName(QStringLiteral("LangsamAngehaltenNachholen"));
        Fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override
    {
        // Shown again or free of its dialog before the toolkit took the activation away, the
        // window gets no new one.
        const bool Zurueck = Ereignis->type() == QEvent::WindowActivate
            || ((Ereignis->type() == QEvent::Show || Ereignis->type() == QEvent::WindowUnblocked)
                && static_cast<QWidget*>(Ziel)->isActiveWindow());
        if (Zurueck && Sagen) {
            QTimer::singleShot(0, parent(), std::exchange(Sagen, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> Sagen;
};

}

TLangsam::TLangsam(TFormBrimlo& F)
    : QObject(&F)
    , Form(F)
{
    setObjectName(QStringLiteral("Langsam"));
    bool Zahl = false;
    const int Gemerkt = Einstellungen::Lesen(TempoSchluessel).toInt(&Zahl);
    if (Zahl)
        Lauf().SetzeTempo(Gemerkt);

    AktionLangsam = new QAction(QStringLiteral("Langsam ausführen"), this);
    AktionLangsam->setObjectName(QStringLiteral("AktionLangsam"));
    AktionLangsam->setShortcut(QKeySequence(Qt::Key_F8));
    connect(AktionLangsam, &QAction::triggered, this, &TLangsam::Starten);

    // No child of the window: it is shown only inside the context menu.
    Tempomenue = new QMenu(QStringLiteral("Tempo"));
    Tempomenue->setObjectName(QStringLiteral("Tempomenue"));
    Tempogruppe = new QActionGroup(this);
    for (const int T : Tempi) {
        QAction* A = Tempomenue->addAction(Q(TLangsamlauf::Tempotext(T)));
        A->setObjectName(QStringLiteral("AktionTempo%1").arg(T));
        A->setCheckable(true);
        A->setChecked(T == Tempo());
        Tempogruppe->addAction(A);
        connect(A, &QAction::triggered, this, [this, T] { SetzeTempo(T); });
    }

    Form.AktionAnmelden(AktionLangsam, TBereich::Ablauf);
    Form.AktionAnmelden(Tempomenue->menuAction(), TBereich::Ablauf);

    connect(&Takt, &QTimer::timeout, this, &TLangsam::Schritt);
}

TLangsam::~TLangsam() { delete Tempomenue; }

TLangsamlauf& TLangsam::Lauf() const { return Form.Sitzung().Langsamlauf(); }

int TLangsam::Intervall() const
{
    return FestesIntervall >= 0 ? FestesIntervall : Lauf().Intervall();
}

void TLangsam::SetzeIntervall(int Millisekunden)
{
    FestesIntervall = Millisekunden;
    Takt.setInterval(Intervall());
}

void TLangsam::SetzeTempo(int Schritte)
{
    if (!Lauf().SetzeTempo(Schritte))
        return;
    for (QAction* A : Tempogruppe->actions())
        A->setChecked(A->objectName() == QStringLiteral("AktionTempo%1").arg(Schritte));
    Takt.setInterval(Intervall());
    Einstellungen::Merken(TempoSchluessel, Schritte);
}

void TLangsam::Starten()
{
    if (!Lauf().Starten())
        return;
    Beobachten(true);
    Takt.start(Intervall());
    // The first step at once, as a click would make it.
    Schritt();
}

void TLangsam::Anhalten()
{
    const bool War = Laeuft();
    Lauf().Anhalten();
    Abgleichen();
    AngehaltenSagen(War);
}

void TLangsam::AngehaltenSagen(bool War)
{
    // The pupil stopped it: the window shows no sign of it, so a reader says it.
    if (War && !Laeuft())
        Form.Ansagen(Q(Sprechweise::LangsamAngehalten));
}

void TLangsam::AngehaltenNachholen()
{
    if (Form.findChild<QObject*>(
            QStringLiteral("LangsamAngehaltenNachholen"), Qt::FindDirectChildrenOnly))
        return;
    new TBeimZurueckkommen(&Form, [this] { Form.Ansagen(Q(Sprechweise::LangsamAngehalten)); });
}

void TLangsam::Abgleichen()
{
    if (!Lauf().Laeuft())
        Takt.stop();
    if (!Lauf().HoertZu())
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
    Lauf().Takt(Form.Ausfuehrer());
    Abgleichen();
    // Stopped at ids: the pupil types where the run takes the characters from, over what the
    // field held, as after Tab.
    if (!Laeuft() && Lauf().AnIds()) {
        Form.EingabeFeld()->setFocus(Qt::TabFocusReason);
        Form.Ansagen(Q(Sprechweise::BeiIds));
    }
}

bool TLangsam::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    if ((Ereignis->type() == QEvent::WindowBlocked || Ereignis->type() == QEvent::Hide)
        && Ziel == &Form && Laeuft()) {
        Lauf().Verdeckt();
        Abgleichen();
        AngehaltenNachholen();
    }
    return QObject::eventFilter(Ziel, Ereignis);
}

bool TLangsam::Eingriff(QWidget*, QEvent* Ereignis)
{
    switch (Ereignis->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
        const bool Vorab = Ereignis->type() == QEvent::ShortcutOverride;
        const bool War = Laeuft();
        const bool Genommen = Lauf().Taste(Taste->key(), Vorab, Taste->isAutoRepeat());
        Abgleichen();
        AngehaltenSagen(War);
        if (!Genommen)
            break;
        if (Vorab)
            Ereignis->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The click itself goes on to where it was aimed.
        if (Laeuft()) {
            Lauf().Mausklick();
            Abgleichen();
            AngehaltenSagen(true);
        }
        break;
    default:
        break;
    }
    return false;
}
