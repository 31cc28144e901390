// What the tests of the exercise window and of the screen reader's events share: an exercise
// file written for the test, and a test application whose accessibility bridge hands its
// events to the test.
#pragma once

#include "FensterHilfe.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace Fenster {

// Writes Text as an exercise file into Ordner and gives its path, empty if it failed.
inline QString AufgabeAnlegen(const QTemporaryDir& Ordner, const QByteArray& Text)
{
    const QString Pfad = Ordner.filePath(QStringLiteral("addieren.brimlo-aufgabe"));
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::WriteOnly) || Datei.write(Text) != Text.size())
        return {};
    return Pfad;
}

// The test application with Merken told of every accessibility event. The bridge turns active
// once it has found the accessibility bus, which on a busy machine takes a while.
inline void ZugangAbhoeren(QAccessible::UpdateHandler Merken, int Frist)
{
    AnwendungEinrichten();
    QAccessible::installUpdateHandler(Merken);
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), Frist);
}

}
