// The file type as a desktop sees it: the shared-mime-info definition, compiled by
// update-mime-database and read by the toolkit's own MIME database.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QLocale>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Builds one private MIME database for all tests of the suite, since compiling it means running an
// external program. The directory is static for that reason, and the tests only read from it.
class Dateityp : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ordner = new QTemporaryDir;
        // A failed ASSERT leaves this function at once, so the steps below can rely on the
        // directory.
        ASSERT_TRUE(Ordner->isValid());
        const std::filesystem::path Mime = Ordner->path().toStdString() + "/mime";
        std::filesystem::create_directories(Mime / "packages");
        // update-mime-database reads its XML sources from the "packages" folder below the
        // directory it is given, so the definition has to be there before the command runs.
        std::filesystem::copy_file(BRIMLO_MIMEDATEI, Mime / "packages/de.brimlo.Brimlo.xml");
        const std::string Befehl = "update-mime-database '" + Mime.string() + "'";
        ASSERT_EQ(std::system(Befehl.c_str()), 0) << Befehl;
        // Only our definition and the system's, read before the database is first used.
        const std::string Pfade = Ordner->path().toStdString() + ":/usr/share";
        setenv("XDG_DATA_DIRS", Pfade.c_str(), 1);
        // Points to a folder that is never created here, which keeps MIME definitions from the
        // user's own data directory out of the result.
        setenv("XDG_DATA_HOME", (Ordner->path().toStdString() + "/leer").c_str(), 1);
    }
    // Deleting the QTemporaryDir also removes the compiled database from disk.
    static void TearDownTestSuite() { delete Ordner; }
    static inline QTemporaryDir* Ordner = nullptr;
};

}

TEST_F(Dateityp, NameUndInhaltErgebenDenTyp)
{
    QMimeDatabase Datenbank;
    const QByteArray Anfang = "Brimlo-Programm 1\nRegister 1: 2\n01 dec 1\n";
    // Names and contents are varied separately. "ohne-endung" has no suffix, so its type has to
    // come from the first bytes, with or without a UTF-8 byte order mark; the empty exercise can
    // be known by its name only. "Brimlo, ein Programm" starts with the same word but lacks the
    // full header, so it must stay text/plain.
    const struct {
        const char* Name;
        QByteArray Inhalt;
        const char* Typ;
    } Faelle[] = {
        { "aufgabe.brimlo", Anfang, "text/x-brimlo" },
        { "AUFGABE.BRIMLO", Anfang, "text/x-brimlo" },
        { "ohne-endung", Anfang, "text/x-brimlo" },
        { "ohne-endung", "\xEF\xBB\xBF" + Anfang, "text/x-brimlo" },
        { "ohne-endung", "Brimlo, ein Programm\n", "text/plain" },
        { "addieren.brimlo-aufgabe", "Brimlo-Aufgabe 1\nTitel: Addieren\n",
            "text/x-brimlo-aufgabe" },
        { "addieren.brimlo-aufgabe", "", "text/x-brimlo-aufgabe" },
        { "ohne-endung", "Brimlo-Aufgabe 1\nTitel: Addieren\n", "text/x-brimlo-aufgabe" },
        { "ohne-endung",
            "\xEF\xBB\xBF"
            "Brimlo-Aufgabe 1\n",
            "text/x-brimlo-aufgabe" },
    };
    for (const auto& Fall : Faelle) {
        const QString Typ
            = Datenbank.mimeTypeForFileNameAndData(QString::fromUtf8(Fall.Name), Fall.Inhalt)
                  .name();
        EXPECT_EQ(Typ.toStdString(), Fall.Typ) << Fall.Name << ": " << Fall.Inhalt.toStdString();
    }
}

TEST_F(Dateityp, IstTextUndSprichtDeutsch)
{
    QMimeDatabase Datenbank;
    const QMimeType Typ = Datenbank.mimeTypeForName(QStringLiteral("text/x-brimlo"));
    ASSERT_TRUE(Typ.isValid());
    EXPECT_TRUE(Typ.inherits(QStringLiteral("text/plain")));
    // The whole list is compared, so an additional pattern fails the test just as a missing one
    // does.
    EXPECT_EQ(Typ.globPatterns(), QStringList { QStringLiteral("*.brimlo") });
    // comment() picks its translation by the default locale when it is called, so German has to be
    // set first.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Typ.comment().toStdString(), "Brimlo-Programm");
}

TEST_F(Dateityp, AufgabeIstTextUndSprichtDeutsch)
{
    QMimeDatabase Datenbank;
    const QMimeType Typ = Datenbank.mimeTypeForName(QStringLiteral("text/x-brimlo-aufgabe"));
    ASSERT_TRUE(Typ.isValid());
    EXPECT_TRUE(Typ.inherits(QStringLiteral("text/plain")));
    // A glob has to match the whole name, so "*.brimlo" does not also claim files ending in
    // ".brimlo-aufgabe".
    EXPECT_EQ(Typ.globPatterns(), QStringList { QStringLiteral("*.brimlo-aufgabe") });
    // The default locale is process-wide; setting it here too keeps this test independent of which
    // others ran before.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Typ.comment().toStdString(), "Brimlo-Aufgabe");
}
