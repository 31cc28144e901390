// The modal questions the program asks: which file to open or save under, yes or no, the ids
// box and the error box. Additions and the window ask through this port; main uses the Qt dialogs
// below, and the window tests put a script in their place, so that no test answers a dialog by a
// timer.
#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QDialog;
class QInputDialog;
class QWidget;

class TDialogPort {
public:
    virtual ~TDialogPort() = default;

    // The chosen file, or empty when the user cancelled.
    virtual QString Oeffnen(
        QWidget* Eltern, const QString& Titel, const QString& Ordner, const QString& Filter)
        = 0;
    // Endung is added to a name typed without it; Vorschlag is the name offered first.
    virtual QString Speichern(QWidget* Eltern, const QString& Titel, const QString& Ordner,
        const QString& Filter, const QString& Endung, const QString& Vorschlag)
        = 0;
    // Yes or no, no being the default; Name tells the question apart.
    virtual bool Frage(QWidget* Eltern, const QString& Name, const QString& Text) = 0;
    // The ids box: the text confirmed, or nothing when it was cancelled.
    virtual std::optional<QString> Eingabe(
        QWidget* Eltern, const QString& Titel, const QString& Aufforderung, const QString& Vorgabe)
        = 0;
    // Closes an ids box that is open, as if it was cancelled.
    virtual void EingabeSchliessen() = 0;
    // The error box: true to go on, false when the user chose to end the program.
    virtual bool Fehler(QWidget* Eltern, const QString& Text) = 0;
};

// The port of the whole program: the Qt dialogs unless another port is set (nullptr: the Qt
// dialogs again).
TDialogPort& Dialogport();
void DialogportSetzen(TDialogPort* Port);

class TQtDialoge : public TDialogPort {
public:
    QString Oeffnen(QWidget* Eltern, const QString& Titel, const QString& Ordner,
        const QString& Filter) override;
    QString Speichern(QWidget* Eltern, const QString& Titel, const QString& Ordner,
        const QString& Filter, const QString& Endung, const QString& Vorschlag) override;
    bool Frage(QWidget* Eltern, const QString& Name, const QString& Text) override;
    std::optional<QString> Eingabe(QWidget* Eltern, const QString& Titel,
        const QString& Aufforderung, const QString& Vorgabe) override;
    void EingabeSchliessen() override;
    bool Fehler(QWidget* Eltern, const QString& Text) override;

protected:
    // Shows a dialog made as above until it is answered: its result.
    virtual int Zeigen(QDialog& Dialog);

private:
    // Zeigen, after which the focus goes back to where it was, heard by a screen reader.
    int Gezeigt(QDialog& Dialog);

    QPointer<QInputDialog> OffeneBox;
};
