// Text as a screen reader should hear it. Both the window's own interfaces and the program
// table's use these, so they sit below both.
#pragma once

#include <QString>

namespace Zugang {

// Text as a speech synthesiser should get it: the punctuation it would read out as symbols
// ("Doppelpunkt", "Schrägstrich", brackets, smileys) turned into pauses or words.
QString Sprechform(const QString& Text);

// What a reader hears of a program-table cell: its value without the leading spaces, the
// pointer and executed marks as words.
QString Zellensprache(const QString& Zelltext);

}
