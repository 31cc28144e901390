/*
 * Keeps the window's scale and contrast look and passes on a change of either. Keys, menu entries
 * and the stored settings lead to SetzeGroesse or SetzeKontrast, which remember and announce the
 * choice and then hand it to the window only where it differs from Prozent or KontrastAn. The
 * constructor registers the actions first and restores the last choice afterwards, with Behalten
 * off, so that a start neither stores nor announces anything.
 */
#include "Ansicht.h"

#include "Bausteine.h"
#include "Einstellungen.h"
#include "Sprechweise.h"
#include "Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <algorithm>

TAnsicht::TAnsicht(TFormBrimlo& Form)
    : QObject(&Form)
    , Form(Form)
{
    auto Aktion = [this](const QString& Text, const QList<QKeySequence>& Tasten) {
        auto* A = new QAction(Text, this);
        A->setShortcuts(Tasten);
        return A;
    };
    // Where plus is typed as Shift with the equals key, Ctrl and that key alone arrive as Ctrl+=,
    // so both are taken.
    AktionGroesser = Aktion(QString::fromUtf8("Größer"),
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    AktionKleiner = Aktion(QStringLiteral("Kleiner"), { QKeySequence(Qt::CTRL | Qt::Key_Minus) });
    AktionNormal = Aktion(QString::fromUtf8("Normalgröße"), { QKeySequence(Qt::CTRL | Qt::Key_0) });
    connect(AktionGroesser, &QAction::triggered, this, &TAnsicht::Groesser);
    connect(AktionKleiner, &QAction::triggered, this, &TAnsicht::Kleiner);
    connect(AktionNormal, &QAction::triggered, this, [this] { SetzeGroesse(100); });

    // Without a parent, like every menu of an addition: the window's children are its own.
    Groessenmenue = new QMenu(QString::fromUtf8("Größe"));
    Groessenmenue->setObjectName(QStringLiteral("Groessenmenue"));
    Groessenmenue->addAction(AktionGroesser);
    Groessenmenue->addAction(AktionKleiner);
    Groessenmenue->addSeparator();
    Stufengruppe = new QActionGroup(this);
    for (const int Stufe : Stufen) {
        QAction* A = Groessenmenue->addAction(QStringLiteral("%1 %").arg(Stufe));
        A->setCheckable(true);
        A->setChecked(Stufe == 100);
        A->setData(Stufe);
        if (Stufe == 100)
            A->setShortcuts(AktionNormal->shortcuts());
        Stufengruppe->addAction(A);
        connect(A, &QAction::triggered, this, [this, Stufe] { SetzeGroesse(Stufe); });
    }

    AktionKontrast = new QAction(QStringLiteral("Hoher Kontrast"), this);
    AktionKontrast->setCheckable(true);
    connect(AktionKontrast, &QAction::triggered, this, [this](bool An) { SetzeKontrast(An); });

    // The submenu shows the keys; the window takes them from the actions it knows.
    for (QAction* A : { AktionGroesser, AktionKleiner, AktionNormal }) {
        A->setShortcutContext(Qt::WindowShortcut);
        Form.addAction(A);
    }
    Form.AktionAnmelden(Groessenmenue->menuAction(), TBereich::Ansicht);
    Form.AktionAnmelden(AktionKontrast, TBereich::Ansicht);

    // What the last session chose; anything unreadable is the default.
    const int Groesse = Einstellungen::Lesen(QStringLiteral("Ansicht/Groesse")).toInt();
    const bool Kontrast = Einstellungen::Lesen(QStringLiteral("Ansicht/Kontrast")).toString()
        == QLatin1String("true");
    // A missing or non-numeric setting reads as 0, which is none of Stufen, so SetzeGroesse
    // ignores it and Prozent stays 100.
    SetzeGroesse(Groesse, false);
    SetzeKontrast(Kontrast, false);
}

TAnsicht::~TAnsicht() { delete Groessenmenue; }

void TAnsicht::SetzeGroesse(int Neu, bool Behalten)
{
    if (std::find(Stufen.begin(), Stufen.end(), Neu) == Stufen.end())
        return;
    if (Behalten) {
        Einstellungen::Merken(QStringLiteral("Ansicht/Groesse"), Neu);
        // Also when it stays as it was, so that the step is not met with silence.
        Form.Ansagen(Bausteine::Q(Sprechweise::Groesse(Neu)));
    }
    if (Neu == Prozent)
        return;
    Prozent = Neu;
    // setChecked does not emit triggered, so moving the tick does not call this method again.
    for (QAction* A : Stufengruppe->actions())
        A->setChecked(A->data().toInt() == Prozent);
    Form.Massstab(Prozent / 100.0);
}

void TAnsicht::Groesser()
{
    // The first step above Prozent, which needs Stufen in ascending order: 125 gives 150. At 200
    // there is none, and the size is only announced again.
    const auto Naechste = std::upper_bound(Stufen.begin(), Stufen.end(), Prozent);
    if (Naechste != Stufen.end())
        SetzeGroesse(*Naechste);
    else
        Form.Ansagen(Bausteine::Q(Sprechweise::Groesse(Prozent)));
}

void TAnsicht::Kleiner()
{
    // Finds the current step itself, so the entry before it is the next smaller: 125 gives 100. At
    // 100 it is the first, with nothing before it to read.
    const auto Diese = std::lower_bound(Stufen.begin(), Stufen.end(), Prozent);
    if (Diese != Stufen.begin())
        SetzeGroesse(*(Diese - 1));
    else
        Form.Ansagen(Bausteine::Q(Sprechweise::Groesse(Prozent)));
}

void TAnsicht::SetzeKontrast(bool An, bool Behalten)
{
    if (Behalten) {
        Einstellungen::Merken(QStringLiteral("Ansicht/Kontrast"), An);
        Form.Ansagen(Bausteine::Q(Sprechweise::Kontrast(An)));
    }
    if (An == KontrastAn)
        return;
    KontrastAn = An;
    // After a click the action has already toggled itself; for a restored setting or a call from
    // code the tick has to follow here.
    if (AktionKontrast->isChecked() != An)
        AktionKontrast->setChecked(An);
    Form.Kontrast(An);
}
