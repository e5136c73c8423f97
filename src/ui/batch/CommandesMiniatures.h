#pragma once

#include <QObject>

class ContexteCommandes;
class Tminiatures;
class TRemplace;

// The miniature generator of the main window.
class CommandesMiniatures : public QObject {
    Q_OBJECT
public:
    CommandesMiniatures(ContexteCommandes& contexte, TRemplace& remplace, QObject* parent);

    // Handlers.
    void miniaturClick();

private:
    ContexteCommandes& contexte_;
    Tminiatures* dialogue_ = nullptr;
};
