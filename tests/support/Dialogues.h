#pragma once

// A dialog as a window test drives it: its controls found by their object names, its buttons
// clicked as a person clicks them. The dialog is looked up at each use, so a fixture may name
// it before the window that owns it is built.
#include "support/LumeoDeTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <functional>

class Dialogue {
public:
    explicit Dialogue(std::function<QWidget*()> fenetre) : fenetre_(std::move(fenetre)) {}
    // The dialog of that object name in the program of `t`.
    Dialogue(const LumeoDeTest& t, const char* nom)
        : fenetre_([&t, nom] { return t.controle<QDialog>(nom); }) {}

    QWidget* fenetre() const { return fenetre_(); }
    template <class T> T* dans(const char* nom) const {
        return fenetre()->findChild<T*>(QString::fromLatin1(nom));
    }
    // A click on the button of that name (a push or a tool button).
    void clique(const char* nom) const {
        QTest::mouseClick(dans<QAbstractButton>(nom), Qt::LeftButton);
    }

private:
    std::function<QWidget*()> fenetre_;
};
