#include "Zugang.h"

#include "Bausteine.h"
#include "Maschine.h"
#include "Tabellenzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace {

enum class TArt { Fenster, Gruppe, Lampe, Statuszeile, Anzeige, Tabelle };

// Which widgets get an interface of their own, by objectName: these exist before any of them
// is named, so the factory can tell them apart while the window is still being built.
bool IstLampe(const QString& Name)
{
    return (Name.startsWith(QLatin1String("BitBtnRegister1"))
               || Name.startsWith(QLatin1String("BitBtnRegister2"))
               || Name.startsWith(QLatin1String("BitBtnSpeicherRegister0")))
        && Name.back().isDigit();
}

std::optional<TArt> ArtVon(const QWidget* W)
{
    const QString Name = W->objectName();
    if (Name == QLatin1String("FormBrimlo"))
        return TArt::Fenster;
    if (Name == QLatin1String("PanelComputer") || Name == QLatin1String("PanelBefehle")
        || Name == QLatin1String("PanelAnleitung"))
        return TArt::Gruppe;
    if (Name == QLatin1String("StatusBar"))
        return TArt::Statuszeile;
    if (qobject_cast<const QLabel*>(W)
        && (Name == QLatin1String("PanelDisplay") || Name == QLatin1String("StatusBarPanel0")
            || Name == QLatin1String("StatusBarPanel1")))
        return TArt::Anzeige;
    if (qobject_cast<const QPushButton*>(W) && IstLampe(Name))
        return TArt::Lampe;
    if (qobject_cast<const QTableWidget*>(W) && Name == QLatin1String("StringGridComputer"))
        return TArt::Tabelle;
    return std::nullopt;
}

// A lamp is a button that is enabled exactly while it is lit, and pressing it does nothing. A
// screen reader hears it as a picture, named by its row and number, with "an" or "aus" as its
// description: a check box or a button would offer Space, and Space changes nothing. The
// enabled state stays as it is, so an out lamp is also reported as unavailable, as it takes
// no focus.
class TLampenZugang : public QAccessibleWidget {
public:
    explicit TLampenZugang(QWidget* Lampe)
        : QAccessibleWidget(Lampe, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State Zustand = QAccessibleWidget::state();
        // The toolkit calls every button focusable; an out lamp takes no focus.
        Zustand.focusable = Zustand.focusable && widget()->isEnabled();
        return Zustand;
    }

    QString text(QAccessible::Text Art) const override
    {
        if (Art == QAccessible::Description)
            return QString::fromUtf8(widget()->isEnabled() ? Zugang::LampeAn : Zugang::LampeAus);
        return QAccessibleWidget::text(Art);
    }
};

// A label read as text: its name is its accessible name or, without one, its text; its value
// and its text (the text interface a screen reader reads a label through) are the text, each
// character where the label draws it, so that a reader's review of the screen finds them.
class TAnzeigeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAnzeigeZugang(QLabel* Label)
        : QAccessibleWidget(Label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text Art) const override
    {
        switch (Art) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? Text() : widget()->accessibleName();
        case QAccessible::Value:
            return Text();
        default:
            return QAccessibleWidget::text(Art);
        }
    }

    void* interface_cast(QAccessible::InterfaceType Art) override
    {
        if (Art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Art);
    }

    // Read-only text without a cursor or selection.
    void selection(int, int* Anfang, int* Ende) const override { *Anfang = *Ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int Anfang, int Ende) const override
    {
        const QString T = Text();
        Anfang = std::clamp(Anfang, 0, static_cast<int>(T.size()));
        Ende = Ende < 0 ? static_cast<int>(T.size())
                        : std::clamp(Ende, Anfang, static_cast<int>(T.size()));
        return T.mid(Anfang, Ende - Anfang);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }

    QRect characterRect(int Stelle) const override
    {
        const std::vector<QRectF> Lagen = Zeichenlagen();
        if (Stelle < 0 || Stelle >= static_cast<int>(Lagen.size()))
            return {};
        const QRect Lokal = Lagen[static_cast<std::size_t>(Stelle)].toAlignedRect();
        return QRect(widget()->mapToGlobal(Lokal.topLeft()), Lokal.size());
    }

    int offsetAtPoint(const QPoint& Punkt) const override
    {
        const QPointF Lokal = widget()->mapFromGlobal(Punkt);
        const std::vector<QRectF> Lagen = Zeichenlagen();
        for (std::size_t i = 0; i < Lagen.size(); ++i)
            if (Lagen[i].contains(Lokal))
                return static_cast<int>(i);
        return -1;
    }

    void scrollToSubstring(int, int) override { }
    QString attributes(int Stelle, int* Anfang, int* Ende) const override
    {
        *Anfang = *Ende = Stelle;
        return {};
    }

private:
    const QLabel* Label() const { return static_cast<const QLabel*>(widget()); }
    QString Text() const { return Label()->text(); }

    // Where the label draws each UTF-16 unit of its one line, in its own coordinates: the
    // line laid out in the label's font and placed by its alignment inside the frame, as
    // the label paints it. Both halves of a surrogate pair get the character's box.
    std::vector<QRectF> Zeichenlagen() const
    {
        const QString T = Text();
        const QFontMetricsF Masse(Label()->font());
        const QRectF Innen = Label()->contentsRect().adjusted(
            Label()->margin(), Label()->margin(), -Label()->margin(), -Label()->margin());
        const qreal Breite = Masse.horizontalAdvance(T);
        const Qt::Alignment Ausrichtung = Label()->alignment();
        qreal x = Innen.left();
        if (Ausrichtung & Qt::AlignHCenter)
            x += (Innen.width() - Breite) / 2;
        else if (Ausrichtung & Qt::AlignRight)
            x += Innen.width() - Breite;
        qreal y = Innen.top();
        if (Ausrichtung & Qt::AlignVCenter)
            y += (Innen.height() - Masse.height()) / 2;
        else if (Ausrichtung & Qt::AlignBottom)
            y += Innen.height() - Masse.height();
        std::vector<QRectF> Lagen(static_cast<std::size_t>(T.size()));
        for (qsizetype i = 0; i < T.size();) {
            const qsizetype Laenge = T[i].isHighSurrogate() && i + 1 < T.size() ? 2 : 1;
            const qreal Links = x + Masse.horizontalAdvance(T.left(i));
            const qreal Rechts = x + Masse.horizontalAdvance(T.left(i + Laenge));
            for (qsizetype k = 0; k < Laenge; ++k)
                Lagen[static_cast<std::size_t>(i + k)]
                    = QRectF(Links, y, std::max<qreal>(Rechts - Links, 1), Masse.height());
            i += Laenge;
        }
        return Lagen;
    }
};

// An announcement: a notification of the status bar, one for each message, so that a reader
// presents it wherever the focus is; it takes no place on the screen.
class TAnsageZugang : public QAccessibleInterface {
public:
    TAnsageZugang(QWidget* Statuszeile, const QString& Text)
        : Statuszeile(Statuszeile)
        , Text(Text)
    {
    }

    bool isValid() const override { return Statuszeile; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return Statuszeile ? Statuszeile->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(Statuszeile);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text Art) const override
    {
        return Art == QAccessible::Name ? Text : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> Statuszeile;
    QString Text;
};

// Announcements a reader may still be reading: it asks for an announcement's name a moment
// after it is shown, so the last few stay.
std::deque<QAccessible::Id> Gezeigte;
constexpr std::size_t AnsagenBehalten = 16;

QAccessibleInterface* Fabrik(const QString&, QObject* Objekt)
{
    if (!Objekt || !Objekt->isWidgetType())
        return nullptr;
    auto* W = static_cast<QWidget*>(Objekt);
    // Only the main window's own widgets; a dialog keeps the toolkit's interfaces.
    if (!W->window()->inherits("TFormBrimlo"))
        return nullptr;
    const std::optional<TArt> Art = ArtVon(W);
    if (!Art)
        return nullptr;
    switch (*Art) {
    case TArt::Fenster:
        return new QAccessibleWidget(W, QAccessible::Window);
    case TArt::Gruppe:
        return new QAccessibleWidget(W, QAccessible::Grouping);
    case TArt::Statuszeile:
        return new QAccessibleWidget(W, QAccessible::StatusBar);
    case TArt::Lampe:
        return new TLampenZugang(W);
    case TArt::Anzeige:
        return new TAnzeigeZugang(static_cast<QLabel*>(W));
    case TArt::Tabelle:
        return Tabellenzugang::Erzeugen(static_cast<QTableWidget*>(W));
    }
    return nullptr;
}

// Tells a screen reader that a lamp went on or out: its description follows the enabled
// state, which the toolkit reports on its own only as such.
class TLampenWaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::EnabledChange && QAccessible::isActive()) {
            QAccessibleEvent Beschreibung(Objekt, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&Beschreibung);
        }
        return false;
    }
};

template <class T = QWidget> T* Finde(QWidget* Fenster, const QString& Name)
{
    T* W = Fenster->findChild<T*>(Name);
    Q_ASSERT(W);
    return W;
}

void Benenne(QWidget* Fenster, const QString& Name, const QString& Vorlesename)
{
    if (QWidget* W = Finde(Fenster, Name))
        W->setAccessibleName(Vorlesename);
}

void Beschreibe(QWidget* Fenster, const QString& Name, const QString& Beschreibung)
{
    if (QWidget* W = Finde(Fenster, Name))
        W->setAccessibleDescription(Beschreibung);
}

}

void Zugang::Vorbereiten() { QAccessible::installFactory(Fabrik); }

void Zugang::Einrichten(QWidget* Fenster)
{
    Fenster->setAccessibleName(Bausteine::Q(Sprechweise::Fenstername));
    Benenne(Fenster, QStringLiteral("PanelComputer"), QStringLiteral("Computer"));
    Benenne(Fenster, QStringLiteral("PanelBefehle"), QStringLiteral("Auswahl"));
    Benenne(Fenster, QStringLiteral("PanelAnleitung"), QStringLiteral("Anleitung"));
    Benenne(Fenster, QStringLiteral("StatusBar"), QStringLiteral("Statuszeile"));

    auto* Waechter = new TLampenWaechter(Fenster);
    for (QPushButton* Knopf : Fenster->findChildren<QPushButton*>())
        if (IstLampe(Knopf->objectName()))
            Knopf->installEventFilter(Waechter);

    Benenne(Fenster, QStringLiteral("EditDisplayEingabe"), QStringLiteral("Eingabe Display"));
    Benenne(Fenster, QStringLiteral("PanelDisplay"), QStringLiteral("DisplayStore"));
    Benenne(Fenster, QStringLiteral("MemoAnleitung"), QStringLiteral("Anleitung"));

    for (const Sprechweise::TBeschreibung& B : Sprechweise::Beschreibungen)
        Beschreibe(Fenster, Bausteine::Q(B.Name), Bausteine::Q(B.Text));

    if (auto* Grid = Finde<QTableWidget>(Fenster, QStringLiteral("StringGridComputer"))) {
        Tabellenzugang::Einsetzen(Grid);
        Grid->setAccessibleName(QStringLiteral("Programm"));
        // The header stays hidden (row 0 is the table's visible header); the labels are only
        // what a screen reader names the columns by.
        QStringList Koepfe;
        for (const std::string_view Kopf : Texte::Kopfzeile)
            Koepfe << Sprechform(Bausteine::Q(Kopf));
        Grid->setHorizontalHeaderLabels(Koepfe);
    }
}

void Zugang::SetzeText(QLabel* Label, const QString& Text)
{
    if (!QAccessible::isActive()) {
        Label->setText(Text);
        return;
    }
    const QString Alt = Label->text();
    Label->setText(Text);
    QAccessibleTextUpdateEvent Ereignis(Label, 0, Alt, Text);
    QAccessible::updateAccessibility(&Ereignis);
}

void Zugang::Ansagen(QWidget* Statuszeile, const QString& Text, bool Woertlich)
{
    if (!QAccessible::isActive() || !Statuszeile)
        return;
    const QString Gesagt = Woertlich ? Text : Sprechform(Text);
    if (Gesagt.isEmpty())
        return;
    auto* Neu = new TAnsageZugang(Statuszeile, Gesagt);
    const QAccessible::Id Id = QAccessible::registerAccessibleInterface(Neu);
    Gezeigte.push_back(Id);
    QAccessibleEvent Gezeigt(Neu, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&Gezeigt);
    while (Gezeigte.size() > AnsagenBehalten) {
        QAccessible::deleteAccessibleInterface(Gezeigte.front());
        Gezeigte.pop_front();
    }
}

namespace {

// Tells a reader of the window and its focus anew, once the window is the active one: the
// reader takes an activation only from the active window, and a focus only after it.
void FokusMelden(const QPointer<QWidget>& Fokus)
{
    if (!Fokus || !Fokus->isVisible() || !Fokus->window()->isActiveWindow())
        return;
    QAccessible::State Aktiv;
    Aktiv.active = true;
    QAccessibleStateChangeEvent Fenster(Fokus->window(), Aktiv);
    QAccessible::updateAccessibility(&Fenster);
    // Out and in again, so that the widget reports its focus as it does on Tab (the program
    // table names its current cell so).
    if (Fokus->hasFocus()) {
        Fokus->clearFocus();
        Fokus->setFocus(Qt::OtherFocusReason);
    }
}

// Waits for the window's activation, which the window manager gives a moment after the
// dialog has gone, and then has the focus told. A dialog whose completion list was open can
// leave the toolkit without any active window, although the keys reach this one: then, when
// no activation has come after a while and no other window of the program is active, the
// window is made the active one here.
class TAktivierungsWarten : public QObject {
public:
    static constexpr int Nachfrist = 500; // milliseconds

    TAktivierungsWarten(QWidget* Fenster, QWidget* Fokus)
        : QObject(Fenster)
        , Fenster(Fenster)
        , Fokus(Fokus)
    {
        setObjectName(QStringLiteral("AktivierungsWarten"));
        Fenster->installEventFilter(this);
        QTimer::singleShot(Nachfrist, this, [this] {
            if (this->Fenster->isVisible() && !this->Fenster->isActiveWindow()
                && !QApplication::activeWindow() && !QApplication::activeModalWidget())
                QApplication::setActiveWindow(this->Fenster);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::WindowActivate) {
            // After the toolkit's own handling of the activation, which moves the focus.
            QTimer::singleShot(0, Fenster, [Fokus = Fokus] { FokusMelden(Fokus); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget* Fenster;
    QPointer<QWidget> Fokus;
};

}

void Zugang::FokusZurueck(QWidget* Fokus)
{
    if (!Fokus)
        return;
    QWidget* Fenster = Fokus->window();
    if (!Fenster->isVisible())
        return;
    Fenster->activateWindow();
    Fokus->setFocus(Qt::OtherFocusReason);
    if (!QAccessible::isActive())
        return;
    delete Fenster->findChild<QObject*>(
        QStringLiteral("AktivierungsWarten"), Qt::FindDirectChildrenOnly);
    if (Fenster->isActiveWindow())
        QTimer::singleShot(0, Fokus, [Fokus = QPointer<QWidget>(Fokus)] { FokusMelden(Fokus); });
    else
        new TAktivierungsWarten(Fenster, Fokus);
}

namespace {

QStringList Saetze(const std::vector<std::string>& Liste)
{
    QStringList Gesagt;
    for (const std::string& Satz : Liste)
        Gesagt << Bausteine::Q(Satz);
    return Gesagt;
}

}


QStringList Zugang::Register(const TMaschine& M) { return Saetze(Sprechweise::Register(M)); }

QString Zugang::Anzeige(const TMaschine& M)
{
    return Bausteine::Q(Sprechweise::Anzeige(M.DisplayStore()));
}

QString Zugang::Sprungziel(int Zeile) { return Bausteine::Q(Sprechweise::Sprungziel(Zeile)); }

void Zugang::NeueMenueeintraege(const QList<QAction*>& Aktionen)
{
    if (!QAccessible::isActive())
        return;
    for (QAction* Aktion : Aktionen)
        if (QAccessibleInterface* Eintrag = QAccessible::queryAccessibleInterface(Aktion))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Eintrag));
}

QString Zugang::Sprechform(const QString& Text)
{
    return Bausteine::Q(Sprechweise::Sprechform(Text.toStdString()));
}

QString Zugang::Lampenstand(const QString& Reihe, int An)
{
    return Bausteine::Q(Sprechweise::Lampenstand(Reihe.toStdString(), An));
}
