#include "Pfeilwege.h"

#include "Maschine.h"
#include "Unit1.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

TPfeilwege::TPfeilwege(TFormBrimlo& Form)
    : QObject(&Form)
    , Form(Form)
{
    setObjectName(QStringLiteral("Pfeilwege"));
    for (const std::vector<QPushButton*>& Knoepfe : Form.Knopfgruppen())
        Gruppe(Knoepfe);
    Form.HakenSetzen(TEreignisart::Taste, this,
        [this](QWidget* Ziel, QEvent* Ereignis) { return Taste(Ziel, Ereignis); });
}

void TPfeilwege::Gruppe(const std::vector<QPushButton*>& Knoepfe)
{
    const int Nummer = static_cast<int>(Gruppen.size());
    Gruppen.push_back(Knoepfe);
    // The places as the buttons were made: at a larger scale they are drawn elsewhere, but in
    // the same rows and columns.
    for (QPushButton* Knopf : Knoepfe)
        Plaetze[Knopf] = { Nummer, Knopf->y(), Knopf->x() };
}

QPushButton* TPfeilwege::Nachbar(const QPushButton* Knopf, int Taste) const
{
    const auto Hier = Plaetze.find(Knopf);
    if (Hier == Plaetze.end())
        return nullptr;
    const TPlatz P = Hier->second;
    const bool Waagrecht = Taste == Qt::Key_Left || Taste == Qt::Key_Right;
    const bool Vor = Taste == Qt::Key_Right || Taste == Qt::Key_Down;
    // The row or the column, in the order it is drawn.
    std::vector<std::pair<int, QPushButton*>> Linie;
    for (QPushButton* Anderer : Gruppen[static_cast<std::size_t>(P.Gruppe)]) {
        const TPlatz& A = Plaetze.at(Anderer);
        if (Waagrecht ? A.Oben == P.Oben : A.Links == P.Links)
            Linie.emplace_back(Waagrecht ? A.Links : A.Oben, Anderer);
    }
    std::sort(
        Linie.begin(), Linie.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto Stelle = std::find_if(
        Linie.begin(), Linie.end(), [Knopf](const auto& E) { return E.second == Knopf; });
    const std::size_t i = static_cast<std::size_t>(Stelle - Linie.begin());
    const std::size_t n = Linie.size();
    // A button that could not take the focus now is passed over.
    for (std::size_t Schritt = 1; Schritt < n; ++Schritt) {
        QPushButton* Ziel = Linie[(Vor ? i + Schritt : i + n - Schritt) % n].second;
        if (Ziel->isEnabled() && Ziel->isVisible())
            return Ziel;
    }
    return const_cast<QPushButton*>(Knopf);
}

bool TPfeilwege::Taste(QWidget* Ziel, QEvent* Ereignis)
{
    if (Ereignis->type() != QEvent::KeyPress)
        return false;
    if (Ziel == Form.Programmtabelle())
        return Zeilenwahl(Ereignis);
    const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
    if ((Taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (Taste->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    const auto* Knopf = qobject_cast<QPushButton*>(Ziel);
    QPushButton* Neu = Knopf ? Nachbar(Knopf, Taste->key()) : nullptr;
    if (!Neu)
        return false;
    // At the only button of its row or column the key does nothing: it would otherwise go on
    // as Tab does, out of the group.
    if (Neu != Knopf) {
        Neu->setFocus(Qt::TabFocusReason);
        Form.InSicht(Neu);
    }
    return true;
}

bool TPfeilwege::Zeilenwahl(QEvent* Ereignis)
{
    const auto* Taste = static_cast<QKeyEvent*>(Ereignis);
    const auto Umschalter = Taste->modifiers() & ~Qt::KeypadModifier;
    const bool Return = Taste->key() == Qt::Key_Return || Taste->key() == Qt::Key_Enter;
    if (!Return || Umschalter != Qt::NoModifier)
        return false;
    // The header row is no line; a held key chooses once.
    const int Zeile = Form.Programmtabelle()->currentRow();
    if (!Taste->isAutoRepeat() && Zeile >= 1 && Zeile <= TMaschine::LetzteZeile)
        Form.Knopfgruppen().front()[static_cast<std::size_t>(Zeile - 1)]->click();
    return true;
}
