#include "Darstellung.h"

#include "Bilder.h"
#include "Fensterplatz.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace {

QFont Vergroessert(QFont Schrift, qreal Faktor)
{
    if (Schrift.pixelSize() > 0)
        Schrift.setPixelSize(std::max(1, qRound(Schrift.pixelSize() * Faktor)));
    else if (Schrift.pointSizeF() > 0)
        Schrift.setPointSizeF(Schrift.pointSizeF() * Faktor);
    return Schrift;
}

// Each edge to the nearest pixel, so that widgets that touched or overlapped by a pixel at
// 100 % still do.
QRect Vergroessert(const QRect& Lage, qreal Faktor)
{
    const int Links = qRound(Lage.x() * Faktor);
    const int Oben = qRound(Lage.y() * Faktor);
    return QRect(Links, Oben, qRound((Lage.x() + Lage.width()) * Faktor) - Links,
        qRound((Lage.y() + Lage.height()) * Faktor) - Oben);
}

bool IstLampe(const QWidget* W)
{
    const QString Name = W->objectName();
    return qobject_cast<const QPushButton*>(W)
        && (Name.startsWith(QLatin1String("BitBtnRegister"))
            || Name.startsWith(QLatin1String("BitBtnSpeicherRegister")));
}

// Placed by the window itself after every resize: the status bar and the scroll bars.
bool VomFensterGelegt(const QWidget* W)
{
    const QString Name = W->objectName();
    return Name == QLatin1String("StatusBar") || Name.startsWith(QLatin1String("Bildlauf"));
}

}

TDarstellung::TDarstellung(QWidget& Fenster, std::function<void(qreal)> Rahmen)
    : QObject(&Fenster)
    , Form(&Fenster)
    , RahmenSetzen(std::move(Rahmen))
{
    FensterEigeneSchrift = Form->testAttribute(Qt::WA_SetFont);
    Fensterschrift = Form->font();
    FensterStil = Form->styleSheet();
    Erfassen(Form, true);
}

void TDarstellung::Massstab(qreal Neu)
{
    if (Neu == F)
        return;
    if (F == 1.0) {
        Grundgroesse = Form->size();
        Grundort = Form->pos();
        // Widgets made since, by the window or an addition, at their first size.
        if (!KontrastAn)
            Erfassen(Form, true);
    }
    F = Neu;
    Anwenden();
    FensterGroesse();
    Beobachten();
}

void TDarstellung::Kontrast(bool An)
{
    if (An == KontrastAn)
        return;
    if (An && F == 1.0)
        Erfassen(Form, true);
    KontrastAn = An;
    Anwenden();
    Beobachten();
}

void TDarstellung::Erfassen(QWidget* Eltern, bool LageMitwachsen)
{
    // The scroll bars of the window's scrolling move the frame's parts; their places at 100 %
    // are where they would be unscrolled.
    QPoint Versatz;
    if (Eltern == Form) {
        if (auto* Bar = Form->findChild<QScrollBar*>(QStringLiteral("BildlaufWaagrecht")))
            Versatz.rx() = Bar->value();
        if (auto* Bar = Form->findChild<QScrollBar*>(QStringLiteral("BildlaufSenkrecht")))
            Versatz.ry() = Bar->value();
    }
    for (QObject* Kind : Eltern->children()) {
        auto* W = qobject_cast<QWidget*>(Kind);
        if (!W || W->isWindow())
            continue;
        const bool Selbst = VomFensterGelegt(W);
        const bool Innen = !Selbst && !qobject_cast<QAbstractScrollArea*>(W) && !W->layout();
        if (Erfasst.contains(W)) {
            Erfassen(W, LageMitwachsen && Innen);
            continue;
        }
        Erfasst.insert(W);
        TMass Mass;
        Mass.Widget = W;
        Mass.Lage = W->geometry().translated(Versatz);
        Mass.LageMitwachsen = LageMitwachsen && !Selbst;
        Mass.EigeneSchrift = W->testAttribute(Qt::WA_SetFont);
        Mass.Schrift = W->font();
        Mass.EigeneFarben = W->testAttribute(Qt::WA_SetPalette);
        Mass.Farben = W->palette();
        Mass.Hover = W->testAttribute(Qt::WA_Hover);
        Mass.GestylterHintergrund = W->testAttribute(Qt::WA_StyledBackground);
        if (auto* Knopf = qobject_cast<QAbstractButton*>(W)) {
            Mass.Symbolgroesse = Knopf->iconSize();
            Mass.Symbol = Knopf->icon();
            Mass.Lampe = IstLampe(W);
        }
        if (auto* Label = qobject_cast<QLabel*>(W))
            Mass.Textbreit = !Label->wordWrap() && W->size() == W->sizeHint();
        if (auto* Rahmen = qobject_cast<QFrame*>(W); Rahmen
            && (Rahmen->frameShape() == QFrame::Panel || Rahmen->frameShape() == QFrame::Box))
            Mass.Linienbreite = Rahmen->lineWidth();
        Masse.push_back(Mass);
        if (auto* Tabelle = qobject_cast<QTableWidget*>(W)) {
            TTabelle T;
            T.Tabelle = Tabelle;
            for (int i = 0; i < Tabelle->columnCount(); ++i)
                T.Spalten.push_back(Tabelle->columnWidth(i));
            for (int i = 0; i < Tabelle->rowCount(); ++i)
                T.Zeilen.push_back(Tabelle->rowHeight(i));
            for (int Z = 0; Z < Tabelle->rowCount(); ++Z)
                for (int S = 0; S < Tabelle->columnCount(); ++S)
                    if (QTableWidgetItem* Zelle = Tabelle->item(Z, S);
                        Zelle && Zelle->data(Qt::FontRole).isValid()) {
                        T.Kopfzellen.emplace_back(Z, S);
                        T.KopfSchriften.push_back(Zelle->font());
                        T.KopfHintergruende.push_back(Zelle->background());
                    }
            Tabellen.push_back(T);
        }
        // What a scroll area or a layout holds is placed by it.
        Erfassen(W, LageMitwachsen && Innen);
    }
}

QString TDarstellung::Stilvorlage() const
{
    if (!KontrastAn)
        return FensterStil;
    const qreal f = F;
    const int Linie = std::max(1, qRound(f));
    const int Fokus = std::max(2, qRound(3 * f));
    // Black and white with yellow for what is chosen: every text at least 7:1 against its
    // background, the keyboard focus a thick yellow frame.
    return QStringLiteral(
        "QWidget { background-color: #000000; color: #ffffff; }"
        "QFrame#PanelComputer, QFrame#PanelBefehle, QFrame#PanelAnleitung"
        " { border: %1px solid #ffffff; }"
        "QPushButton { background-color: #000000; color: #ffffff; border: %1px solid #ffffff; }"
        "QPushButton:hover { background-color: #303030; }"
        "QPushButton:pressed { background-color: #ffff00; color: #000000; }"
        "QPushButton:disabled { border: %1px solid #a0a0a0; }"
        "QLineEdit { background-color: #000000; color: #ffffff; border: %1px solid #ffffff;"
        " selection-background-color: #ffff00; selection-color: #000000; }"
        "QPlainTextEdit, QAbstractItemView { background-color: #000000; color: #ffffff;"
        " gridline-color: #ffffff; selection-background-color: #ffff00;"
        " selection-color: #000000; }"
        "QLabel#PanelDisplay { background-color: #000000; color: #00ff00;"
        " border: %1px solid #ffffff; }"
        "QLabel#StatusBarPanel0, QLabel#StatusBarPanel1 { border: %1px solid #ffffff; }"
        "QMenu { background-color: #000000; color: #ffffff; border: %1px solid #ffffff; }"
        "QMenu::item:selected { background-color: #ffff00; color: #000000; }"
        "QMenu::item:disabled { color: #a0a0a0; }"
        "QMenu::separator { height: %1px; background-color: #ffffff; margin: %3px %4px; }"
        "QToolTip { background-color: #000000; color: #ffffff; border: %1px solid #ffffff; }"
        "QPushButton:focus, QLineEdit:focus, QPlainTextEdit:focus, QAbstractItemView:focus"
        " { border: %2px solid #ffff00; }")
        .arg(Linie)
        .arg(Fokus)
        .arg(std::max(1, qRound(3 * f)))
        .arg(std::max(1, qRound(6 * f)));
}

void TDarstellung::Anwenden()
{
    const qreal f = F;
    const bool Grund = F == 1.0;
    const bool Wie100 = Grund && !KontrastAn;
    const bool Anzeigen = Form->updatesEnabled();
    Form->setUpdatesEnabled(false);

    if (Form->styleSheet() != Stilvorlage())
        Form->setStyleSheet(Stilvorlage());
    if (Grund)
        Form->setFont(FensterEigeneSchrift ? Fensterschrift : QFont());
    else
        Form->setFont(Vergroessert(Fensterschrift, f));

    for (const TMass& Mass : Masse) {
        QWidget* W = Mass.Widget;
        if (!W)
            continue;
        // The style sheet leaves its colours behind when it goes.
        if (!KontrastAn) {
            // Parents come first, so each child takes its parent's colours again.
            W->setPalette(Mass.EigeneFarben ? Mass.Farben : QPalette());
            W->setAttribute(Qt::WA_Hover, Mass.Hover);
            W->setAttribute(Qt::WA_StyledBackground, Mass.GestylterHintergrund);
        }
        // A style sheet stops fonts from passing to children, so outside the default look
        // every widget gets the font it had, at the size it is drawn at.
        if (Mass.EigeneSchrift || !Wie100)
            W->setFont(Wie100 ? Mass.Schrift : Vergroessert(Mass.Schrift, f));
        else if (W->testAttribute(Qt::WA_SetFont))
            W->setFont(QFont());
        if (Mass.LageMitwachsen) {
            QRect Lage = Vergroessert(Mass.Lage, f);
            // A larger font's text grows a pixel or two more than its place: it must not be cut.
            if (Mass.Textbreit && !Grund)
                Lage.setSize(Lage.size().expandedTo(W->sizeHint()));
            if (W->geometry() != Lage)
                W->setGeometry(Lage);
        }
        // A panel's edge grows with it: 2 pixels from 150 % on.
        if (Mass.Linienbreite > 0) {
            auto* Rahmen = static_cast<QFrame*>(W);
            const int Linie
                = Grund ? Mass.Linienbreite : std::max(1, qRound(Mass.Linienbreite * f));
            if (Rahmen->lineWidth() != Linie)
                Rahmen->setLineWidth(Linie);
        }
        if (auto* Knopf = qobject_cast<QAbstractButton*>(W);
            Knopf && Mass.Symbolgroesse.isValid()) {
            const QSize Symbol = Grund ? Mass.Symbolgroesse
                                       : QSize(qRound(Mass.Symbolgroesse.width() * f),
                                           qRound(Mass.Symbolgroesse.height() * f));
            Knopf->setIconSize(Symbol);
            if (Mass.Lampe) {
                // Drawn afresh at the size it is shown at.
                if (KontrastAn)
                    Knopf->setIcon(Bilder::KontrastSymbol(f));
                else if (Grund)
                    Knopf->setIcon(Mass.Symbol);
                else
                    Knopf->setIcon(Bilder::LampenSymbol(f));
            }
        }
    }

    for (const TTabelle& T : Tabellen) {
        QTableWidget* Tabelle = T.Tabelle;
        if (!Tabelle)
            continue;
        auto Abschnitte = [f](QHeaderView* Kopf, const std::vector<int>& Groessen) {
            int Bisher = 0;
            for (std::size_t i = 0; i < Groessen.size(); ++i) {
                const int Von = qRound(Bisher * f);
                Bisher += Groessen[i];
                const int Groesse = qRound(Bisher * f) - Von;
                if (Kopf->sectionSize(static_cast<int>(i)) != Groesse)
                    Kopf->resizeSection(static_cast<int>(i), Groesse);
            }
        };
        Abschnitte(Tabelle->horizontalHeader(), T.Spalten);
        Abschnitte(Tabelle->verticalHeader(), T.Zeilen);
        for (std::size_t i = 0; i < T.Kopfzellen.size(); ++i) {
            QTableWidgetItem* Zelle = Tabelle->item(T.Kopfzellen[i].first, T.Kopfzellen[i].second);
            if (!Zelle)
                continue;
            Zelle->setFont(Grund ? T.KopfSchriften[i] : Vergroessert(T.KopfSchriften[i], f));
            // The header row's button face would carry white text in the high-contrast look.
            Zelle->setBackground(KontrastAn ? QBrush(QColor(0, 0, 128)) : T.KopfHintergruende[i]);
        }
    }

    // Hidden ones too: a menu kept for the next time is not made again.
    for (QWidget* Fenster : QApplication::topLevelWidgets())
        if (Fenster != Form)
            this->Fremdfenster(Fenster);

    RahmenSetzen(f);
    Form->setUpdatesEnabled(Anzeigen);
}

void TDarstellung::FensterGroesse()
{
    const qreal f = F;
    const bool Grund = F == 1.0;
    if (!Form->isMaximized() && !Form->isFullScreen()) {
        QSize Ziel = Grund
            ? Grundgroesse
            : QSize(qRound(Grundgroesse.width() * f), qRound(Grundgroesse.height() * f));
        if (const QScreen* Bildschirm = Form->screen(); Bildschirm && !Grund) {
            // Larger than the screen, it scrolls as a small window does.
            const QRect Frei = Bildschirm->availableGeometry();
            const QSize Rahmen = Form->frameGeometry().size() - Form->size();
            Ziel = Ziel.boundedTo(Frei.size() - Rahmen);
            QPoint Ort = Form->pos();
            Einpassen = !Form->isVisible();
            if (!Form->isVisible()) {
                // At start-up: centred, as at 100 %.
                Ort = QPoint(Frei.x() + (Frei.width() - Ziel.width() - Rahmen.width()) / 2,
                    Frei.y() + (Frei.height() - Ziel.height() - Rahmen.height()) / 2);
            }
            const int Rechts = Frei.right() + 1 - Ziel.width() - Rahmen.width();
            const int Unten = Frei.bottom() + 1 - Ziel.height() - Rahmen.height();
            Ort.setX(std::max(Frei.left(), std::min(Ort.x(), Rechts)));
            Ort.setY(std::max(Frei.top(), std::min(Ort.y(), Unten)));
            if (Ort != Form->pos())
                Form->move(Ort);
        }
        if (Ziel.isValid() && Form->size() != Ziel)
            Form->resize(Ziel);
        // Back at 100 %, where it was before it grew.
        if (Grund && Form->isVisible() && Form->pos() != Grundort)
            Form->move(Grundort);
    }
}

void TDarstellung::Fremdfenster(QWidget* Fenster)
{
    auto Eintrag = std::find_if(Fremde.begin(), Fremde.end(),
        [Fenster](const TFremdfenster& E) { return E.Fenster == Fenster; });
    if (Eintrag == Fremde.end()) {
        if (F == 1.0 && !KontrastAn)
            return;
        bool Fremd = true;
        for (const QWidget* W = Fenster->parentWidget(); W && Fremd; W = W->parentWidget())
            Fremd = W != Form;
        Fremde.push_back({ Fenster, Fenster->testAttribute(Qt::WA_SetFont), Fenster->font(), Fremd,
            Fenster->styleSheet(), {} });
        Eintrag = Fremde.end() - 1;
    }
    if (F == 1.0)
        Fenster->setFont(Eintrag->EigeneSchrift ? Eintrag->Schrift : QFont());
    else
        Fenster->setFont(Vergroessert(Eintrag->Schrift, F));
    // A menu of its own, such as a submenu of the context menu, takes the high-contrast look
    // too.
    if (Eintrag->Fremd) {
        const QString Stil = KontrastAn ? Stilvorlage() : Eintrag->Stil;
        if (Fenster->styleSheet() != Stil)
            Fenster->setStyleSheet(Stil);
    }
    for (QWidget* Kind : Fenster->findChildren<QWidget*>())
        if (!Kind->isWindow() && Kind->window() == Fenster)
            Kindschrift(*Eintrag, Kind);
    Fremde.erase(std::remove_if(Fremde.begin(), Fremde.end(),
                     [](const TFremdfenster& E) { return !E.Fenster; }),
        Fremde.end());
}

void TDarstellung::Kindschrift(TFremdfenster& Eintrag, QWidget* Kind)
{
    auto K = std::find_if(Eintrag.Kinder.begin(), Eintrag.Kinder.end(),
        [Kind](const TKind& E) { return E.Widget == Kind; });
    if (K == Eintrag.Kinder.end()) {
        if (!KontrastAn)
            return;
        const QFont Schrift = Kind->font();
        Eintrag.Kinder.push_back(
            { Kind, Kind->testAttribute(Qt::WA_SetFont), Schrift.weight(), Schrift.italic() });
        K = Eintrag.Kinder.end() - 1;
    }
    // The high-contrast look's style sheet stops fonts from passing to children, so in another
    // window each widget is given the window's font at the size chosen, in its own weight.
    QFont Schrift;
    if (KontrastAn) {
        Schrift = F == 1.0 ? Eintrag.Schrift : Vergroessert(Eintrag.Schrift, F);
        Schrift.setWeight(static_cast<QFont::Weight>(K->Gewicht));
        Schrift.setItalic(K->Kursiv);
    } else if (K->EigeneSchrift) {
        // Only what it set itself, so that its size follows the window's again.
        Schrift.setWeight(static_cast<QFont::Weight>(K->Gewicht));
        Schrift.setItalic(K->Kursiv);
    }
    Kind->setFont(Schrift);
    Eintrag.Kinder.erase(std::remove_if(Eintrag.Kinder.begin(), Eintrag.Kinder.end(),
                             [](const TKind& E) { return !E.Widget; }),
        Eintrag.Kinder.end());
}

void TDarstellung::Beobachten()
{
    if (F == 1.0 && !KontrastAn)
        qApp->removeEventFilter(this);
    else
        qApp->installEventFilter(this);
}

bool TDarstellung::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    // The window manager's frame is known only once it has placed the window; then a window
    // grown at start-up must still fit the screen, its status bar in sight.
    if (Einpassen && Ziel == Form
        && (Ereignis->type() == QEvent::Move || Ereignis->type() == QEvent::Show)
        && Form->frameGeometry().size() != Form->size()) {
        Einpassen = false;
        // Only shrunk and moved as far as it must: an exercise may have narrowed it meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (F != 1.0)
                Fensterplatz::Einpassen(*Form);
        });
    }
    // Every other window, menu and hint grows with the main window and takes its look.
    if (Ereignis->type() == QEvent::Polish) {
        auto* W = qobject_cast<QWidget*>(Ziel);
        if (W && W->isWindow() && W != Form)
            Fremdfenster(W);
        // A widget made later in another window, such as a dialog's list filled when it shows.
        else if (W && KontrastAn && W->window() != Form) {
            const auto Eintrag = std::find_if(Fremde.begin(), Fremde.end(),
                [Fenster = W->window()](const TFremdfenster& E) { return E.Fenster == Fenster; });
            if (Eintrag != Fremde.end())
                Kindschrift(*Eintrag, W);
        }
    }
    return QObject::eventFilter(Ziel, Ereignis);
}
