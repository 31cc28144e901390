// The machine's panel: the program table, the run buttons, the three lamp rows with their plus
// and minus buttons, the Eingabe Display and the DisplayStore.
#pragma once

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

struct TComputerteil {
    QTableWidget* StringGridComputer = nullptr;
    QPushButton* Start = nullptr;
    QPushButton* Einzelschritt = nullptr;
    QPushButton* Reset = nullptr;
    // The rows' names as a reader hears them: Register 1, Register 2, SpeicherRegister.
    std::array<QString, 3> Reihennamen;
    // The rows in that order; lamps 1 to 8.
    std::array<std::array<QPushButton*, 8>, 3> Lampen {};
    std::array<QPushButton*, 3> Plus {};
    std::array<QPushButton*, 3> Minus {};
    QLineEdit* EditDisplayEingabe = nullptr;
    QLabel* PanelDisplay = nullptr;
};

// Creates the widgets in the panel in their fixed order; the window connects them.
TComputerteil ComputerteilErzeugen(QFrame* PanelComputer);
