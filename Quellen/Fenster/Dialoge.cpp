#include "Dialoge.h"

#include "Zugang.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// UTF-16 units the ids box's field takes.
constexpr int IdsFeldGrenze = 1000;

// Qt's own file dialog on every desktop, like the one style of the window: it adds the
// extension before it asks whether to replace a file, in German, and the tests can answer it.
void Einrichten(QFileDialog& Dialog)
{
    Dialog.setObjectName(QStringLiteral("DateiDialog"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
}

TDialogPort* Gesetzt = nullptr;

}

TDialogPort& Dialogport()
{
    static TQtDialoge Qt;
    return Gesetzt ? *Gesetzt : Qt;
}

void DialogportSetzen(TDialogPort* Port) { Gesetzt = Port; }

int TQtDialoge::Zeigen(QDialog& Dialog) { return Dialog.exec(); }

int TQtDialoge::Gezeigt(QDialog& Dialog)
{
    const QPointer<QWidget> Fokus = QApplication::focusWidget();
    const int Ergebnis = Zeigen(Dialog);
    Zugang::FokusZurueck(Fokus);
    return Ergebnis;
}

QString TQtDialoge::Oeffnen(
    QWidget* Eltern, const QString& Titel, const QString& Ordner, const QString& Filter)
{
    QFileDialog Dialog(Eltern, Titel, Ordner, Filter);
    Einrichten(Dialog);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(QFileDialog::ExistingFile);
    if (Gezeigt(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

QString TQtDialoge::Speichern(QWidget* Eltern, const QString& Titel, const QString& Ordner,
    const QString& Filter, const QString& Endung, const QString& Vorschlag)
{
    QFileDialog Dialog(Eltern, Titel, Ordner, Filter);
    Einrichten(Dialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    // Added by the dialog before it asks whether to replace a file of that name.
    Dialog.setDefaultSuffix(Endung);
    if (!Vorschlag.isEmpty())
        Dialog.selectFile(Vorschlag);
    if (Gezeigt(Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

bool TQtDialoge::Frage(QWidget* Eltern, const QString& Name, const QString& Text)
{
    QMessageBox Box(QMessageBox::Question, QApplication::applicationName(), Text,
        QMessageBox::Yes | QMessageBox::No, Eltern);
    Box.setObjectName(Name);
    Box.setDefaultButton(QMessageBox::No);
    Box.setEscapeButton(QMessageBox::No);
    return Gezeigt(Box) == QMessageBox::Yes;
}

std::optional<QString> TQtDialoge::Eingabe(
    QWidget* Eltern, const QString& Titel, const QString& Aufforderung, const QString& Vorgabe)
{
    QInputDialog Box(Eltern);
    Box.setObjectName(QStringLiteral("InputBox"));
    Box.setInputMode(QInputDialog::TextInput);
    Box.setWindowTitle(Titel);
    Box.setLabelText(Aufforderung);
    Box.setTextValue(Vorgabe);
    // No typing reaches this, and only the first seven characters are kept anyway; it stops a
    // pasted megabyte before the field lays it out, which froze the window for seconds.
    if (auto* Feld = Box.findChild<QLineEdit*>())
        Feld->setMaxLength(IdsFeldGrenze);
    // A screen reader would spell out the title's smiley and the prompt's quotes.
    Box.setAccessibleName(Zugang::Sprechform(Titel));
    if (auto* Frage = Box.findChild<QLabel*>())
        Frage->setAccessibleName(Zugang::Sprechform(Frage->text()));
    OffeneBox = &Box;
    const int Ergebnis = Gezeigt(Box);
    OffeneBox = nullptr;
    if (Ergebnis != QDialog::Accepted)
        return std::nullopt;
    return Box.textValue();
}

void TQtDialoge::EingabeSchliessen()
{
    if (OffeneBox)
        OffeneBox->reject();
}

bool TQtDialoge::Fehler(QWidget* Eltern, const QString& Text)
{
    QMessageBox Box(QMessageBox::Critical, QApplication::applicationName(), Text,
        QMessageBox::NoButton, Eltern);
    Box.setObjectName(QStringLiteral("FehlerBox"));
    QPushButton* Weiter = Box.addButton(QStringLiteral("Weiter"), QMessageBox::AcceptRole);
    Weiter->setObjectName(QStringLiteral("FehlerBoxWeiter"));
    QPushButton* Beenden
        = Box.addButton(QStringLiteral("Programm beenden"), QMessageBox::DestructiveRole);
    Beenden->setObjectName(QStringLiteral("FehlerBoxBeenden"));
    Box.setDefaultButton(Weiter);
    Box.setEscapeButton(Weiter);
    Gezeigt(Box);
    return Box.clickedButton() != Beenden;
}
