#include "Rueckgaengig.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

#include <string_view>

namespace {

const QString Eingabe = QStringLiteral("Eingabe");
const QString DateiMeldung = QStringLiteral("Datei");
// How every report of the file actions begins.
constexpr std::string_view DateiVorsatz = "Datei:";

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

// What a std::string takes on the heap: nothing when it fits into the string itself.
std::size_t Heap(const std::string& S)
{
    return S.capacity() > std::string().capacity() ? S.capacity() + 1 : 0;
}

}

TRueckgaengig::TRueckgaengig(TFormBrimlo& F)
    : QObject(&F)
    , Form(F)
{
    setObjectName(QStringLiteral("Rueckgaengig"));
    AktionRueckgaengig = new QAction(QStringLiteral("Rückgängig"), this);
    AktionRueckgaengig->setObjectName(QStringLiteral("AktionRueckgaengig"));
    AktionRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(AktionRueckgaengig, &QAction::triggered, this, [this] { Rueckgaengig(); });
    AktionWiederholen = new QAction(QStringLiteral("Wiederholen"), this);
    AktionWiederholen->setObjectName(QStringLiteral("AktionWiederholen"));
    AktionWiederholen->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) });
    connect(AktionWiederholen, &QAction::triggered, this, [this] { Wiederholen(); });
    Aktualisieren();
    Form.AktionAnmelden(AktionRueckgaengig, TBereich::Bearbeiten);
    Form.AktionAnmelden(AktionWiederholen, TBereich::Bearbeiten);

    connect(&Form, &TFormBrimlo::AktionBeginnt, this, &TRueckgaengig::Beginnt);
    connect(&Form, &TFormBrimlo::Geaendert, this, &TRueckgaengig::Fertig);

    Feld = Form.EingabeFeld();
    if (Feld)
        Feld->installEventFilter(this);
}

void TRueckgaengig::Beginnt(const QString& Name)
{
    if (Laedt)
        return;
    if (Name != Eingabe)
        TippenOffen = false;
    if (Tiefe++ == 0)
        Anfang = std::make_shared<const std::string>(Form.Maschine().Stand());
}

void TRueckgaengig::Fertig(TAenderungen Was, const QString& Name)
{
    if (Laedt || Tiefe == 0)
        return;
    if (--Tiefe > 0)
        return;
    TStand Vorher = std::move(Anfang);
    if (!Was || !Vorher)
        return;
    // A file saved, one that could not be opened, an exercise without a template opened, or a
    // program opened that is already there: the status bar reports it, but the pupil changed
    // nothing that Strg+Z should take back first.
    if (Was == TAenderung::Status
        && (Name == DateiMeldung || Form.Maschine().Meldung().starts_with(DateiVorsatz)))
        return;
    auto Nachher = std::make_shared<const std::string>(Form.Maschine().Stand());
    if (Name == Eingabe && TippenOffen && !Zurueck.empty()) {
        // More of the same typing: the step now ends here.
        TSchritt& Letzter = Zurueck.back();
        if (*Letzter.Vorher == *Nachher) {
            // Typed and deleted back to where it began: nothing left to take back.
            Zurueck.pop_back();
            TippenOffen = false;
        } else {
            Letzter.Nachher = std::move(Nachher);
        }
        Aktualisieren();
        return;
    }
    // Mostly the stand after the step before: kept once.
    if (!Zurueck.empty() && *Zurueck.back().Nachher == *Vorher)
        Vorher = Zurueck.back().Nachher;
    Zurueck.push_back({ Name, std::move(Vorher), std::move(Nachher) });
    while (Zurueck.size() > Grenze)
        Zurueck.pop_front();
    Vor.clear();
    TippenOffen = Name == Eingabe;
    Aktualisieren();
}

void TRueckgaengig::Laden(const std::string& Stand, const QString& Name)
{
    // Through the window as a click, so that it redraws once and the recovery copy follows.
    Laedt = true;
    struct TZurueck {
        bool& Wert;
        ~TZurueck() { Wert = false; }
    } Zuruecksetzen { Laedt };
    Form.Ausfuehren(Name, [this, &Stand] { Form.Maschine().StandLaden(Stand); });
}

bool TRueckgaengig::Rueckgaengig()
{
    if (Zurueck.empty() || Form.Beschaeftigt() || Tiefe > 0)
        return false;
    TSchritt Schritt = std::move(Zurueck.back());
    Zurueck.pop_back();
    TippenOffen = false;
    Laden(*Schritt.Vorher, QStringLiteral("Rückgängig"));
    Vor.push_back(std::move(Schritt));
    Aktualisieren();
    return true;
}

bool TRueckgaengig::Wiederholen()
{
    if (Vor.empty() || Form.Beschaeftigt() || Tiefe > 0)
        return false;
    TSchritt Schritt = std::move(Vor.back());
    Vor.pop_back();
    TippenOffen = false;
    Laden(*Schritt.Nachher, QStringLiteral("Wiederholen"));
    Zurueck.push_back(std::move(Schritt));
    Aktualisieren();
    return true;
}

void TRueckgaengig::Aktualisieren()
{
    AktionRueckgaengig->setEnabled(!Zurueck.empty());
    AktionRueckgaengig->setText(Zurueck.empty()
            ? QStringLiteral("Rückgängig")
            : QStringLiteral("Rückgängig: ") + Zurueck.back().Name);
    AktionWiederholen->setEnabled(!Vor.empty());
    AktionWiederholen->setText(Vor.empty() ? QStringLiteral("Wiederholen")
                                           : QStringLiteral("Wiederholen: ") + Vor.back().Name);
}

std::size_t TRueckgaengig::Speicherbedarf() const
{
    // A stand shared by two neighbouring steps counts once; make_shared puts the string and
    // its count into one block.
    std::size_t Bytes = 0;
    const std::string* Gezaehlt = nullptr;
    auto Stand = [&](const TStand& S) {
        if (!S || S.get() == Gezaehlt)
            return;
        Gezaehlt = S.get();
        Bytes += sizeof(std::string) + 16 + Heap(*S);
    };
    auto Schritte = [&](const auto& Liste) {
        for (const TSchritt& S : Liste) {
            Bytes += sizeof(TSchritt);
            Stand(S.Vorher);
            Stand(S.Nachher);
        }
    };
    Schritte(Zurueck);
    Gezaehlt = nullptr;
    Schritte(Vor);
    return Bytes;
}

bool TRueckgaengig::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    if (Ziel != Feld
        || (Ereignis->type() != QEvent::ShortcutOverride && Ereignis->type() != QEvent::KeyPress))
        return QObject::eventFilter(Ziel, Ereignis);
    const TTaste T = Taste(static_cast<QKeyEvent*>(Ereignis));
    if (T == TTaste::Keine)
        return QObject::eventFilter(Ziel, Ereignis);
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
