// The selection panel (line, instruction and register buttons), the instructions text and the
// keyboard order of the whole window.
#pragma once

#include "Maschine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

class QFrame;
class QPlainTextEdit;
class QPushButton;

struct TAuswahlteil {
    // Line buttons 01 to 25.
    std::array<QPushButton*, TMaschine::LetzteZeile> Zeilen {};
    std::array<std::pair<QPushButton*, TBefehl>, 13> Befehle {};
    QPushButton* Register1 = nullptr;
    QPushButton* Register2 = nullptr;
};

// Creates the widgets in the panel in their fixed order; the window connects them.
TAuswahlteil AuswahlteilErzeugen(QFrame* PanelBefehle);

QString AnleitungsText();
QPlainTextEdit* AnleitungErzeugen(QFrame* PanelAnleitung);

// The keyboard order of the whole window by objectName: the machine, the editor, the
// instructions.
QStringList TabReihenfolge();
