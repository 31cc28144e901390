#include "Ansicht.h"
#include "FensterHilfe.h"

using namespace Fenster;

class AnsichtTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { AnwendungEinrichten(); }
    void rundreise()
    {
        auto Form = NeuesFenster();
        auto* A = new TAnsicht(*Form);
        Klicke(Form.get(), "ButtonRegister1Plus");
        Klicke(Form.get(), "ButtonRegister1Plus");
        Programmiere(Form.get(), { { 1, "Dec", 1 }, { 2, "Jmp", 0, 1 } });
        QApplication::processEvents();
        auto Zeige = [&](const char* Wann) {
            for (const char* N : { "ButtonJmp", "PanelBefehle", "MemoAnleitung" }) {
                auto* W = Form->findChild<QWidget*>(N);
                qWarning() << Wann << N << W->style()->metaObject()->className() << W->palette().color(QPalette::Window) << W->palette().color(QPalette::Button) << W->palette().color(QPalette::Base) << W->testAttribute(Qt::WA_SetPalette) << W->palette().resolveMask() << W->testAttribute(Qt::WA_StyleSheet) << W->autoFillBackground() << W->testAttribute(Qt::WA_Hover) << W->testAttribute(Qt::WA_StyledBackground);
            }
        };
        Zeige("vorher");
        const QImage Vorher = Form->grab().toImage();
        Vorher.save("/tmp/ansicht-100.png");
        for (int p : { 125, 150, 175, 200 }) {
            A->SetzeGroesse(p);
            QApplication::processEvents();
            Form->grab().toImage().save(QStringLiteral("/tmp/ansicht-%1.png").arg(p));
        }
        A->SetzeGroesse(100);
        QApplication::processEvents();
        Form->grab().toImage().save("/tmp/ansicht-100z.png");
        A->SetzeGroesse(200);
        A->SetzeKontrast(true);
        QApplication::processEvents();
        Form->grab().toImage().save("/tmp/ansicht-k200.png");
        A->SetzeGroesse(100);
        QApplication::processEvents();
        Form->grab().toImage().save("/tmp/ansicht-k100.png");
        A->SetzeKontrast(false);
        QApplication::processEvents();
        Zeige("nachher");
        const QImage Nachher = Form->grab().toImage();
        Nachher.save("/tmp/ansicht-100b.png");
        QCOMPARE(Nachher.size(), Vorher.size());
        QVERIFY(Nachher == Vorher);
    }
};

QTEST_MAIN(AnsichtTest)
#include "Ansicht_test.moc"
