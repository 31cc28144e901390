// What a screen reader meets in the exercise window's lists: entering the list of cases or the
// verdicts, it hears the current line, so that the first step down goes on to the next.
#pragma once

#include <initializer_list>

class QAbstractItemView;

namespace Aufgabenzugang {

void Listen(std::initializer_list<QAbstractItemView*> Ansichten);

}
