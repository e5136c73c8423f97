#pragma once

#include <QObject>

class ContexteCommandes;
class Tconvertion;
class TFicheRenommer;
class TRemplace;

// The converter of the main window: the selected files in another format, and the shown
// picture saved under another name.
class CommandesConvertir : public QObject {
    Q_OBJECT
public:
    CommandesConvertir(ContexteCommandes& contexte, TFicheRenommer& renommer, TRemplace& remplace,
                       QObject* parent);

    Tconvertion& dialogue() { return *dialogue_; }

    // Handlers.
    void ConvertirClick();
    // The shown picture with its edits, under a name given in the converter; true when written.
    bool enregistreSous();
    // The clipboard's picture written to a new file, which the list then opens and shows.
    void pressePapier();

private:
    ContexteCommandes& contexte_;
    Tconvertion* dialogue_ = nullptr;
};
