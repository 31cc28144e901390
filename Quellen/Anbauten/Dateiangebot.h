// What the file actions and the exercises offer alike: a file dropped on the window, a submenu
// of the files shipped with the program, and a file message in the status bar.
#pragma once

#include <QEvent>
#include <QFileInfoList>
#include <QMenu>
#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class TFormBrimlo;

namespace Dateiangebot {

// The first local file among the dropped ones whose name ends in Endung, by the bytes of its
// name: the url carries them percent-encoded, and a name that is no UTF-8 must stay the same
// file.
QString AbgelegteDatei(const QMimeData* Daten, const QString& Endung);

// A drag over the window that brings such a file is taken as a copy, never a move (a source
// that moves would delete the user's file), while Darf says yes; its drop opens the file. True when
// the event was taken. Darf is asked for a drag only: the filter sees every event of the
// window, those of its end too.
bool Ziehen(QEvent* Ereignis, const QString& Endung, const std::function<bool()>& Darf,
    const std::function<void(const QString&)>& Oeffnen);

// The readable files ending in Endung that come with the program, in the order of their names:
// those of the folder Installiert (relative to the binary's), else, for a binary in the build
// tree, those of the source tree's folder Quelle.
QFileInfoList Mitgeliefert(
    const QString& Installiert, const QString& Quelle, const QString& Endung);

// Fills Menue with one entry per file of Liste (each with Titel and Pfad), or with Leer,
// disabled, when there is none.
template <typename TListe, typename TOeffnen>
void MenueFuellen(
    QMenu* Menue, const TListe& Liste, const QString& Leer, QObject* Kontext, TOeffnen Oeffnen)
{
    Menue->clear();
    for (const auto& E : Liste) {
        QString Text = E.Titel;
        QAction* A = Menue->addAction(Text.replace(u'&', QStringLiteral("&&")));
        A->setData(E.Pfad);
        const QString Pfad = E.Pfad;
        QObject::connect(A, &QAction::triggered, Kontext, [Oeffnen, Pfad] { Oeffnen(Pfad); });
    }
    if (Liste.isEmpty())
        Menue->addAction(Leer)->setEnabled(false);
}

// A message of the file actions as one action of the window ("Datei").
void Melden(TFormBrimlo& Form, const QString& Text);

}
