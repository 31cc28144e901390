// Shared by the window tests: widgets found by objectName, real clicks, and answers to the
// modal dialogs the window opens, through its dialog port.
#pragma once

#include "Anwendung.h"
#include "Dateien.h"
#include "Dialoge.h"
#include "Unit1.h"
#include "Zusammenbau.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>

namespace Fenster {

// How long a child program may take for what a test waits on (its start, its recovery copy,
// its end) before it counts as hung: on a busy machine, and under the sanitizers, a start alone
// can take many seconds. Only a hang ever waits this long.
constexpr int Kindfrist = 90000;

// The widget with this objectName and type; fails the test (and returns null) if there is none.
template <class T = QWidget> T* Finde(QWidget* Wurzel, const QString& Name)
{
    T* Widget = Wurzel->findChild<T*>(Name);
    if (!Widget)
        qWarning("Kein Widget %s vom gesuchten Typ", qPrintable(Name));
    return Widget;
}

// The dialogs of the window and its additions as main makes them, answered by the test: each
// one is shown as exec shows it and takes the next answer queued up front, at once, without a
// timer. One that finds no answer fails the test and is closed unanswered, so that no test
// hangs on it; a test proves that a dialog did not appear by asking the script.
class TDialogSkript : public TQtDialoge {
public:
    void Antworten(std::function<void(QWidget*)> Antwort)
    {
        Warteschlange.push_back(std::move(Antwort));
    }
    // Answers queued and not taken: dialogs that did not appear.
    int Offen() const { return static_cast<int>(Warteschlange.size()); }
    void Leeren() { Warteschlange.clear(); }

protected:
    int Zeigen(QDialog& Dialog) override
    {
        std::function<void(QWidget*)> Antwort;
        if (Warteschlange.empty()) {
            // A dialog the test did not expect is a fault, as it was when it hung the test.
            QTest::qFail(qPrintable(QStringLiteral("Dialog ohne Antwort: ") + Dialog.windowTitle()),
                __FILE__, __LINE__);
        } else {
            Antwort = std::move(Warteschlange.front());
            Warteschlange.pop_front();
        }
        // Once the dialog's own loop has handled what its showing posted, as a user meets it.
        QCoreApplication::postEvent(&Bote, new TAntwort([D = QPointer<QDialog>(&Dialog), Antwort] {
            if (D && Antwort)
                Antwort(D);
            // Left open by the answer: closed as a user closes it.
            if (D && D->isVisible())
                D->reject();
        }),
            Qt::LowEventPriority);
        return Dialog.exec();
    }

private:
    struct TAntwort : QEvent {
        explicit TAntwort(std::function<void()> Tun)
            : QEvent(Art)
            , Tun(std::move(Tun))
        {
        }
        static constexpr QEvent::Type Art = static_cast<QEvent::Type>(QEvent::User + 21);
        std::function<void()> Tun;
    };
    struct TBote : QObject {
        bool event(QEvent* Ereignis) override
        {
            if (Ereignis->type() != TAntwort::Art)
                return QObject::event(Ereignis);
            static_cast<TAntwort*>(Ereignis)->Tun();
            return true;
        }
    };
    TBote Bote;
    std::deque<std::function<void(QWidget*)>> Warteschlange;
};

// The one script of a test program; every window that a test makes asks it.
inline TDialogSkript& Skript()
{
    static TDialogSkript Einzig;
    return Einzig;
}

// Antwort answers the next dialog of the window, however long it takes to open. Call before
// the click that opens it.
inline void BeimNaechstenDialog(std::function<void(QWidget*)> Antwort)
{
    DialogportSetzen(&Skript());
    Skript().Antworten(std::move(Antwort));
}

// A fresh main window with its additions as main makes it, shown and exposed.
inline std::unique_ptr<TFormBrimlo> NeuesFenster()
{
    auto Form = std::make_unique<TFormBrimlo>();
    DialogportSetzen(&Skript());
    Skript().Leeren();
    AnbautenErzeugen(*Form);
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        qWarning("Fenster nicht sichtbar");
    return Form;
}

// The file actions attached to a window.
inline TDateien& Dateien(TFormBrimlo& Form) { return *Form.findChild<TDateien*>(); }

inline void Klicke(QWidget* Wurzel, const QString& Name)
{
    auto* Knopf = Finde<QPushButton>(Wurzel, Name);
    QVERIFY2(Knopf, qPrintable(Name));
    QTest::mouseClick(Knopf, Qt::LeftButton);
}

inline QString Zelle(QWidget* Wurzel, int Spalte, int Zeile)
{
    auto* Grid = Finde<QTableWidget>(Wurzel, QStringLiteral("StringGridComputer"));
    return Grid && Grid->item(Zeile, Spalte) ? Grid->item(Zeile, Spalte)->text() : QString();
}

inline QString Status(QWidget* Wurzel, int Panel)
{
    auto* Label = Finde<QLabel>(Wurzel, QStringLiteral("StatusBarPanel%1").arg(Panel));
    return Label ? Label->text() : QString();
}

// Answers the ids input box: types Text and confirms, or cancels when Text is null.
inline void IdsBeantworten(
    const QString& Text, QString* Titel = nullptr, QString* Aufforderung = nullptr)
{
    BeimNaechstenDialog([Text, Titel, Aufforderung](QWidget* Dialog) {
        auto* Box = qobject_cast<QInputDialog*>(Dialog);
        if (!Box) {
            Dialog->close();
            return;
        }
        if (Titel)
            *Titel = Box->windowTitle();
        if (Aufforderung)
            *Aufforderung = Box->labelText();
        if (Text.isNull()) {
            Box->reject();
        } else {
            Box->setTextValue(Text);
            Box->accept();
        }
    });
}

inline QString S(const char* Text) { return QString::fromUtf8(Text); }

inline QString Zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

inline QString ZeilenKnopf(int n) { return QStringLiteral("ButtonZeile") + Zweistellig(n); }

inline QLineEdit* Eingabefeld(QWidget* Wurzel)
{
    return Finde<QLineEdit>(Wurzel, QStringLiteral("EditDisplayEingabe"));
}

// One program line as a user clicks it in: its line button, the instruction button ("Jmp",
// "Dec", ... as in the button's name), then Register 1 or 2, or for jmp and lds the line
// button of the operand.
struct TProgrammzeile {
    int Zeile = 0;
    const char* Befehl = "";
    int Register = 0;
    int Operandzeile = 0;
};

inline void Programmiere(QWidget* Wurzel, const QList<TProgrammzeile>& Programm)
{
    for (const TProgrammzeile& P : Programm) {
        Klicke(Wurzel, ZeilenKnopf(P.Zeile));
        Klicke(Wurzel, QStringLiteral("Button") + QLatin1String(P.Befehl));
        if (P.Register)
            Klicke(Wurzel, QStringLiteral("ButtonRegister%1").arg(P.Register));
        if (P.Operandzeile)
            Klicke(Wurzel, ZeilenKnopf(P.Operandzeile));
    }
}

// A click that travels through the window system as a user's does, so that an open modal
// dialog blocks it; Klicke hands the event straight to the button, past any modality.
inline void KlickeAlsNutzer(QWidget* Wurzel, const QString& Name)
{
    auto* Knopf = Finde<QPushButton>(Wurzel, Name);
    QVERIFY2(Knopf, qPrintable(Name));
    QWidget* Oben = Knopf->window();
    QVERIFY(Oben->windowHandle());
    QTest::mouseClick(
        Oben->windowHandle(), Qt::LeftButton, {}, Knopf->mapTo(Oben, Knopf->rect().center()));
}

// The pointer column of lines 1 to 25, one character a line: '.' executed mark, '<' pointer
// mark, '-' empty, '?' anything else.
inline QString Zeigerspalte(QWidget* Wurzel)
{
    QString Bild;
    for (int n = 1; n <= TMaschine::LetzteZeile; ++n) {
        const QString Text = Zelle(Wurzel, TMaschine::SpalteZeiger, n);
        Bild += Text.isEmpty()              ? QLatin1Char('-')
            : Text == QLatin1String("   .") ? QLatin1Char('.')
            : Text == QLatin1String("<---") ? QLatin1Char('<')
                                            : QLatin1Char('?');
    }
    return Bild;
}

// The expected pointer column: the given lines from line 1 on, all later lines empty.
inline QString Zeiger(const char* Anfang)
{
    return QString::fromLatin1(Anfang).leftJustified(TMaschine::LetzteZeile, QLatin1Char('-'));
}

// The lamps of a row ("BitBtnRegister10", "BitBtnRegister20", "BitBtnSpeicherRegister0"),
// '+' lit (enabled), '-' out.
inline QString Lampenreihe(QWidget* Wurzel, const char* Vorsatz)
{
    QString Bild;
    for (int k = 1; k <= 8; ++k) {
        auto* Lampe = Finde<QPushButton>(Wurzel, QLatin1String(Vorsatz) + QString::number(k));
        Bild += !Lampe           ? QLatin1Char('?')
            : Lampe->isEnabled() ? QLatin1Char('+')
                                 : QLatin1Char('-');
    }
    return Bild;
}

// Lamps 1 to n lit, the others out.
inline QString Lampen(int n)
{
    return QString(n, QLatin1Char('+')).leftJustified(8, QLatin1Char('-'));
}

}
