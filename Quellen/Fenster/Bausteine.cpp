/*
 * Creates widgets as children of the given parent, which thereby owns them, and sets their name,
 * place and look in one call. Positions are absolute, with no layout involved.
 */
#include "Bausteine.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace Bausteine {

QString Q(std::string_view Text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

QFont Arial13(bool Fett)
{
    QFont Schrift(QStringLiteral("Arial"));
    // A size in pixels, not points, keeps the text fitting the fixed geometry at any screen
    // resolution.
    Schrift.setPixelSize(13);
    Schrift.setBold(Fett);
    return Schrift;
}

QLabel* Beschriftung(QWidget* Eltern, const char* Name, const QString& Text, int Links, int Oben,
    const QString& Hinweis)
{
    auto* Label = new QLabel(Text, Eltern);
    Label->setObjectName(QLatin1String(Name));
    // Keeps characters such as < from being taken for markup.
    Label->setTextFormat(Qt::PlainText);
    Label->setToolTip(Hinweis);
    Label->move(Links, Oben);
    Label->adjustSize();
    return Label;
}

QPushButton* Knopf(
    QWidget* Eltern, const QString& Name, const QString& Text, QRect Lage, const QString& Hinweis)
{
    auto* Button = new QPushButton(Text, Eltern);
    Button->setObjectName(Name);
    Button->setGeometry(Lage);
    Button->setToolTip(Hinweis);
    Button->setAutoDefault(false);
    return Button;
}

QFrame* Panel(QWidget* Eltern, const char* Name, QRect Lage)
{
    auto* Rahmen = new QFrame(Eltern);
    Rahmen->setObjectName(QLatin1String(Name));
    Rahmen->setGeometry(Lage);
    Rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Rahmen->setLineWidth(1);
    QPalette Farben = Rahmen->palette();
    Farben.setColor(QPalette::Window, MoneyGreen);
    Rahmen->setPalette(Farben);
    // Without this the frame would not paint the palette's window colour.
    Rahmen->setAutoFillBackground(true);
    return Rahmen;
}

}
