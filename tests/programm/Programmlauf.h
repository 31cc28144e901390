// Starts the built program's binary with a controlled environment and collects exit code and
// output, for the tests of its command line.
#pragma once

#include <QProcess>
#include <QStringList>

namespace Programmlauf {

// How long a start of the program may take before it counts as hung, in milliseconds: on a
// busy machine, and under the sanitizers, a start can take many seconds.
constexpr int Frist = 90000;

struct TLauf {
    int Code = -1;
    QString Aus;
    QString Fehler;
};

// The end of a started process: code -1 when it hung (killed after Frist), -2 when it crashed.
inline TLauf Abwarten(QProcess& Prozess)
{
    TLauf Lauf;
    if (!Prozess.waitForFinished(Frist)) {
        Prozess.kill();
        Prozess.waitForFinished();
        qWarning("brimlo endete nicht");
        return Lauf;
    }
    Lauf.Code = Prozess.exitStatus() == QProcess::NormalExit ? Prozess.exitCode() : -2;
    Lauf.Aus = QString::fromUtf8(Prozess.readAllStandardOutput());
    Lauf.Fehler = QString::fromUtf8(Prozess.readAllStandardError());
    return Lauf;
}

// Env: the display variables to set; all others of them are removed, so that the result does
// not depend on the desktop the test runs on.
inline TLauf Starte(
    const QStringList& Argumente, const QStringList& Env = {}, const QString& Ordner = {})
{
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* Name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL" })
        Umgebung.remove(QLatin1String(Name));
    Umgebung.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    for (const QString& Eintrag : Env)
        Umgebung.insert(
            Eintrag.section(QLatin1Char('='), 0, 0), Eintrag.section(QLatin1Char('='), 1));

    QProcess Prozess;
    Prozess.setProcessEnvironment(Umgebung);
    Prozess.setWorkingDirectory(Ordner);
    Prozess.start(QStringLiteral(BRIMLO_PROGRAMM), Argumente);
    return Abwarten(Prozess);
}

}
