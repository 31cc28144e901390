#include "Pfeilwege.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

TPfeilwege::TPfeilwege(QObject* Eltern, std::function<void(QWidget*)> Gezeigt)
    : QObject(Eltern)
    , Gezeigt(std::move(Gezeigt))
{
}

void TPfeilwege::Gruppe(const std::vector<QPushButton*>& Knoepfe)
{
    const int Nummer = static_cast<int>(Gruppen.size());
    Gruppen.push_back(Knoepfe);
    // The places as the buttons were made: at a larger scale they are drawn elsewhere, but in
    // the same rows and columns.
    for (QPushButton* Knopf : Knoepfe) {
        Plaetze[Knopf] = { Nummer, Knopf->y(), Knopf->x() };
        Knopf->installEventFilter(this);
    }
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

bool TPfeilwege::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    if (Ereignis->type() != QEvent::KeyPress)
        return false;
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
    QPushButton* Neu = Nachbar(static_cast<QPushButton*>(Ziel), Taste->key());
    if (!Neu)
        return false;
    // At the only button of its row or column the key does nothing: it would otherwise go on
    // as Tab does, out of the group.
    if (Neu != Ziel) {
        Neu->setFocus(Qt::TabFocusReason);
        if (Gezeigt)
            Gezeigt(Neu);
    }
    return true;
}
