// Small builders for the window's widgets: fonts, labels, buttons and panels as the window
// uses them.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string_view>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace Bausteine {

inline const QColor MoneyGreen(192, 220, 192);

QString Q(std::string_view Text);
QFont Arial13(bool Fett = false);
QLabel* Beschriftung(QWidget* Eltern, const char* Name, const QString& Text, int Links, int Oben,
    const QString& Hinweis = {});
QPushButton* Knopf(QWidget* Eltern, const QString& Name, const QString& Text, QRect Lage,
    const QString& Hinweis = {});
QFrame* Panel(QWidget* Eltern, const char* Name, QRect Lage);

}
