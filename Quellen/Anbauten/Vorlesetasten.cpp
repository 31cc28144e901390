/*
 * Binds two keys of the window to announcements made through the form. The constructor builds both
 * actions with one helper and registers them with the window; each handler reads the machine when
 * its key is pressed, so the text matches the state at that moment.
 */
#include "Vorlesetasten.h"

#include "Bausteine.h"
#include "Sprechweise.h"
#include "Unit1.h"
#include "Zugang.h"

#include <QAction>

TVorlesetasten::TVorlesetasten(TFormBrimlo& Form)
    : QObject(&Form)
{
    setObjectName(QStringLiteral("Vorlesetasten"));
    // The window's own keys, no entries of the context menu: the help lists them all the same.
    const auto Aktion
        = [this, &Form](const char* Name, std::string_view Text, QKeyCombination Taste) {
              auto* A = new QAction(Bausteine::Q(Text), this);
              A->setObjectName(QLatin1String(Name));
              A->setShortcut(QKeySequence(Taste));
              A->setShortcutContext(Qt::WindowShortcut);
              // A shortcut works through a widget that holds its action; this object is no widget,
              // so without this line the keys would do nothing.
              Form.addAction(A);
              return A;
          };
    AktionDisplayStore = Aktion(
        "AktionDisplayStoreVorlesen", Sprechweise::DisplayStoreVorlesen, Qt::CTRL | Qt::Key_D);
    AktionRegister
        = Aktion("AktionRegisterVorlesen", Sprechweise::LampenVorlesen, Qt::CTRL | Qt::Key_L);
    connect(AktionDisplayStore, &QAction::triggered, this,
        [&Form] { Form.Ansagen(Zugang::Anzeige(Form.Maschine()), true); });
    connect(AktionRegister, &QAction::triggered, this, [&Form] {
        for (const QString& Reihe : Zugang::Register(Form.Maschine()))
            Form.Ansagen(Reihe, true);
    });
}
