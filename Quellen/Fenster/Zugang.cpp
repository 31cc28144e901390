#include "Zugang.h"

#include "Maschine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

enum class TArt { Fenster, Gruppe, Lampe, Statuszeile, Anzeige };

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
    return std::nullopt;
}

// A lamp is a button that is enabled exactly while it is lit. A screen reader hears it as a
// check box, checked while lit, with "an" or "aus" as its description; the enabled state stays
// as it is, so an out lamp is also reported as unavailable, as it takes no focus.
class TLampenZugang : public QAccessibleWidget {
public:
    explicit TLampenZugang(QWidget* Lampe)
        : QAccessibleWidget(Lampe, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State Zustand = QAccessibleWidget::state();
        Zustand.checkable = true;
        Zustand.checked = widget()->isEnabled();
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
// and its text (the text interface a screen reader reads a label through) are the text.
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
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int Stelle, int* Anfang, int* Ende) const override
    {
        *Anfang = *Ende = Stelle;
        return {};
    }

private:
    QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
};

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
    }
    return nullptr;
}

// Tells a screen reader that a lamp went on or out: its checked state and its description
// follow the enabled state, which the toolkit reports on its own only as such.
class TLampenWaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override
    {
        if (Ereignis->type() == QEvent::EnabledChange && QAccessible::isActive()) {
            QAccessible::State Geaendert;
            Geaendert.checked = true;
            QAccessibleStateChangeEvent Zustand(Objekt, Geaendert);
            QAccessible::updateAccessibility(&Zustand);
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

}

void Zugang::Vorbereiten() { QAccessible::installFactory(Fabrik); }

void Zugang::Einrichten(QWidget* Fenster)
{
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

    if (auto* Grid = Finde<QTableWidget>(Fenster, QStringLiteral("StringGridComputer"))) {
        Grid->setAccessibleName(QStringLiteral("Programm"));
        // The header stays hidden (row 0 is the table's visible header); the labels are only
        // what a screen reader names the columns by.
        QStringList Koepfe;
        for (const std::string_view Kopf : Texte::Kopfzeile)
            Koepfe << QString::fromUtf8(Kopf.data(), static_cast<qsizetype>(Kopf.size()));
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
