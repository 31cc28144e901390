/*
 * Shows a message and a side text in two hand-placed labels and has a screen reader speak them on
 * request. Setting a text and announcing it are separate steps: Ansagen reads the labels as they
 * stand, so the texts must be set first. GesagteSeite, shared with Angesagt, decides whether the
 * side text counts as new.
 */
#include "Statusleiste.h"

#include "Sprechweise.h"
#include "Zugang.h"

#include <QAccessible>
#include <QLabel>
#include <QResizeEvent>
#include <QSizeGrip>

#include <algorithm>
#include <string>
#include <vector>

TStatusBar::TStatusBar(QWidget* Eltern)
    : QWidget(Eltern)
{
    setObjectName(QStringLiteral("StatusBar"));
    setFocusPolicy(Qt::NoFocus);
    // In the window's own colour, so that it looks the same; in a window smaller than its
    // frame the content scrolled beneath it must not show through.
    setAutoFillBackground(true);
    for (int i = 0; i < 2; ++i) {
        Panels[i] = new QLabel(this);
        Panels[i]->setObjectName(QStringLiteral("StatusBarPanel%1").arg(i));
        Panels[i]->setTextFormat(Qt::PlainText);
        Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panels[i]->setIndent(2);
    }
    Griff = new QSizeGrip(this);
    Griff->setObjectName(QStringLiteral("StatusBarGriff"));
}

void TStatusBar::SetzeText(int Panel, const QString& Text)
{
    if (Panels[Panel]->text() != Text)
        Zugang::SetzeText(Panels[Panel], Text);
}

void TStatusBar::SetzeMassstab(qreal Faktor)
{
    Massstab = Faktor;
    // The handler ignores its event, so null will do to lay the panels out again at an unchanged
    // window size.
    resizeEvent(nullptr);
}

void TStatusBar::Ansagen(
    const std::function<QString()>& Nachsatz, const std::function<std::vector<std::string>()>& Dazu)
{
    const QString Seite = Panels[1]->text();
    const bool SeiteNeu = Seite != GesagteSeite && !Seite.isEmpty();
    // Remembered even when no reader listens, so that a reader started later does not get an old
    // side text as new. An empty text is remembered too, so the same text after it is spoken
    // again.
    GesagteSeite = Seite;
    // Without a reader listening nothing is said, so nothing is built to be said.
    if (!QAccessible::isActive())
        return;
    const std::vector<std::string> Geaendert = Dazu ? Dazu() : std::vector<std::string>();
    const std::string Satz = Nachsatz ? Nachsatz().toStdString() : std::string();
    for (const std::string& Text : Sprechweise::Nachaktion(Panels[0]->text().toStdString(),
             SeiteNeu ? Seite.toStdString() : std::string(), Geaendert, Satz))
        Zugang::Ansagen(this, QString::fromStdString(Text), true);
}

void TStatusBar::Angesagt() { GesagteSeite = Panels[1]->text(); }

void TStatusBar::resizeEvent(QResizeEvent*)
{
    const int Meldung = qRound(MeldungsBreite * Massstab);
    Panels[0]->setGeometry(0, 0, Meldung, height());
    // At scale 1.5 the message takes 1350 pixels; a bar 1600 wide leaves 250, and one 1000 wide
    // still gives the side panel 75, past the right edge.
    Panels[1]->setGeometry(
        Meldung, 0, std::max(qRound(50 * Massstab), width() - Meldung), height());
    const QSize Groesse = Griff->sizeHint().boundedTo(QSize(height(), height()));
    Griff->setGeometry(
        width() - Groesse.width(), height() - Groesse.height(), Groesse.width(), Groesse.height());
    // The side panel can reach under the grip, which must stay on top to be seen and grabbed.
    Griff->raise();
}
