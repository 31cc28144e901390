/*
 * Routes chosen input events of a window's widgets to registered hooks. Setzen stores a hook with
 * its owner and refits the filters; eventFilter then maps an event's type to a kind and runs the
 * matching hooks until one returns true. Loesen drops hooks but leaves the filters installed.
 */
#include "Wache.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

std::optional<TEreignisart> Art(QEvent::Type Typ)
{
    switch (Typ) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return TEreignisart::Taste;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return TEreignisart::Mausklick;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return TEreignisart::Ziehen;
    case QEvent::ContextMenu:
        return TEreignisart::Kontextmenue;
    default:
        return std::nullopt;
    }
}

}

TWache::TWache(QWidget* Fenster)
    : QObject(Fenster)
    , Fenster(Fenster)
{
}

void TWache::Setzen(TEreignisart Art, QObject* Besitzer, TEreignishaken Neu)
{
    Haken.push_back({ Art, Besitzer, std::move(Neu) });
    if (Art == TEreignisart::Ziehen)
        Fenster->setAcceptDrops(true);
    // Widgets created later get the filter only at the next Setzen.
    Anbringen();
}

void TWache::Loesen(TEreignisart Art, const QObject* Besitzer)
{
    Haken.erase(std::remove_if(Haken.begin(), Haken.end(),
                    [Art, Besitzer](const THaken& H) {
                        // Also sweeps out hooks of any kind whose owner has been destroyed, which
                        // leaves the QPointer null.
                        return !H.Besitzer || (H.Art == Art && H.Besitzer == Besitzer);
                    }),
        Haken.end());
}

void TWache::Anbringen()
{
    auto Davor = [this](QWidget* W) {
        // Qt runs the filter installed last first, so reinstalling moves this one ahead of filters
        // added since.
        W->removeEventFilter(this);
        W->installEventFilter(this);
    };
    Davor(Fenster);
    for (QWidget* W : Fenster->findChildren<QWidget*>())
        if (W->window() == Fenster)
            Davor(W);
}

bool TWache::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    const std::optional<TEreignisart> Gesucht = Art(Ereignis->type());
    if (!Gesucht || !Ziel->isWidgetType())
        return false;
    auto* W = static_cast<QWidget*>(Ziel);
    // A dialog or menu of the window's own is a window of its own.
    if (W->window() != Fenster)
        return false;
    // A hook may set or loosen hooks, its own too: it runs from a copy.
    const std::vector<THaken> Jetzt = Haken;
    // The owner is tested at each turn, as an earlier hook may have deleted it; a hook loosened
    // meanwhile still runs from the copy.
    for (auto H = Jetzt.rbegin(); H != Jetzt.rend(); ++H)
        if (H->Art == *Gesucht && H->Besitzer && H->Haken(W, Ereignis))
            return true;
    return false;
}
