// What a screen reader hears of the main window: a German name for every widget whose look
// alone says what it is, the roles of the window, panels, lamps and status bar, the program
// table with its lines as rows, the display store's characters where they are drawn, and the
// announcements that tell the reader what an action did. None of it changes what the window
// shows.
#pragma once

#include "Sprechweise.h"

class QAction;
class QLabel;
class QString;
class QWidget;
class TMaschine;

#include <QStringList>

namespace Zugang {

// Puts the window's own accessible interfaces in place. Called before the window creates its
// first widget: the toolkit keeps the first interface it makes for a widget, and it makes one
// as soon as a screen reader listens and the widget reports a change.
void Vorbereiten();

// Names for assistive technology the widgets of the main window that are not named where they
// are made (the lamps, the plus and minus and the line buttons are), and spoken forms of the
// hints a reader would otherwise spell out as symbols. Called once, after every widget of the
// window exists.
void Einrichten(QWidget* Fenster);

// Sets a label's text and, while a screen reader listens, reports the change as a text change.
void SetzeText(QLabel* Label, const QString& Text);

// Has a screen reader speak Text now, in its spoken form, wherever the focus is. Statuszeile
// is the status bar the announcement belongs to: a reader presents it as that bar's message.
// Woertlich: Text is said as it is, already in its spoken form (the display store's characters
// are the pupil's own).
void Ansagen(QWidget* Statuszeile, const QString& Text, bool Woertlich = false);

// Gives the focus back to Fokus once a dialog that took it has closed, and has a screen reader
// told again of the window and the widget: the reader may still hold the dialog's last focus
// (its completion list, say) and would hear nothing in the window any more.
void FokusZurueck(QWidget* Fokus);

// Makes the entries of a menu about to be shown new to a screen reader. The toolkit keeps the
// reader's item of an action for the first menu that showed it; a later menu with the same
// action would offer that stale item, and a reader says nothing of it.
void NeueMenueeintraege(const QList<QAction*>& Aktionen);

// Text as a speech synthesiser should get it: the punctuation it would read out as symbols
// ("Doppelpunkt", "Schrägstrich", brackets, smileys) turned into pauses or words.
QString Sprechform(const QString& Text);

// The state of a lamp row after plus or minus, e.g. "Register 1, 2 von 8 Lampen an".
QString Lampenstand(const QString& Reihe, int An);

// The three lamp rows, and the whole display store.
QStringList Register(const TMaschine& M);
QString Anzeige(const TMaschine& M);
// "Sprungziel 04".
QString Sprungziel(int Zeile);

// What a screen reader gives as a lamp's description.
inline constexpr const char* LampeAn = Sprechweise::LampeAn.data();
inline constexpr const char* LampeAus = Sprechweise::LampeAus.data();

}
