#include "Dateiarbeit.h"

#include "Lektionstexte.h"
#include "Lesezugriff.h"
#include "Programmdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Dateiarbeit {

QString NameAusBytes(const QByteArray& Bytes)
{
    QString Name;
    Name.reserve(Bytes.size());
    qsizetype i = 0;
    while (i < Bytes.size()) {
        const auto B = static_cast<unsigned char>(Bytes[i]);
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        qsizetype Laenge = 0;
        if (B < 0x80)
            Laenge = 1;
        else if (B >= 0xC2 && B <= 0xDF)
            Laenge = 2;
        else if (B >= 0xE0 && B <= 0xEF)
            Laenge = 3;
        else if (B >= 0xF0 && B <= 0xF4)
            Laenge = 4;
        if (Laenge > 1 && i + Laenge <= Bytes.size()) {
            const QString Stueck = QString::fromUtf8(Bytes.constData() + i, Laenge);
            // Overlong forms, surrogates and the like come back as "�" or not as these bytes.
            if (Stueck.toUtf8() != QByteArray(Bytes.constData() + i, Laenge))
                Laenge = 0;
            else {
                Name += Stueck;
                i += Laenge;
                continue;
            }
        }
        if (Laenge == 1)
            Name += QChar(B);
        else
            Name += QChar(static_cast<char16_t>(0xDC00 + B));
        ++i;
    }
    return Name;
}

QByteArray BytesAusName(const QString& Name)
{
    QByteArray Bytes;
    qsizetype Anfang = 0;
    for (qsizetype i = 0; i <= Name.size(); ++i) {
        const bool Byte = i < Name.size() && Name[i].unicode() >= 0xDC80
            && Name[i].unicode() <= 0xDCFF && (i == 0 || !Name[i - 1].isHighSurrogate());
        if (i < Name.size() && !Byte)
            continue;
        Bytes += Name.mid(Anfang, i - Anfang).toUtf8();
        if (Byte)
            Bytes += static_cast<char>(Name[i].unicode() - 0xDC00);
        Anfang = i + 1;
    }
    return Bytes;
}

bool QtTauglich(const QString& Name) { return BytesAusName(Name) == QFile::encodeName(Name); }

// The file's name as the status bar shows it: one line, cut when very long, whatever bytes the
// file system allows in it.
QString Anzeigename(const QString& Pfad)
{
    return Q(Lektionstexte::Anzeigename(BytesAusName(QFileInfo(Pfad).fileName()).toStdString()));
}

// The command line reads the same way (Lesezugriff), so both say the same about a file.
TGelesen DateiLesen(const QString& Pfad)
{
    TGelesen Ergebnis;
    std::string Bytes;
    const Lesezugriff::TGelesen Gelesen = Lesezugriff::Lesen(
        BytesAusName(Pfad).toStdString(), Programmdatei::GroessteDatei + 1, Bytes);
    Ergebnis.Fehlernummer = Gelesen.Fehlernummer;
    Ergebnis.Grund = Q(Gelesen.Grund);
    if (Ergebnis.Grund.isEmpty())
        Ergebnis.Bytes = QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
    return Ergebnis;
}

// Why a save failed, in German. Qt reports the failure in English, so the cause is looked up
// from the error number of the failing call and from the folder itself.
QString SpeicherGrund(const QString& Pfad, int Fehlernummer, qint64 Groesse)
{
    const QFileInfo Ziel(Pfad);
    const QFileInfo Ordner(Ziel.absolutePath());
    if (Ziel.isDir())
        return Q(Lesezugriff::SchreibGrund(EISDIR));
    if (!Ordner.exists())
        return QStringLiteral("den Ordner gibt es nicht");
    if (!Ordner.isDir())
        return Q(Lesezugriff::SchreibGrund(ENOTDIR));
    // A read-only mount makes every file in it read-only too; that is what the pupil must know.
    struct statvfs Datentraeger { };
    if (Fehlernummer == EROFS
        || (::statvfs(QFile::encodeName(Ordner.absoluteFilePath()).constData(), &Datentraeger) == 0
            && (Datentraeger.f_flag & ST_RDONLY)))
        return Q(Lesezugriff::SchreibGrund(EROFS));
    // QSaveFile refuses to replace a read-only file of its own accord.
    if (Ziel.exists() && !Ziel.isWritable())
        return QStringLiteral("die Datei ist schreibgeschützt");
    switch (Fehlernummer) {
    case ENOSPC:
    case EDQUOT:
    case EACCES:
    case EPERM:
    case EFBIG:
    case ENAMETOOLONG:
    case EIO:
        return Q(Lesezugriff::SchreibGrund(Fehlernummer));
    case ENOENT:
        // The folder is there (above), yet takes no new file: /proc and the like.
        return QStringLiteral("in diesem Ordner lassen sich keine Dateien anlegen");
    default:
        break;
    }
    // Failures Qt finds before the system does leave no error number.
    const QStorageInfo Speicher(Ordner.absoluteFilePath());
    int Ursache = -1;
    if (Speicher.isValid() && Speicher.isReadOnly())
        Ursache = EROFS;
    else if (Speicher.isValid() && Speicher.bytesTotal() > 0 && Speicher.bytesAvailable() < Groesse)
        Ursache = ENOSPC;
    else if (::access(QFile::encodeName(Ordner.absoluteFilePath()).constData(), W_OK) != 0)
        Ursache = EACCES;
    return Q(Lesezugriff::SchreibGrund(Ursache));
}

// All or nothing: QSaveFile writes beside the file and renames only when every byte is on the
// disk, so a failure leaves the old file as it was. Unbuffered, because Qt 6.4 commits a file
// whose buffered bytes failed to reach a full disk, replacing the old file by an empty one.
TGeschrieben Schreiben(const QString& Pfad, const std::string& Text)
{
    QSaveFile Datei(Pfad);
    errno = 0;
    if (!Datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return { false, errno };
    const auto Groesse = static_cast<qint64>(Text.size());
    errno = 0;
    if (Datei.write(Text.data(), Groesse) != Groesse) {
        const int Fehlernummer = errno;
        Datei.cancelWriting();
        return { false, Fehlernummer };
    }
    errno = 0;
    if (!Datei.commit())
        return { false, errno };
    return { true, 0 };
}

QString BeispielTitel(const QString& Pfad)
{
    const TGelesen Gelesen = DateiLesen(Pfad);
    return Q(
        Lektionstexte::Beispieltitel(Gelesen.Grund.isEmpty() ? Gelesen.Text() : std::string_view(),
            QFileInfo(Pfad).fileName().toStdString()));
}

QString XdgOrdner(const char* Variable, const char* Standard)
{
    QString Basis = qEnvironmentVariable(Variable);
    if (Basis.isEmpty() || QDir::isRelativePath(Basis))
        Basis = QDir::homePath() + QLatin1String(Standard);
    return QDir::cleanPath(Basis);
}

int PrivatenOrdnerAnlegen(const QString& Ordner)
{
    return Lesezugriff::OrdnerAnlegen(QFile::encodeName(Ordner).toStdString(), S_IRWXU);
}

TGeschrieben KopieSchreiben(const QString& Pfad, const std::string& Text)
{
    if (const int Fehler = PrivatenOrdnerAnlegen(QFileInfo(Pfad).absolutePath()))
        return { false, Fehler };
    TGeschrieben Ergebnis = Schreiben(Pfad, Text);
    if (!Ergebnis.Gelungen && Ergebnis.Fehlernummer == 0)
        Ergebnis.Fehlernummer = -1;
    return Ergebnis;
}

}
