// What the window lets additions see of the events meant for its widgets: keys, clicks, drags
// and context menus, each kind handed to the hooks that asked for it, the newest first. One
// filter of the window's own on each of its widgets, so that no addition has to put filters on
// every child or on the whole application.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

enum class TEreignisart {
    Taste, // ShortcutOverride and KeyPress, for whichever widget has the focus
    Mausklick, // a press or double click on any widget, a disabled one too
    Ziehen, // DragEnter, DragMove and Drop on any widget that takes drops, the window included
    Kontextmenue, // a ContextMenu event for any widget, before the widget's own menu
};

// Sees the event before the widget it is meant for; true takes it from that widget.
using TEreignishaken = std::function<bool(QWidget* Ziel, QEvent* Ereignis)>;

class TWache : public QObject {
public:
    explicit TWache(QWidget* Fenster);

    void Setzen(TEreignisart Art, QObject* Besitzer, TEreignishaken Haken);
    void Loesen(TEreignisart Art, const QObject* Besitzer);

protected:
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    // On the window and every widget in it, ahead of the filters they have, as a filter on the
    // whole application would be.
    void Anbringen();

    struct THaken {
        TEreignisart Art;
        QPointer<QObject> Besitzer;
        TEreignishaken Haken;
    };
    QWidget* Fenster;
    std::vector<THaken> Haken;
};
