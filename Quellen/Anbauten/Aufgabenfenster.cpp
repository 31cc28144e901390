#include "Aufgabenfenster.h"

#include "Aufgabenzugang.h"
#include "Bausteine.h"
#include "Fallspalten.h"
#include "Fallsprache.h"
#include "Fensterplatz.h"
#include "Lektionstexte.h"
#include "Pruefung.h"
#include "Sammelaenderung.h"
#include "Sprechweise.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Bausteine::Q;

enum TSpalte : int { SpalteFall, SpalteVorher, SpalteErwartet, SpalteErgebnis, Spaltenzahl };

// Whether a line or cell passed; absent on lines and cells without a verdict.
constexpr int UrteilRolle = Qt::UserRole + 1;

// Green and red as strong as their background needs: dark on a light one, light on a dark one
// such as the high-contrast look's black. Either keeps a contrast of 7:1 or more.
QColor Urteilsfarbe(bool Bestanden, const QColor& Hintergrund)
{
    const bool Dunkel = Hintergrund.lightness() < 128;
    if (Bestanden)
        return Dunkel ? QColor(120, 230, 120) : QColor(0, 100, 0);
    return Dunkel ? QColor(255, 140, 140) : QColor(170, 0, 0);
}

// Bold in whatever size the window's font has, so that a larger font grows the headings too.
QLabel* Ueberschrift(const QString& Text, const char* Name)
{
    auto* Label = new QLabel(Text);
    Label->setObjectName(QLatin1String(Name));
    QFont Fett;
    Fett.setBold(true);
    Label->setFont(Fett);
    return Label;
}

// Text from the teacher's file is shown as it is written, never read as markup.
QLabel* Textfeld(const QString& Text, const char* Name, const QString& Vorlesename)
{
    auto* Label = new QLabel;
    Label->setObjectName(QLatin1String(Name));
    Label->setText(Text);
    Label->setTextFormat(Qt::PlainText);
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label->setFocusPolicy(Qt::StrongFocus);
    // Its name is its text, so that a screen reader reads the task itself.
    Label->setAccessibleDescription(Vorlesename);
    return Label;
}

// The summary is a notification for a screen reader: shown afresh whenever it changes, it is
// read out wherever the focus is, as the verdict is what a pupil waits for after "Prüfen". The
// message after "Fall einstellen" is not: the main window's status bar announces it already.
// It says what its property "Ansage" holds, the summary with the first failure, where it has it.
class TMeldungZugang : public QAccessibleWidget {
public:
    explicit TMeldungZugang(QLabel* Label)
        : QAccessibleWidget(Label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text Art) const override
    {
        const QVariant Ansage = widget()->property("Ansage");
        if ((Art == QAccessible::Name || Art == QAccessible::Value) && Ansage.isValid())
            return Ansage.toString();
        if (Art == QAccessible::Name || Art == QAccessible::Value)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(Art);
    }
};

// By objectName alone: a widget may be asked for its interface before it has its parent.
QAccessibleInterface* Fabrik(const QString&, QObject* Objekt)
{
    if (!Objekt || !Objekt->isWidgetType())
        return nullptr;
    auto* W = static_cast<QWidget*>(Objekt);
    if (W->objectName() == QLatin1String("Aufgabenfenster") && W->inherits("TAufgabenfenster"))
        return new QAccessibleWidget(W, QAccessible::Window);
    auto* Label = qobject_cast<QLabel*>(W);
    if (Label && Label->objectName() == QLatin1String("AufgabeZusammenfassung"))
        return new TMeldungZugang(Label);
    return nullptr;
}

// The task and the rules as tall as their text needs, up to twenty lines: a long text
// scrolls, so that the cases and "Prüfen" always stay in the window.
class TTextbereich : public QScrollArea {
public:
    explicit TTextbereich(QWidget* Inhalt)
    {
        setObjectName(QStringLiteral("AufgabeTextbereich"));
        setAccessibleName(QStringLiteral("Aufgabe und Regeln"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setWidget(Inhalt);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }

    QSize sizeHint() const override
    {
        const int Breite = viewport()->width() > 50 ? viewport()->width() : 380;
        int Hoehe = widget()->heightForWidth(Breite);
        if (Hoehe < 0)
            Hoehe = widget()->sizeHint().height();
        const int Hoechstens = fontMetrics().lineSpacing() * 20;
        return { QScrollArea::sizeHint().width(), std::min(Hoehe, Hoechstens) };
    }
    QSize minimumSizeHint() const override
    {
        return { 0, std::min(sizeHint().height(), fontMetrics().lineSpacing() * 4) };
    }

protected:
    void resizeEvent(QResizeEvent* Ereignis) override
    {
        QScrollArea::resizeEvent(Ereignis);
        // A new width wraps the text anew, and with it the height it needs.
        if (Ereignis->size().width() != Ereignis->oldSize().width())
            updateGeometry();
    }
};

}

QString TAufgabenfenster::Titel(const Aufgabe::TAufgabe& Aufgabe)
{
    return Q(Lektionstexte::Fenstertitel(Aufgabe));
}

TAufgabenfenster::TAufgabenfenster(Aufgabe::TAufgabe Aufgabe, QAction* Pruefen, QWidget* Eltern)
    : QWidget(Eltern, Qt::Window)
    , A(std::move(Aufgabe))
{
    // Once, before the first summary exists: the toolkit keeps the first interface it makes.
    static const bool Eingerichtet = (QAccessible::installFactory(Fabrik), true);
    (void)Eingerichtet;

    setObjectName(QStringLiteral("Aufgabenfenster"));
    setWindowTitle(Titel(A));
    setAccessibleName(Titel(A));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* Spalte = new QVBoxLayout(this);

    auto* Oben = new QWidget;
    auto* Kopf = new QVBoxLayout(Oben);
    Kopf->setContentsMargins(0, 0, 0, 0);
    QStringList Absaetze;
    for (const std::string& Absatz : A.Absaetze)
        Absaetze << Q(Absatz);
    Kopf->addWidget(Ueberschrift(QStringLiteral("Aufgabe"), "AufgabeUeberschrift"));
    Kopf->addWidget(Textfeld(
        Absaetze.join(QStringLiteral("\n\n")), "AufgabeText", QStringLiteral("Aufgabentext")));

    const std::vector<std::string> Regeln = Aufgabe::RegelTexte(A.Regeln);
    if (!Regeln.empty()) {
        QStringList Zeilen;
        for (const std::string& Regel : Regeln)
            Zeilen << Q(Regel);
        Kopf->addWidget(Ueberschrift(QStringLiteral("Regeln"), "AufgabeRegelnUeberschrift"));
        Kopf->addWidget(Textfeld(Zeilen.join(u'\n'), "AufgabeRegeln", QStringLiteral("Regeln")));
    }
    Spalte->addWidget(new TTextbereich(Oben));

    Spalte->addWidget(Ueberschrift(QStringLiteral("Fälle"), "AufgabeFaelleUeberschrift"));
    Faelle = new QTreeWidget;
    Faelle->setObjectName(QStringLiteral("AufgabeFaelle"));
    Faelle->setAccessibleName(QStringLiteral("Fälle"));
    Faelle->setColumnCount(Spaltenzahl);
    Faelle->setHeaderLabels({ QStringLiteral("Fall"), QStringLiteral("Vorher"),
        QStringLiteral("Erwartet"), QStringLiteral("Ergebnis") });
    Faelle->setRootIsDecorated(false);
    // A long case wraps in its column instead of pushing the others out of the window.
    Faelle->setWordWrap(true);
    Fallspalten::Umbrechen(Faelle);
    Faelle->setUniformRowHeights(false);
    Faelle->setAllColumnsShowFocus(true);
    Faelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Faelle->header()->setStretchLastSection(false);
    Faelle->header()->setSectionResizeMode(SpalteFall, QHeaderView::ResizeToContents);
    Faelle->header()->setSectionResizeMode(SpalteVorher, QHeaderView::Stretch);
    Faelle->header()->setSectionResizeMode(SpalteErwartet, QHeaderView::Stretch);
    Faelle->header()->setSectionResizeMode(SpalteErgebnis, QHeaderView::ResizeToContents);
    QList<QTreeWidgetItem*> Zeilen;
    for (std::size_t i = 0; i < A.Faelle.size(); ++i) {
        const int Nummer = static_cast<int>(i) + 1;
        const Lektionstexte::TFalltexte Texte = Lektionstexte::Falltexte(A.Faelle[i], Nummer);
        const QString Vorher = Q(Texte.Vorher);
        const QString Nachher = Q(Texte.Erwartet);
        auto* Zeile = new QTreeWidgetItem({ Q(Texte.Name), Vorher, Nachher, QString() });
        Zeile->setData(SpalteFall, Qt::UserRole, Nummer);
        Zeile->setToolTip(SpalteVorher, Vorher);
        Zeile->setToolTip(SpalteErwartet, Nachher);
        // Read cell by cell, the two sides would sound alike; and in words, not symbols.
        Zeile->setData(SpalteVorher, Qt::AccessibleTextRole, Q(Fallsprache::Vorher(A.Faelle[i])));
        Zeile->setData(
            SpalteErwartet, Qt::AccessibleTextRole, Q(Fallsprache::Erwartet(A.Faelle[i])));
        Zeilen << Zeile;
    }
    Faelle->addTopLevelItems(Zeilen);
    Spalte->addWidget(Faelle, 2);

    auto* Knoepfe = new QHBoxLayout;
    KnopfFallEinstellen = new QPushButton(QStringLiteral("Fall einstellen"));
    KnopfFallEinstellen->setObjectName(QStringLiteral("KnopfFallEinstellen"));
    KnopfFallEinstellen->setToolTip(
        QStringLiteral("Stellt den gewählten Fall im Hauptfenster ein: Lampen und Eingabe "
                       "Display wie vor seinem Start. Dann Start oder Einzelschritt."));
    auto* KnopfPruefen = new QPushButton(QStringLiteral("Prüfen"));
    KnopfPruefen->setObjectName(QStringLiteral("KnopfPruefen"));
    KnopfPruefen->setToolTip(QStringLiteral("Prüft das Programm im Hauptfenster (F5)."));
    KnopfPruefen->setAccessibleDescription(
        QStringLiteral("Prüft das Programm im Hauptfenster mit allen Fällen, Taste F5."));
    Knoepfe->addWidget(KnopfFallEinstellen);
    Knoepfe->addStretch(1);
    Knoepfe->addWidget(KnopfPruefen);
    Spalte->addLayout(Knoepfe);
    Meldung = new QLabel;
    Meldung->setObjectName(QStringLiteral("AufgabeMeldung"));
    Meldung->setTextFormat(Qt::PlainText);
    Meldung->setWordWrap(true);
    Meldung->hide();
    Spalte->addWidget(Meldung);

    Spalte->addWidget(Ueberschrift(QStringLiteral("Ergebnis"), "AufgabeErgebnisUeberschrift"));
    Ergebnisliste = new QListWidget;
    Ergebnisliste->setObjectName(QStringLiteral("AufgabeErgebnis"));
    Ergebnisliste->setAccessibleName(QStringLiteral("Ergebnis"));
    Ergebnisliste->setWordWrap(true);
    Ergebnisliste->setUniformItemSizes(false);
    Spalte->addWidget(Ergebnisliste, 1);
    Zusammenfassung = new QLabel;
    Zusammenfassung->setObjectName(QStringLiteral("AufgabeZusammenfassung"));
    Zusammenfassung->setText(Q(Lektionstexte::NochNichtGeprueft));
    Zusammenfassung->setTextFormat(Qt::PlainText);
    Zusammenfassung->setWordWrap(true);
    Zusammenfassung->setAccessibleDescription(QStringLiteral("Zusammenfassung"));
    QFont Fett;
    Fett.setBold(true);
    Zusammenfassung->setFont(Fett);
    Spalte->addWidget(Zusammenfassung);

    Ergebnisliste->installEventFilter(this);
    Aufgabenzugang::Listen({ Faelle, Ergebnisliste });

    addAction(Pruefen);
    connect(KnopfPruefen, &QPushButton::clicked, Pruefen, &QAction::trigger);
    connect(KnopfFallEinstellen, &QPushButton::clicked, this,
        &TAufgabenfenster::GewaehltenFallEinstellen);
    connect(Faelle, &QTreeWidget::itemActivated, this, &TAufgabenfenster::GewaehltenFallEinstellen);
    connect(Faelle, &QTreeWidget::currentItemChanged, this, &TAufgabenfenster::WahlGeaendert);

    // The first case a pupil can set up is chosen, so that the button works at once.
    for (QTreeWidgetItem* Zeile : std::as_const(Zeilen))
        if (!A.Faelle[static_cast<std::size_t>(Zeile->data(SpalteFall, Qt::UserRole).toInt() - 1)]
                 .Verborgen) {
            Faelle->setCurrentItem(Zeile);
            break;
        }
    WahlGeaendert();

    // Top to bottom, as the window reads; it opens on "Prüfen".
    QWidget* Vorig = nullptr;
    for (QWidget* W : { findChild<QWidget*>(QStringLiteral("AufgabeText")),
             findChild<QWidget*>(QStringLiteral("AufgabeRegeln")), static_cast<QWidget*>(Faelle),
             static_cast<QWidget*>(KnopfFallEinstellen), static_cast<QWidget*>(KnopfPruefen),
             static_cast<QWidget*>(Ergebnisliste) }) {
        if (!W)
            continue;
        if (Vorig)
            setTabOrder(Vorig, W);
        Vorig = W;
    }
    KnopfPruefen->setFocus();
}

int TAufgabenfenster::GewaehlterFall() const
{
    const QTreeWidgetItem* Zeile = Faelle->currentItem();
    if (!Zeile)
        return 0;
    const int Nummer = Zeile->data(SpalteFall, Qt::UserRole).toInt();
    if (Nummer < 1 || Nummer > static_cast<int>(A.Faelle.size())
        || A.Faelle[static_cast<std::size_t>(Nummer - 1)].Verborgen)
        return 0;
    return Nummer;
}

void TAufgabenfenster::WahlGeaendert()
{
    const int Nummer = GewaehlterFall();
    KnopfFallEinstellen->setEnabled(Nummer > 0);
    KnopfFallEinstellen->setAccessibleDescription(
        Q(Lektionstexte::FallEinstellenBeschreibung(Nummer)));
}

void TAufgabenfenster::GewaehltenFallEinstellen()
{
    if (const int Nummer = GewaehlterFall())
        emit FallEinstellenGewuenscht(Nummer);
}

void TAufgabenfenster::ErgebnisZeigen(const Pruefung::TErgebnis& Ergebnis)
{
    setUpdatesEnabled(false);
    // What "Fall einstellen" said is past once the program is checked.
    Meldung->hide();
    Ergebnisliste->clear();
    Veraltet = false;
    Fallspalten::ErgebnisspalteHalten(Faelle, true);
    const auto Pruefzeilen = Lektionstexte::Pruefzeilen(Ergebnis);
    QStringList Texte;
    for (const Lektionstexte::TPruefzeile& P : Pruefzeilen)
        Texte << Q(P.Text);
    Ergebnisliste->addItems(Texte);
    InEinemZug(Ergebnisliste, [&] {
        for (int i = 0; i < Ergebnisliste->count(); ++i) {
            const Lektionstexte::TPruefzeile& P = Pruefzeilen[std::size_t(i)];
            Ergebnisliste->item(i)->setData(
                Qt::AccessibleTextRole, Q(Sprechweise::Sprechform(P.Text)));
            Ergebnisliste->item(i)->setData(UrteilRolle, P.Bestanden);
        }
    });
    InEinemZug(Faelle, [&] {
        for (const Pruefung::TFallErgebnis& Fall : Ergebnis.Faelle) {
            if (QTreeWidgetItem* Eintrag = Faelle->topLevelItem(Fall.Nummer - 1)) {
                const QString Urteil = Q(Lektionstexte::Urteil(Fall.Bestanden));
                Eintrag->setText(SpalteErgebnis, Urteil);
                Eintrag->setData(SpalteErgebnis, Qt::AccessibleTextRole,
                    Q(Lektionstexte::ErgebnisVorsatz) + Urteil);
                Eintrag->setData(SpalteErgebnis, UrteilRolle, Fall.Bestanden);
            }
        }
    });
    Fallspalten::ErgebnisspalteHalten(Faelle, false);
    Urteilssatz = Q(Pruefung::Zusammenfassung(Ergebnis));
    Urteilsansage = Q(Fallsprache::Urteil(Ergebnis));
    Zusammenfassung->setText(Urteilssatz);
    Zusammenfassung->setProperty("Ansage", Urteilsansage);
    Zusammenfassung->setProperty("Bestanden", Ergebnis.Bestanden);
    Einfaerben();
    setUpdatesEnabled(true);
    Melden(Zusammenfassung);
}

void TAufgabenfenster::UrteilGilt(bool Gilt)
{
    // Only a verdict shown can go stale, and each change of it is heard once.
    if (!Zusammenfassung->property("Bestanden").isValid() || Gilt != Veraltet)
        return;
    Veraltet = !Gilt;
    Zusammenfassung->setText(Veraltet ? Q(Lektionstexte::ProgrammGeaendert) : Urteilssatz);
    Zusammenfassung->setProperty("Ansage", Veraltet ? Zusammenfassung->text() : Urteilsansage);
    Einfaerben();
    Melden(Zusammenfassung);
}

void TAufgabenfenster::Einfaerben()
{
    const QColor Grau = palette().color(QPalette::Disabled, QPalette::Text);
    const QColor Liste = Ergebnisliste->palette().color(QPalette::Base);
    InEinemZug(Ergebnisliste, [&] {
        for (int i = 0; i < Ergebnisliste->count(); ++i) {
            QListWidgetItem* Eintrag = Ergebnisliste->item(i);
            Eintrag->setForeground(
                Veraltet ? Grau : Urteilsfarbe(Eintrag->data(UrteilRolle).toBool(), Liste));
        }
    });
    const QColor Baum = Faelle->palette().color(QPalette::Base);
    Fallspalten::ErgebnisspalteHalten(Faelle, true);
    InEinemZug(Faelle, [&] {
        for (int i = 0; i < Faelle->topLevelItemCount(); ++i) {
            QTreeWidgetItem* E = Faelle->topLevelItem(i);
            if (const QVariant Urteil = E->data(SpalteErgebnis, UrteilRolle); Urteil.isValid())
                E->setForeground(
                    SpalteErgebnis, Veraltet ? Grau : Urteilsfarbe(Urteil.toBool(), Baum));
        }
    });
    Fallspalten::ErgebnisspalteHalten(Faelle, false, false);
    if (const QVariant Urteil = Zusammenfassung->property("Bestanden"); Urteil.isValid()) {
        QPalette Farben = Zusammenfassung->palette();
        Farben.setColor(QPalette::WindowText,
            Veraltet ? palette().color(QPalette::WindowText)
                     : Urteilsfarbe(Urteil.toBool(), palette().color(QPalette::Window)));
        Zusammenfassung->setPalette(Farben);
    }
}

bool TAufgabenfenster::eventFilter(QObject* Ziel, QEvent* Ereignis)
{
    // Another look (high contrast, or back from it) colours the verdicts anew.
    if (Ziel == Ergebnisliste && Ereignis->type() == QEvent::PaletteChange)
        Einfaerben();
    return QWidget::eventFilter(Ziel, Ereignis);
}

void TAufgabenfenster::MeldungZeigen(const QString& Text)
{
    Meldung->setText(Text);
    Meldung->show();
}

void TAufgabenfenster::Melden(QLabel* Label)
{
    if (QAccessible::isActive() && isVisible()) {
        // Shown afresh: a screen reader presents a notification as it appears.
        Label->hide();
        Label->show();
    }
}

int TAufgabenfenster::Mindestbreite() const
{
    const int Seiten = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    return std::max(
        minimumSizeHint().width(), Fallspalten::Ganzwortbreite(*Faelle, true, true) + Seiten);
}

void TAufgabenfenster::Nachplatzieren(bool Groesse)
{
    GroesseGeaendert = GroesseGeaendert || Groesse;
    if (PlatzierenAnstehend || !Hauptmasse)
        return;
    PlatzierenAnstehend = true;
    // After the main window has taken its new size, which follows the font of this one.
    QTimer::singleShot(0, this, [this] {
        PlatzierenAnstehend = false;
        QWidget* Haupt = parentWidget();
        if (!Haupt || !isVisible() || isMaximized() || isFullScreen())
            return;
        if (GroesseGeaendert)
            Leihe.Umfang(Hauptmasse().Groesse);
        GroesseGeaendert = false;
        // Back at 100 % the main window takes the size it had there, which may not fit.
        Fensterplatz::Einpassen(*Haupt);
        Platzieren(*Haupt, Hauptmasse);
    });
}

void TAufgabenfenster::Platzieren(QWidget& Haupt, std::function<THauptmasse()> Masse)
{
    const int Bedienbreite = Masse().Bedienbreite;
    // In the font it is shown in, which the view's sizes may have made larger.
    ensurePolished();
    const QScreen* Bildschirm = Haupt.screen();
    if (!Bildschirm)
        return;
    const QRect Rahmen = Haupt.frameGeometry();
    const QSize Rand = Rahmen.size() - Haupt.size();
    // The desktop's frame is known only once a window is shown: the main window's stands in.
    RahmenUnbekannt = frameGeometry() == geometry();
    const QSize EigenerRand = RahmenUnbekannt ? Rand : frameGeometry().size() - size();
    // Whole words as it opens and once the verdicts are in, on one line where there is room.
    const int Seiten = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const int Mindestens = Mindestbreite();
    const int Wunsch = std::max({ sizeHint().width(), 420, Mindestens,
        Fallspalten::Ganzwortbreite(*Faelle, true) + Seiten });
    const int Hoehe = std::max(Haupt.height(), minimumSizeHint().height());
    const Fensterplatz::TNebeneinander Platz = Fensterplatz::Nebeneinander(Rahmen,
        Wunsch + EigenerRand.width(), Mindestens + EigenerRand.width(),
        Hoehe + EigenerRand.height(), Bedienbreite + Rand.width(), Bildschirm->availableGeometry());
    if (Platz.Haupt != Rahmen && !Haupt.isMaximized() && !Haupt.isFullScreen())
        Leihe.Nehmen(Haupt, Platz.Haupt);
    Hauptmasse = std::move(Masse);
    resize(Platz.Neben.size() - EigenerRand);
    move(Platz.Neben.topLeft());
}

void TAufgabenfenster::Einpassen()
{
    const QScreen* Bildschirm = screen();
    if (!Bildschirm || !isVisible() || isMaximized() || isFullScreen() || BeimEinpassen)
        return;
    BeimEinpassen = true;
    const QRect Frei = Bildschirm->availableGeometry();
    const QRect Rahmen = frameGeometry();
    const int Rand = Rahmen.width() - width();
    const int Kopf = Rahmen.height() - height();
    const int Breite = std::max(1, std::min(width(), Frei.width() - Rand));
    const int Hoehe = std::max(1, std::min(height(), Frei.height() - Kopf));
    if (Breite != width() || Hoehe != height())
        resize(Breite, Hoehe);
    const int Links = std::clamp(
        Rahmen.left(), Frei.left(), std::max(Frei.left(), Frei.right() + 1 - width() - Rand));
    const int Oben = std::clamp(
        Rahmen.top(), Frei.top(), std::max(Frei.top(), Frei.bottom() + 1 - height() - Kopf));
    if (QPoint(Links, Oben) != Rahmen.topLeft())
        move(Links, Oben);
    BeimEinpassen = false;
}

bool TAufgabenfenster::event(QEvent* Ereignis)
{
    const bool Ergebnis = QWidget::event(Ereignis);
    switch (Ereignis->type()) {
    case QEvent::Close:
        if (Ereignis->isAccepted())
            Leihe.Zurueckgeben();
        break;
    case QEvent::Move:
        // The desktop's frame is known once it has framed the window: with it, a window placed
        // by the main window's measures may reach past the screen's edge. A move of the user's
        // own is left alone.
        if (RahmenUnbekannt && frameGeometry() != geometry()) {
            RahmenUnbekannt = false;
            // Both frames are known now: where they make the windows overlap, or the main window
            // made room and its frame may push it past the edge, both are placed anew.
            QWidget* Haupt = parentWidget();
            if (Haupt && Hauptmasse
                && (Leihe.Genommen() || frameGeometry().intersects(Haupt->geometry()))) {
                Fensterplatz::Einpassen(*Haupt);
                Platzieren(*Haupt, Hauptmasse);
            }
            Einpassen();
        }
        break;
    case QEvent::Resize:
        // A larger font (the view's sizes) makes the window grow past the screen's edge.
        Einpassen();
        if (Zusammenfassung->property("Bestanden").isValid())
            Fallspalten::ErgebnisspalteHalten(Faelle, false, false);
        break;
    case QEvent::FontChange:
        // The view's sizes: both windows are placed anew, as when it opened.
        Nachplatzieren(true);
        break;
    case QEvent::LayoutRequest:
        // Grown out of the width it was given, e.g. by its verdicts.
        if (isVisible() && width() < Mindestbreite())
            Nachplatzieren(false);
        break;
    default:
        break;
    }
    return Ergebnis;
}
