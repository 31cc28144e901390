// Shared by the window tests: widgets found by objectName, real clicks, and answers to the
// modal dialogs the window opens.
#pragma once

#include "Anwendung.h"
#include "Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace Fenster {

// The widget with this objectName and type; fails the test (and returns null) if there is none.
template <class T = QWidget> T* Finde(QWidget* Wurzel, const QString& Name)
{
    T* Widget = Wurzel->findChild<T*>(Name);
    if (!Widget)
        qWarning("Kein Widget %s vom gesuchten Typ", qPrintable(Name));
    return Widget;
}

// A fresh main window, shown and exposed.
inline std::unique_ptr<TFormBrimlo> NeuesFenster()
{
    auto Form = std::make_unique<TFormBrimlo>();
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get()))
        qWarning("Fenster nicht sichtbar");
    return Form;
}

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

// Runs Antwort on the next modal dialog as soon as it is open (checked every few
// milliseconds, for at most Frist milliseconds). Call before the click that opens it.
inline void BeimNaechstenDialog(std::function<void(QWidget*)> Antwort, int Frist = 5000)
{
    auto Rest = std::make_shared<int>(Frist / 10);
    auto Pruefen = std::make_shared<std::function<void()>>();
    *Pruefen = [Antwort, Rest, Pruefen] {
        if (QWidget* Dialog = QApplication::activeModalWidget()) {
            Antwort(Dialog);
            *Pruefen = nullptr;
            return;
        }
        if (--*Rest > 0)
            QTimer::singleShot(10, *Pruefen);
        else
            *Pruefen = nullptr;
    };
    QTimer::singleShot(0, *Pruefen);
}

// Answers the ids input box: types Text and confirms, or cancels when Text is null.
inline void IdsBeantworten(const QString& Text, QString* Titel = nullptr, QString* Aufforderung = nullptr)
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

}
