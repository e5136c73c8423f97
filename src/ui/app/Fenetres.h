#pragma once

#include <QPointer>

class QWidget;
class TAPropos;
class TableLibelles;
class TLangue;
class TMain;
class TOptions;
class TParamsI;

// The windows of the program that are not a feature's own, created once at start in a fixed
// order and kept until the end.
struct Fenetres {
    TMain* main = nullptr;
    TOptions* options = nullptr;
    TParamsI* paramsI = nullptr;
    TLangue* langue = nullptr;
    TAPropos* aPropos = nullptr;

    // Creates the windows after the main one, in the program's order, with the splash shown
    // between the two groups; the main window frees the splash at the end of its start.
    void creeApresPrincipale(TMain* principale);

    // Puts the labels on the windows that have captions from the table.
    void poseLibelles(const TableLibelles& libelles);
};
