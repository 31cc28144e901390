// The toolkit's own buttons and menus speak German, whatever the desktop's language.
#include "FensterHilfe.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

using Fenster::S;

// Separators are left out, as they have no wording to compare. The texts keep the & of the access
// key and the shortcut after the tab, so those are checked too.
QStringList Eintraege(QMenu* Menue)
{
    QStringList Texte;
    for (QAction* Aktion : Menue->actions())
        if (!Aktion->isSeparator())
            Texte << Aktion->text();
    return Texte;
}

}

class StandardtexteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An English desktop: the program must not follow it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Runs after the English default is set; the other way round, the test would overwrite any
        // locale the setup chooses.
        AnwendungEinrichten();
    }

    void idsBoxHatDeutscheKnoepfe()
    {
        auto Form = Fenster::NeuesFenster();
        Fenster::Programmiere(Form.get(), { { 1, "Ids" } });
        QString Abbrechen;
        // Must be registered before Start is clicked. The label is read while the box is open, and
        // rejecting the box lets the click return. If no Cancel button is found, Abbrechen stays
        // empty and the comparison fails.
        Fenster::BeimNaechstenDialog([&](QWidget* Dialog) {
            if (auto* Knoepfe = Dialog->findChild<QDialogButtonBox*>()) {
                if (QPushButton* K = Knoepfe->button(QDialogButtonBox::Cancel))
                    Abbrechen = K->text();
            }
            qobject_cast<QDialog*>(Dialog)->reject();
        });
        Fenster::Klicke(Form.get(), QStringLiteral("BitBtnStart"));
        QCOMPARE(Abbrechen, QStringLiteral("Abbrechen"));
    }

    void kontextmenues_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QStringList>("Erwartet");
        QTest::newRow("Eingabe Display")
            << QStringLiteral("EditDisplayEingabe")
            << QStringList { S("&Rückgängig\tStrg+Z"), S("Wieder&herstellen\tStrg+Y"),
                   S("&Ausschneiden\tStrg+X"), S("&Kopieren\tStrg+C"), S("Einf&ügen\tStrg+V"),
                   S("Löschen"), S("Alles auswählen\tStrg+A") };
        // Expects only copying and selecting, without any entry that would change the text.
        QTest::newRow("Anleitung")
            << QStringLiteral("MemoAnleitung")
            << QStringList { S("&Kopieren\tStrg+C"), S("Alles auswählen\tStrg+A") };
    }

    void kontextmenues()
    {
        QFETCH(QString, Name);
        QFETCH(QStringList, Erwartet);
        auto Form = Fenster::NeuesFenster();
        // Qt leaves the deletion of a standard context menu to the caller, so the unique_ptr takes
        // it over.
        std::unique_ptr<QMenu> Menue;
        if (auto* Zeile = Form->findChild<QLineEdit*>(Name))
            Menue.reset(Zeile->createStandardContextMenu());
        else if (auto* Text = Form->findChild<QPlainTextEdit*>(Name))
            Menue.reset(Text->createStandardContextMenu());
        // Fails if the name belongs to neither of the two widget types, because the pointer is
        // then still null.
        QVERIFY(Menue);
        QCOMPARE(Eintraege(Menue.get()), Erwartet);
    }
};

QTEST_MAIN(StandardtexteTest)
#include "Standardtexte_test.moc"
