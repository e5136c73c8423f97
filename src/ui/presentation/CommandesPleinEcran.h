#pragma once

#include <QObject>

class ContexteCommandes;
class TFullSlide;

// The full-screen viewer of the main window: opened by its button, a click on the picture's
// name, the fit button pressed on a fitted view and the splitter moved on a zoomed one.
class CommandesPleinEcran : public QObject {
    Q_OBJECT
public:
    CommandesPleinEcran(ContexteCommandes& contexte, QObject* parent);

    TFullSlide& dialogue() { return *dialogue_; }

    // Handlers.
    void PleinEcranClick();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    ContexteCommandes& contexte_;
    TFullSlide* dialogue_ = nullptr;
    bool dossierFixe_ = false; // the working folder was set once
};
