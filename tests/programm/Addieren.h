// The exercise both grading tests hand to --pruefen, and a solution that passes every case.
#pragma once

#include <QByteArray>

namespace Addieren {

inline const QByteArray Aufgabe = "Brimlo-Aufgabe 1\n"
                                  "Titel: Addieren\n"
                                  "Text: Zähle Register 2 zu Register 1 dazu.\n"
                                  "Befehle: isz jmp dec inc stp\n"
                                  "Fall: R1=3 R2=2 -> R1=5\n"
                                  "Fall: R1=0 R2=0 -> R1=0\n"
                                  "Fall verborgen: R1=4 R2=4 -> R1=8\n";
inline const QByteArray Richtig = "Brimlo-Programm 1\n01 isz 2\n02 jmp 04\n03 stp\n04 dec 2\n"
                                  "05 inc 1\n06 jmp 01\n";

}
