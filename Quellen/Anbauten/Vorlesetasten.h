// Keys that have a screen reader read what the window shows but no widget of it offers to the
// reader as text it can move through: Strg+D the whole display store, Strg+L the three lamp
// rows. They show nothing and change nothing.
#pragma once

#include <QObject>

class QAction;
class TFormBrimlo;

class TVorlesetasten : public QObject {
    Q_OBJECT

public:
    explicit TVorlesetasten(TFormBrimlo& Form);

    QAction* AktionDisplayStore = nullptr;
    QAction* AktionRegister = nullptr;
};
