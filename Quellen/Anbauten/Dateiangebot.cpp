/*
 * Helpers without state of their own: Ziehen picks the file out of a drag with AbgelegteDatei and
 * hands its path on, while Mitgeliefert lists folders and Melden passes a line to the window's
 * machine.
 */
#include "Dateiangebot.h"

#include "Dateiarbeit.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <string>

namespace Dateiangebot {

QString AbgelegteDatei(const QMimeData* Daten, const QString& Endung)
{
    if (!Daten || !Daten->hasUrls())
        return {};
    for (const QUrl& Url : Daten->urls()) {
        if (!Url.isLocalFile())
            continue;
        // toLocalFile would decode the name's bytes as UTF-8 and lose those that are not.
        const QString Pfad = Dateiarbeit::NameAusBytes(
            QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1()));
        // With ".brimlo" as Endung, "A.BRIMLO" matches too; later matches are ignored.
        if (Pfad.endsWith(Endung, Qt::CaseInsensitive))
            return Pfad;
    }
    return {};
}

QFileInfoList Mitgeliefert(const QString& Installiert, const QString& Quelle, const QString& Endung)
{
    QString Ordner
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + Installiert);
    // Only a missing folder leads to Quelle: an installed one without matching files gives an
    // empty list.
    if (!QFileInfo(Ordner).isDir())
        Ordner = Quelle;
    return QDir(Ordner).entryInfoList(
        { QLatin1Char('*') + Endung }, QDir::Files | QDir::Readable, QDir::Name);
}

bool Ziehen(QEvent* Ereignis, const QString& Endung, const std::function<bool()>& Darf,
    const std::function<void(const QString&)>& Oeffnen)
{
    switch (Ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    // Qt derives the enter and move events from QDropEvent, so one cast serves all three types.
    auto* Abgelegt = static_cast<QDropEvent*>(Ereignis);
    const QString Pfad = AbgelegteDatei(Abgelegt->mimeData(), Endung);
    // Darf comes last, so it is asked only about a drag that could be taken.
    if (Pfad.isEmpty() || !(Abgelegt->possibleActions() & Qt::CopyAction) || !Darf())
        return false;
    Abgelegt->setDropAction(Qt::CopyAction);
    Abgelegt->accept();
    if (Ereignis->type() == QEvent::Drop)
        Oeffnen(Pfad);
    return true;
}

void Melden(TFormBrimlo& Form, const QString& Text)
{
    // The action holds Zeile by reference, so it must have run before Ausfuehren returns.
    const std::string Zeile = Text.toStdString();
    Form.Ausfuehren(TAktionsart::Datei, QStringLiteral("Datei"),
        [&Form, &Zeile] { Form.Maschine().DateiMeldung(Zeile); });
}

}
