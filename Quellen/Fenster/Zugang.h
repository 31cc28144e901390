// What a screen reader hears of the main window: a German name for every widget whose look
// alone says what it is, the roles of the window, panels, lamps and status bar, the lamps'
// lit or out state, and the events that tell the reader when a lamp or a message changes.
// None of it changes what the window shows.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace Zugang {

// Puts the window's own accessible interfaces in place. Called before the window creates its
// first widget: the toolkit keeps the first interface it makes for a widget, and it makes one
// as soon as a screen reader listens and the widget reports a change.
void Vorbereiten();

// Names for assistive technology the widgets of the main window that are not named where they
// are made (the lamps, the plus and minus and the line buttons are). Called once, after every
// widget of the window exists.
void Einrichten(QWidget* Fenster);

// Sets a label's text and, while a screen reader listens, reports the change as a text change,
// so that a status message is spoken when it appears.
void SetzeText(QLabel* Label, const QString& Text);

// What a screen reader gives as a lamp's description.
inline constexpr const char* LampeAn = "an";
inline constexpr const char* LampeAus = "aus";

}
