/*
 * Builds the main window and connects it to the machine M, which holds the state that the widgets
 * show. A button click, or an action passed to Ausfuehren, runs through Klick: the machine is
 * copied, the handler changes it, Neuzeichnen brings the widgets up to date, and Unterschiede
 * compares copy and machine for the signal Geaendert. Typing takes a shorter path of its own in
 * EingabeBearbeitet. When a run needs an input, Eingabe opens a box in the middle of Klick;
 * BoxOffen and WaehrendDerBoxGeschlossen carry a close of the window back into that run.
 */
#include "Unit1.h"

#include "Anwendung.h"
#include "Auswahlteil.h"
#include "Bausteine.h"
#include "Bilder.h"
#include "Bildlauf.h"
#include "Computerteil.h"
#include "Darstellung.h"
#include "Dialoge.h"
#include "Eingabe.h"
#include "Sprechweise.h"
#include "Statusleiste.h"
#include "Zeichen.h"
#include "Zugang.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

using Bausteine::Q;

TFormBrimlo* FormBrimlo = nullptr;

namespace {

constexpr int StatusHoehe = 21;
// Where the instructions begin, right of the last control.
constexpr int AnleitungLinks = 680;

// The index in this array is also the index into Lampen and into Plus, Minus and Reihennamen of
// the computer part, so the order must stay the same in all of them.
constexpr std::array<TReihe, 3> AlleReihen { TReihe::Register1, TReihe::Register2,
    TReihe::SpeicherRegister };

}

TFormBrimlo::TFormBrimlo(QWidget* Eltern)
    : QWidget(Eltern)
{
    Zugang::Vorbereiten();
    FormBrimlo = this;
    setObjectName(QStringLiteral("FormBrimlo"));
    setWindowTitle(QStringLiteral("   Vemo's Brimlo   (V. 2.3)"));
    setWindowIcon(QIcon(QPixmap::fromImage(Bilder::Symbol())));
    // A hint also shows while another window (a worksheet in the browser) is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    resize(Breite, Hoehe);
    if (const QScreen* Bildschirm = QGuiApplication::primaryScreen()) {
        const QRect Flaeche = Bildschirm->geometry();
        move(Flaeche.x() + (Flaeche.width() - Breite) / 2,
            Flaeche.y() + (Flaeche.height() - Hoehe) / 2);
    }

    // The panels come first because the parts are made inside them; the tab order follows the
    // parts because it looks the widgets up by name.
    ErzeugeRahmen();
    ErzeugeComputer();
    ErzeugeBefehle();
    ErzeugeAnleitung();
    SetzeTabReihenfolge();
    Zugang::Einrichten(this);
    std::vector<QWidget*> Rollend { PanelComputer, PanelBefehle, PanelAnleitung };
    for (const char* Name : { "LabelComputer", "LabelAuswahl", "LabelAnleitung" })
        Rollend.push_back(findChild<QLabel*>(QLatin1String(Name), Qt::FindDirectChildrenOnly));
    // Has to exist before Darstellung below, whose callback RahmenMassstab uses it without a null
    // check. The size given is that of the window less the status bar.
    Bildlauf = new TBildlauf(this, QSize(Breite, Hoehe - StatusHoehe), StatusHoehe, Rollend);

    M.SetzeEingabePort(this);
    // The creation event: after every widget exists and before the window is shown.
    Klick(TAktionsart::Programmstart, QStringLiteral("Programmstart"), [this] { M.FormCreate(); });
    StatusBar->Angesagt();
    // Every widget as it was made is the window at scale 1.
    Darstellung = new TDarstellung(*this, [this](qreal Faktor) { RahmenMassstab(Faktor); });
}

TFormBrimlo::~TFormBrimlo()
{
    M.SetzeEingabePort(nullptr);
    if (FormBrimlo == this)
        FormBrimlo = nullptr;
}

void TFormBrimlo::ErzeugeRahmen()
{
    PanelComputer = Bausteine::Panel(this, "PanelComputer", { 16, 24, 464, 680 });
    PanelComputer->setFont(Bausteine::Arial13());
    PanelBefehle = Bausteine::Panel(this, "PanelBefehle", { 488, 24, 186, 680 });
    PanelAnleitung = Bausteine::Panel(this, "PanelAnleitung", { AnleitungLinks, 24, 408, 680 });
    Bausteine::Beschriftung(this, "LabelComputer", QStringLiteral("Computer"), 16, 8);
    Bausteine::Beschriftung(this, "LabelAuswahl", QStringLiteral("Auswahl"), 488, 8);
    Bausteine::Beschriftung(this, "LabelAnleitung", QStringLiteral("Anleitung"), AnleitungLinks, 8);
    StatusBar = new TStatusBar(this);
    FussSetzen();
}

void TFormBrimlo::ErzeugeComputer()
{
    const TComputerteil Teil = ComputerteilErzeugen(PanelComputer);
    StringGridComputer = Teil.StringGridComputer;
    Lampen = Teil.Lampen;
    EditDisplayEingabe = Teil.EditDisplayEingabe;
    PanelDisplay = Teil.PanelDisplay;
    Verbinde(Teil.Start, QStringLiteral("Start"), [this] { M.BitBtnStartClick(); });
    // Between two steps the pupil needs to hear where the run goes on.
    Verbinde(
        Teil.Einzelschritt, QStringLiteral("Einzelschritt"),
        [this] { M.BitBtnEinzelschrittClick(); },
        [this] { return Q(Sprechweise::NaechsteZeile(M)); });
    Verbinde(Teil.Reset, QStringLiteral("Reset"), [this] { M.BitBtnResetClick(); });
    for (std::size_t r = 0; r < AlleReihen.size(); ++r) {
        // The handlers run long after Teil is gone, so the lambdas below capture the row and its
        // name by value.
        const TReihe Reihe = AlleReihen[r];
        const QString& Name = Teil.Reihennamen[r];
        // The message names the count; a screen reader's user also hears the row as the
        // lamps show it.
        const auto Stand
            = [this, Reihe, Name] { return Zugang::Lampenstand(Name, M.Zaehler(Reihe)); };
        Verbinde(
            Teil.Plus[r], QStringLiteral("Lampe dazu (%1)").arg(Name),
            [this, Reihe] { M.PlusClick(Reihe); }, Stand);
        Verbinde(
            Teil.Minus[r], QStringLiteral("Lampe weg (%1)").arg(Name),
            [this, Reihe] { M.MinusClick(Reihe); }, Stand);
    }
    // textEdited is sent for the user's typing only, so the setText calls in Neuzeichnen and
    // EingabeBearbeitet do not lead back here.
    connect(EditDisplayEingabe, &QLineEdit::textEdited, this, &TFormBrimlo::EingabeBearbeitet);
}

void TFormBrimlo::ErzeugeBefehle()
{
    const TAuswahlteil Teil = AuswahlteilErzeugen(PanelBefehle);
    for (std::size_t i = 0; i < Teil.Zeilen.size(); ++i) {
        // The machine counts lines from 1, the button list from 0; that leaves 0 free to mean no
        // jump target in Sprungziel.
        const auto n = static_cast<std::uint8_t>(i + 1);
        // A line that completes a jmp or lds: the status names the edited line, the pupil
        // also hears the target.
        Verbinde(
            Teil.Zeilen[i], QStringLiteral("Zeile %1").arg(n, 2, 10, QLatin1Char('0')),
            [this, n] {
                // Read before the click is handled, as ButtonZeileClick may change Jumpschalter;
                // the text that follows the message depends on the state from before.
                Sprungziel = M.Jumpschalter ? n : 0;
                M.ButtonZeileClick(n);
            },
            [this] { return Sprungziel ? Zugang::Sprungziel(Sprungziel) : QString(); });
    }
    for (const auto& [Knopf, Befehl] : Teil.Befehle) {
        const TBefehl B = Befehl;
        Verbinde(Knopf, QStringLiteral("Befehl ") + Knopf->text(), [this, B] { M.BefehlClick(B); });
    }
    Verbinde(Teil.Register1, QStringLiteral("Register 1"), [this] { M.RegisterClick(1); });
    Verbinde(Teil.Register2, QStringLiteral("Register 2"), [this] { M.RegisterClick(2); });

    std::vector<QPushButton*> Befehle;
    for (const auto& Eintrag : Teil.Befehle)
        Befehle.push_back(Eintrag.first);
    Gruppen = { { Teil.Zeilen.begin(), Teil.Zeilen.end() }, Befehle,
        { Teil.Register1, Teil.Register2 } };
}

// The leading :: picks the free function; without it the method would call itself without end.
QString TFormBrimlo::AnleitungsText() { return ::AnleitungsText(); }

void TFormBrimlo::ErzeugeAnleitung() { MemoAnleitung = AnleitungErzeugen(PanelAnleitung); }

void TFormBrimlo::SetzeTabReihenfolge()
{
    // Links each widget to the one before: A, B, C gives the pairs A-B and B-C. A name without a
    // widget stops a debug build; otherwise it is skipped and the chain goes on from the last one
    // found.
    QWidget* Vorher = nullptr;
    for (const QString& Name : TabReihenfolge()) {
        auto* Widget = findChild<QWidget*>(Name);
        Q_ASSERT(Widget);
        if (!Widget)
            continue;
        if (Vorher)
            setTabOrder(Vorher, Widget);
        Vorher = Widget;
    }
}

namespace {

TUmfang Umfang(TAenderungen Was)
{
    if (!Was)
        return TUmfang::Nichts;
    // The whole set is compared: Status alone gives NurStatus, Status together with Lampen is
    // already Mehr.
    return Was == TAenderung::Status ? TUmfang::NurStatus : TUmfang::Mehr;
}

}

// The order of the steps matters: the copy must be taken before the handler runs, the widgets
// redrawn before anything is announced, and Geaendert sent last, when the window shows the new
// state. A standard or unknown exception from the handler is shown as a message and the remaining
// steps still run, so whatever changed before it is reported too.
void TFormBrimlo::Klick(TAktionsart Art, const QString& Name, const std::function<void()>& Handler,
    const std::function<QString()>& Nachsatz)
{
    const TMaschine Vorher = M;
    S.AktionBeginnt(Art);
    emit AktionBeginnt(Name, Art);
    try {
        Handler();
    } catch (const TBeendenAngefordert&) {
        // The program is ending: its window is going away with it.
        WaehrendDerBoxGeschlossen = false;
        return;
    } catch (const std::exception& Fehler) {
        // Redrawn before the message opens, so that the window behind it shows the state the
        // handler had reached.
        Neuzeichnen();
        FehlerZeigen(this, QString::fromUtf8(Fehler.what()));
    } catch (...) {
        Neuzeichnen();
        FehlerZeigen(this, QStringLiteral("Unbekannter Fehler."));
    }
    Neuzeichnen();
    const TAenderungen Was = Unterschiede(Vorher, M);
    // Only a shown window has a reader listening; the creation event's texts are met with it.
    // What it hears besides is of the lamps and the display store only.
    if (isVisible())
        StatusBar->Ansagen(Nachsatz, [this, &Vorher, Was] {
            return Was & (TAenderung::Lampen | TAenderung::DisplayStore)
                ? Sprechweise::Aenderungen(Vorher, M)
                : std::vector<std::string>();
        });
    S.AktionFertig(Art, Name.toStdString(), Umfang(Was));
    emit Geaendert(Was, Name, Art);
}

bool TFormBrimlo::Ausfuehren(
    TAktionsart Art, const QString& Name, const std::function<void()>& Handler)
{
    // False means that the handler did not run; true that it was started, even if it ended in an
    // error message.
    if (Beschaeftigt())
        return false;
    Klick(Art, Name, Handler);
    return true;
}

void TFormBrimlo::Ansagen(const QString& Text, bool Woertlich)
{
    if (isVisible())
        Zugang::Ansagen(StatusBar, Text, Woertlich);
}

TAusfuehren TFormBrimlo::Ausfuehrer()
{
    return [this](TAktionsart Art, std::string_view Name, const std::function<void()>& Handler) {
        return Ausfuehren(Art, Q(Name), Handler);
    };
}

void TFormBrimlo::Verbinde(QPushButton* Knopf, const QString& Name, std::function<void()> Handler,
    std::function<QString()> Nachsatz)
{
    // Goes straight to Klick without asking Beschaeftigt, unlike Ausfuehren, so a button's handler
    // also runs while a single step waits for input. With the window as the receiver, the
    // connection ends when the window does.
    connect(Knopf, &QPushButton::clicked, this,
        [this, Name, Handler = std::move(Handler), Nachsatz = std::move(Nachsatz)] {
            Klick(TAktionsart::Klick, Name, Handler, Nachsatz);
        });
}

TAenderungen TFormBrimlo::Unterschiede(const TMaschine& Vorher, const TMaschine& Nachher)
{
    TAenderungen Was;
    // Row 0 is left out. A changed command or operand counts as Programm, a changed pointer column
    // as Zeiger, and one row can set both.
    for (int Zeile = 1; Zeile < TMaschine::RowCount; ++Zeile) {
        if (Vorher.Zelle(TMaschine::SpalteBefehl, Zeile)
                != Nachher.Zelle(TMaschine::SpalteBefehl, Zeile)
            || Vorher.Zelle(TMaschine::SpalteOperand, Zeile)
                != Nachher.Zelle(TMaschine::SpalteOperand, Zeile))
            Was |= TAenderung::Programm;
        if (Vorher.Zelle(TMaschine::SpalteZeiger, Zeile)
            != Nachher.Zelle(TMaschine::SpalteZeiger, Zeile))
            Was |= TAenderung::Zeiger;
    }
    if (Vorher.Zeilennummer != Nachher.Zeilennummer
        || Vorher.ZeilennummerJump != Nachher.ZeilennummerJump
        || Vorher.Jumpschalter != Nachher.Jumpschalter)
        Was |= TAenderung::Zeiger;
    for (const TReihe Reihe : AlleReihen) {
        if (Vorher.Zaehler(Reihe) != Nachher.Zaehler(Reihe))
            Was |= TAenderung::Lampen;
        for (int k = 1; k <= 8; ++k)
            if (Vorher.Lampe(Reihe, k) != Nachher.Lampe(Reihe, k))
                Was |= TAenderung::Lampen;
    }
    if (Vorher.DisplayStore() != Nachher.DisplayStore())
        Was |= TAenderung::DisplayStore;
    if (Vorher.EingabeDisplay() != Nachher.EingabeDisplay())
        Was |= TAenderung::Eingabe;
    if (Vorher.Einzelschrittschalter != Nachher.Einzelschrittschalter
        || Vorher.Eingabezwang != Nachher.Eingabezwang
        || Vorher.WartetAufEingabe() != Nachher.WartetAufEingabe())
        Was |= TAenderung::Lauf;
    if (Vorher.Meldung() != Nachher.Meldung() || Vorher.Seitentext() != Nachher.Seitentext())
        Was |= TAenderung::Status;
    return Was;
}

void TFormBrimlo::AktionAnmelden(QAction* Aktion, TBereich Bereich, const QString& Id)
{
    if (!Aktion->shortcut().isEmpty()) {
        // Whatever widget of the window has the focus.
        Aktion->setShortcutContext(Qt::WindowShortcut);
        addAction(Aktion);
    }
    // upper_bound finds the place behind the last entry of the same area: a new 1 in 1, 1, 3 goes
    // before the 3. So the list stays sorted by area, which this search and the separators of the
    // context menu need, and within an area by order of registration.
    const auto Stelle = std::upper_bound(Anbauaktionen.begin(), Anbauaktionen.end(), Bereich,
        [](TBereich B, const TAnbauaktion& Eintrag) { return B < Eintrag.Bereich; });
    QString Name = Id;
    if (Name.isEmpty())
        Name = Aktion->menu() ? Aktion->menu()->objectName() : Aktion->objectName();
    Anbauaktionen.insert(Stelle, { Bereich, Aktion, Name });
    // The policy doubles as the mark that the signal is connected, so that the menu opens once
    // however many actions are registered.
    if (StringGridComputer->contextMenuPolicy() != Qt::CustomContextMenu) {
        StringGridComputer->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(StringGridComputer, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Stelle) {
                // A scroll area reports the position within its viewport, while KontextmenueZeigen
                // expects it relative to the widget passed; the detour over global coordinates
                // adds the viewport's offset.
                KontextmenueZeigen(StringGridComputer,
                    StringGridComputer->mapFromGlobal(
                        StringGridComputer->viewport()->mapToGlobal(Stelle)));
            });
    }
}

QList<QAction*> TFormBrimlo::AngemeldeteAktionen() const
{
    QList<QAction*> Liste;
    for (const TAnbauaktion& Eintrag : Anbauaktionen)
        if (Eintrag.Aktion)
            Liste << Eintrag.Aktion;
    return Liste;
}

QAction* TFormBrimlo::AngemeldeteAktion(const QString& Id) const
{
    for (const TAnbauaktion& Eintrag : Anbauaktionen)
        if (Eintrag.Aktion && Eintrag.Id == Id)
            return Eintrag.Aktion;
    return nullptr;
}

void TFormBrimlo::KontextmenueZeigen(QWidget* Ort, const QPoint& Stelle)
{
    if (Anbauaktionen.empty())
        return;
    auto* Menue = new QMenu(Ort);
    Menue->setObjectName(QStringLiteral("Kontextmenue"));
    // popup returns while the menu is still open, so the menu has to delete itself on closing.
    Menue->setAttribute(Qt::WA_DeleteOnClose);
    bool Erster = true;
    TBereich Vorig {};
    for (const auto& [Bereich, Aktion, Id] : Anbauaktionen) {
        if (!Aktion || !Aktion->isVisible())
            continue;
        // Only entries actually added are remembered in Vorig, so an area that is hidden entirely
        // leaves no double separator: A, hidden B, C gives one line between A and C.
        if (!Erster && Bereich != Vorig)
            Menue->addSeparator();
        Menue->addAction(Aktion);
        Erster = false;
        Vorig = Bereich;
    }
    Zugang::NeueMenueeintraege(Menue->actions());
    Menue->popup(Ort->mapToGlobal(Stelle));
}

bool TFormBrimlo::Beschaeftigt() const
{
    return BoxOffen || QApplication::activeModalWidget()
        || (M.Einzelschrittschalter && M.Eingabezwang);
}

void TFormBrimlo::EingabeBearbeitet(const QString& Neu)
{
    // Typing changes nothing but the Eingabe Display: that alone is compared.
    const std::string Vorher = M.EingabeDisplay();
    S.AktionBeginnt(TAktionsart::Eingabe);
    emit AktionBeginnt(QStringLiteral("Eingabe"), TAktionsart::Eingabe);
    int Cursor = EditDisplayEingabe->cursorPosition();
    // The machine's rule works on UTF-8 bytes, the field counts UTF-16 units.
    const std::string Text = Neu.toStdString();
    // The cursor is passed as a byte offset: behind the ä of "äb" it is 1 in the field but 2 in
    // UTF-8. Only a shortened text needs the way back, where those 2 bytes become 1 again.
    const Eingabe::TErgebnis Ergebnis = Eingabe::Bearbeiten(M.EingabeDisplay(), Text,
        static_cast<std::size_t>(Neu.left(Cursor).toUtf8().size()), TMaschine::EingabeMaxZeichen);
    if (Ergebnis.Gekuerzt)
        Cursor = static_cast<int>(
            Q(std::string_view(Ergebnis.Text).substr(0, Ergebnis.Cursor)).size());
    M.SetzeEingabeDisplay(Ergebnis.Text);
    const QString Gespeichert = Q(M.EingabeDisplay());
    // setText puts the cursor at the end, so the field is touched only when the machine kept
    // something else, and the cursor is then put back, at most to the end of the stored text.
    if (EditDisplayEingabe->text() != Gespeichert) {
        EditDisplayEingabe->setText(Gespeichert);
        EditDisplayEingabe->setCursorPosition(
            std::min<int>(Cursor, static_cast<int>(Gespeichert.size())));
    }
    const TAenderungen Was
        = Vorher != M.EingabeDisplay() ? TAenderungen(TAenderung::Eingabe) : TAenderungen();
    S.AktionFertig(TAktionsart::Eingabe, "Eingabe", Umfang(Was));
    emit Geaendert(Was, QStringLiteral("Eingabe"), TAktionsart::Eingabe);
}

std::string TFormBrimlo::Eingabe(
    std::string_view Titel, std::string_view Aufforderung, std::string_view Vorgabe)
{
    // Asked to end, or the window closed, while the box was open (or before it could open):
    // the run goes no further, so no next box opens, and nothing of the answer is kept.
    if (BeendenAngefordert() || WaehrendDerBoxGeschlossen)
        throw TBeendenAngefordert {};
    // The window shows the state the run has reached while the box is open.
    Neuzeichnen();
    // While this is set, Beschaeftigt refuses other actions and closeEvent knows that it has to
    // close the box as well.
    BoxOffen = true;
    const std::optional<QString> Antwort
        = Dialogport().Eingabe(this, Q(Titel), Q(Aufforderung), Q(Vorgabe));
    BoxOffen = false;
    // The exception leaves the machine's run and ends in Klick, so this check has to come before
    // the answer is looked at.
    if (BeendenAngefordert() || WaehrendDerBoxGeschlossen)
        throw TBeendenAngefordert {};
    if (Antwort)
        return Antwort->toStdString();
    return std::string(Vorgabe);
}

void TFormBrimlo::Neuzeichnen()
{
    // Cells, lamps and displays are compared before they are set, which spares repainting and
    // signals for what has not changed. Every cell must already have an item, since none is
    // checked for null.
    for (int Zeile = 0; Zeile < TMaschine::RowCount; ++Zeile)
        for (int Spalte = 0; Spalte < TMaschine::SpaltenAnzahl; ++Spalte) {
            QTableWidgetItem* Zelle = StringGridComputer->item(Zeile, Spalte);
            const QString Text = Q(M.Zelle(Spalte, Zeile));
            if (Zelle->text() != Text)
                Zelle->setText(Text);
        }
    for (std::size_t r = 0; r < AlleReihen.size(); ++r)
        for (int k = 1; k <= 8; ++k) {
            QPushButton* Lampe = Lampen[r][k - 1];
            const bool An = M.Lampe(AlleReihen[r], k);
            if (Lampe->isEnabled() != An)
                Lampe->setEnabled(An);
        }
    // Invalid UTF-8 (a character cut by lds) shows as a replacement character; the bytes
    // themselves stay as they are.
    const QString Display = Q(M.DisplayStore());
    if (PanelDisplay->text() != Display)
        Zugang::SetzeText(PanelDisplay, Display);
    const QString Eingabe = Q(M.EingabeDisplay());
    if (EditDisplayEingabe->text() != Eingabe)
        EditDisplayEingabe->setText(Eingabe);
    StatusBar->SetzeText(0, Q(M.Meldung()));
    StatusBar->SetzeText(1, Q(M.Seitentext()));
}

void TFormBrimlo::closeEvent(QCloseEvent* Ereignis)
{
    QWidget::closeEvent(Ereignis);
    // Closed while the ids box waits (X11 window managers' requests are refused then, but
    // other platforms and programmatic closes get here): the program ends as with any close,
    // instead of leaving the box open without its window.
    if (BoxOffen) {
        // Set before the box is closed, since Eingabe reads it as soon as the box returns.
        WaehrendDerBoxGeschlossen = true;
        Dialogport().EingabeSchliessen();
        QCoreApplication::exit(0);
    }
}

void TFormBrimlo::resizeEvent(QResizeEvent* Ereignis)
{
    QWidget::resizeEvent(Ereignis);
    FussSetzen();
    if (Bildlauf)
        Bildlauf->Anpassen();
}

void TFormBrimlo::RahmenMassstab(qreal Faktor)
{
    // Stored first, because FussSetzen below computes the height of the bar from it.
    RahmenFaktor = Faktor;
    StatusBar->SetzeMassstab(Faktor);
    FussSetzen();
    Bildlauf->Massstab(Faktor);
}

void TFormBrimlo::Massstab(qreal Faktor) { Darstellung->Massstab(Faktor); }

// The width up to the left edge of the instructions, which leaves both control panels in view: at
// a factor of 1.5 it is 1020 plus the scroll bar.
int TFormBrimlo::Bedienbreite() const
{
    // The vertical scroll bar, which a narrowed window mostly needs, takes its width.
    return qRound(AnleitungLinks * RahmenFaktor) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TFormBrimlo::Kontrast(bool An) { Darstellung->Kontrast(An); }

void TFormBrimlo::HakenSetzen(TEreignisart Art, QObject* Besitzer, TEreignishaken Haken)
{
    if (!Wache)
        Wache = new TWache(this);
    Wache->Setzen(Art, Besitzer, std::move(Haken));
}

void TFormBrimlo::HakenLoesen(TEreignisart Art, const QObject* Besitzer)
{
    if (Wache)
        Wache->Loesen(Art, Besitzer);
}

void TFormBrimlo::FussSetzen()
{
    // At a factor of 1.5 the 21 pixels become 31.5 and are rounded to 32. The bar is placed by
    // hand, so each change of size or scale has to come through here.
    const int Fuss = qRound(StatusHoehe * RahmenFaktor);
    StatusBar->setGeometry(0, height() - Fuss, width(), Fuss);
}

void TFormBrimlo::wheelEvent(QWheelEvent* Ereignis)
{
    if (!Bildlauf || !Bildlauf->Rad(Ereignis))
        QWidget::wheelEvent(Ereignis);
}

void TFormBrimlo::InSicht(QWidget* W)
{
    if (Bildlauf && W)
        Bildlauf->InSicht(W);
}

bool TFormBrimlo::focusNextPrevChild(bool Vor)
{
    const bool Weiter = QWidget::focusNextPrevChild(Vor);
    // Tab can reach a control that is scrolled out of view, so the newly focused one is brought
    // into it.
    if (Weiter)
        InSicht(focusWidget());
    return Weiter;
}

namespace {

bool IstReturn(const QKeyEvent* Ereignis)
{
    // The Enter key of the number pad carries KeypadModifier and must count too; Shift, Ctrl or
    // Alt held with the key rules it out.
    const auto Umschalter = Ereignis->modifiers() & ~Qt::KeypadModifier;
    return (Ereignis->key() == Qt::Key_Return || Ereignis->key() == Qt::Key_Enter)
        && Umschalter == Qt::NoModifier;
}

}

void TFormBrimlo::keyPressEvent(QKeyEvent* Ereignis)
{
    // The buttons are no dialog's default buttons, so they leave Return and Enter to the
    // window: here they press the focused button as Space does, down with the key and clicked
    // when it comes up, once however long it is held. So a held key cannot reach the ids box
    // that the click may open.
    if (IstReturn(Ereignis)) {
        auto* Knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (Knopf && isAncestorOf(Knopf) && Knopf->isEnabled()) {
            // Repeats of a held key are swallowed: only the first press marks the button and
            // stores it for keyReleaseEvent.
            if (!Ereignis->isAutoRepeat()) {
                Knopf->setDown(true);
                ReturnKnopf = Knopf;
            }
            Ereignis->accept();
            return;
        }
    }
    QWidget::keyPressEvent(Ereignis);
}

void TFormBrimlo::keyReleaseEvent(QKeyEvent* Ereignis)
{
    if (IstReturn(Ereignis) && ReturnKnopf) {
        // Some platforms send a release with each repeat; only the real one lets the button up.
        if (!Ereignis->isAutoRepeat()) {
            QPushButton* Knopf = ReturnKnopf;
            // Cleared before the click, which may open a box and so let further key events arrive
            // before click returns.
            ReturnKnopf = nullptr;
            // The focus left it meanwhile (Tab, a click elsewhere): it came up without a click.
            if (Knopf->isDown()) {
                Knopf->setDown(false);
                if (Knopf->hasFocus() && Knopf->isEnabled())
                    Knopf->click();
            }
        }
        Ereignis->accept();
        return;
    }
    QWidget::keyReleaseEvent(Ereignis);
}
