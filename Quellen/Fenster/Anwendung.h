// The application object: title, look, icon, and the last net for an error that escapes a
// handler.
#pragma once

#include <QApplication>

class QWidget;

class TAnwendung : public QApplication {
public:
    TAnwendung(int& argc, char** argv);
    bool notify(QObject* Empfaenger, QEvent* Ereignis) override;
};

// Shows the modal error box captioned with the application title. Returns when the user goes
// on; ends the process at once when the user chooses to end the program.
void FehlerZeigen(QWidget* Eltern, const QString& Text);

// The same look for the program and its window tests.
void AnwendungEinrichten();

// True once the program has been asked to end (SIGTERM, SIGINT, SIGHUP) and its event loops are
// leaving: nothing may open another dialog then.
bool BeendenAngefordert();

// Thrown out of a handler that was waiting for a dialog when the program was asked to end, so
// that the run it belongs to stops where it is; the handler's caller swallows it.
struct TBeendenAngefordert { };
