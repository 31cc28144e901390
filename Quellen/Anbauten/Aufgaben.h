// Exercises in the window: "Aufgabe öffnen …" and the shipped exercises in the context menu, an
// exercise file from the command line or a drop, its template loaded as a program file is, and
// the exercise window with "Prüfen" (F5, also from the main window) and "Fall einstellen". An
// addition over the session's open exercise, which changes the machine only through the
// window's Ausfuehren and checks on copies, so that "Prüfen" leaves the window exactly as it was.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QMimeData;
class TAufgabenfenster;
class TFormBrimlo;

class TAufgaben : public QObject {
    Q_OBJECT

public:
    explicit TAufgaben(TFormBrimlo& Form);
    ~TAufgaben() override;

    QAction* AktionOeffnen = nullptr; // "Aufgabe öffnen …"
    QAction* AktionPruefen = nullptr; // F5; there only while an exercise is open
    // F6 from either window to the other, while an exercise is open; Escape in the exercise
    // window goes back to the main window. No entry of the menu, but in the help's list.
    QAction* AktionWechseln = nullptr;

    void OeffnenMitDialog();
    // Without a dialog, as for the command line, a drop and the menu. False when nothing was
    // opened (the status bar then says why).
    bool Oeffnen(const QString& Pfad);

    // Checks the program of the main window; nothing happens while no exercise is open.
    void Pruefen();
    // Sets the main window up for case Nummer (from 1) as the checker starts it.
    void FallEinstellen(int Nummer);
    // The keyboard's way between the two windows: to the other one, or to the main window.
    void Wechseln();
    void ZumHauptfenster();

    // The open exercise's window, or null.
    TAufgabenfenster* Fenster() const;

    struct TEintrag {
        QString Titel;
        QString Pfad;
    };
    // The shipped exercises, in the order of their file names, each titled by its Titel line.
    static QList<TEintrag> Mitgelieferte();

    // Whether a file named on the command line is an exercise: by its extension, or else by its
    // first line, as the desktop's file type recognises one.
    static bool IstAufgabendatei(const QString& Pfad);
    // The first local file ending in .brimlo-aufgabe among the dragged urls, or empty.
    static QString AufgabenDatei(const QMimeData* Daten);

signals:
    // An exercise's template replaced the program: the program no longer is the file it was
    // opened from, so that Strg+S must ask for a name.
    void VorlageGeladen();

private:
    // A dragged exercise file is taken wherever it is dropped on the window, as a program file is.
    bool Ziehen(QEvent* Ereignis);
    void MenueFuellen();
    void Melden(const QString& Text);

    TFormBrimlo& Form;
    QMenu* Aufgabenmenue = nullptr;
    QPointer<TAufgabenfenster> Offen;
    const QObject* OffenesFenster = nullptr; // Offen's address, for its end
    QString LetzterOrdner;
};
