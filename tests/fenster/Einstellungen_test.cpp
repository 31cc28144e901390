// The settings file as it may be found: a pipe or a device in its place, a huge file, a
// symbolic link to a teacher's notes. Reading never waits and gives the defaults with one line
// on stderr; saving replaces a link by a file of its own and leaves the link's target alone.
#include "Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString S(const char* Text) { return QString::fromUtf8(Text); }

// What the code under test writes to stderr meanwhile.
template <typename F> QString Fehlerausgabe(F Tun)
{
    std::fflush(stderr);
    char Name[] = "/tmp/brimlo-stderr-XXXXXX";
    const int Fd = ::mkstemp(Name);
    const int Alt = ::dup(2);
    ::dup2(Fd, 2);
    Tun();
    std::fflush(stderr);
    ::dup2(Alt, 2);
    ::close(Alt);
    QFile Datei(QFile::decodeName(Name));
    Datei.open(QIODevice::ReadOnly);
    const QString Text = QString::fromUtf8(Datei.readAll());
    ::close(Fd);
    ::unlink(Name);
    return Text;
}

QByteArray Inhalt(const QString& Pfad)
{
    QFile D(Pfad);
    return D.open(QIODevice::ReadOnly) ? D.readAll() : QByteArray("(fehlt)");
}

}

class EinstellungenTest : public QObject {
    Q_OBJECT

    QTemporaryDir Ordner;
    QString Datei;

private slots:
    void init()
    {
        QVERIFY(Ordner.isValid());
        const QString Wurzel = Ordner.path() + QStringLiteral("/")
            + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(Wurzel + QStringLiteral("/brimlo")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Wurzel));
        Datei = Wurzel + QStringLiteral("/brimlo/brimlo.conf");
        QCOMPARE(Einstellungen::Pfad(), Datei);
    }

    // The start asks first; none of these may hold it, and each reads as the defaults.
    void keineGewoehnlicheDatei_data()
    {
        QTest::addColumn<int>("Art");
        QTest::newRow("rohr") << 0;
        QTest::newRow("geraet") << 1;
        QTest::newRow("riesig") << 2;
        QTest::newRow("ordner") << 3;
    }

    void keineGewoehnlicheDatei()
    {
        QFETCH(int, Art);
        const QByteArray N = QFile::encodeName(Datei);
        if (Art == 0)
            QCOMPARE(::mkfifo(N.constData(), 0600), 0);
        if (Art == 1)
            QCOMPARE(::symlink("/dev/zero", N.constData()), 0);
        if (Art == 2) {
            QFile Gross(Datei);
            QVERIFY(Gross.open(QIODevice::WriteOnly));
            Gross.write("[Ansicht]\nGroesse=125\n");
            QVERIFY(Gross.resize(100 * 1024 * 1024));
        }
        if (Art == 3)
            QVERIFY(QDir().mkpath(Datei));
        QVariant Wert;
        const QString Meldung = Fehlerausgabe(
            [&] { Wert = Einstellungen::Lesen(QStringLiteral("Ansicht/Groesse")); });
        QVERIFY(!Wert.isValid());
        QVERIFY2(Meldung.startsWith(
                     S("brimlo: die Einstellungen „%1“ werden nicht gelesen (").arg(Datei))
                && Meldung.endsWith(S("); es gelten die Voreinstellungen\n"))
                && Meldung.count(QLatin1Char('\n')) <= 1,
            qPrintable(Meldung));
        // Saving does not wait either: what was in the way is replaced by a settings file
        // (a folder stays, and only the value is lost).
        Einstellungen::Merken(QStringLiteral("Ansicht/Groesse"), 150);
        if (Art != 3) {
            QFileInfo Neu(Datei);
            QVERIFY(Neu.isFile() && !Neu.isSymLink());
            QCOMPARE(Einstellungen::Lesen(QStringLiteral("Ansicht/Groesse")).toInt(), 150);
        }
        QVERIFY(QFileInfo(QStringLiteral("/dev/zero")).exists());
    }

    // A teacher's notes behind a link stay as they were; the values read through it are kept.
    void verknuepfungWirdErsetzt()
    {
        const QString Notizen = Ordner.path() + QStringLiteral("/notizen.txt");
        {
            QFile N(Notizen);
            QVERIFY(N.open(QIODevice::WriteOnly));
            N.write("[Langsam]\nTempo=3\n");
        }
        QVERIFY(QFile::link(Notizen, Datei));
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Langsam/Tempo")).toInt(), 3);
        const QString Meldung
            = Fehlerausgabe([] { Einstellungen::Merken(QStringLiteral("Ansicht/Groesse"), 125); });
        QCOMPARE(Meldung,
            S("brimlo: die Einstellungen „%1“ sind eine symbolische Verknüpfung; sie wird durch "
              "eine eigene Datei ersetzt, ihr Ziel bleibt unverändert\n")
                .arg(Datei));
        QCOMPARE(Inhalt(Notizen), QByteArray("[Langsam]\nTempo=3\n"));
        QVERIFY(!QFileInfo(Datei).isSymLink());
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Ansicht/Groesse")).toInt(), 125);
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Langsam/Tempo")).toInt(), 3);
    }
};

QTEST_GUILESS_MAIN(EinstellungenTest)
#include "Einstellungen_test.moc"
