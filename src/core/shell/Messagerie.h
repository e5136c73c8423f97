#pragma once

#include "Invite.h"

#include <functional>

class TableLibelles;

// Builds the message of a code letter, label number and kind; see Messagerie::BoiteMessage.
DemandeMessage prepareMessage(const QString& code, int n, int genre, const QString& texteLibelle,
                              const QString& titreProgramme);

// The one message and question primitive of the program and the fatal exit.
class Messagerie {
public:
    Messagerie(Invite& invite, const TableLibelles& libelles, QString titreProgramme);

    // code: first character " " plain box of the whole code, "M" OK only, a to z Yes/No, any
    // other character Yes/No/Cancel. n: label number, or -1 when the text follows the code
    // letter. genre: 1 warning, 2 error, 3 information, 4 confirmation, 5 plain; others warning.
    int BoiteMessage(const QString& code, int n, int genre);

    // The plain box: text, OK, program title.
    void MessageSimple(const QString& texte);

    // Shows the text with the closing sentence and asks the program to end: the caller's handler
    // runs to its end, then the program stops without writing its settings.
    void ErreurFatale(const QString& texte);

    bool finDemandee() const { return finDemandee_; }
    void setSurFin(std::function<void()> surFin) { surFin_ = std::move(surFin); }

    Invite& invite() { return invite_; }

private:
    Invite& invite_;
    const TableLibelles& libelles_;
    QString titre_;
    bool finDemandee_ = false;
    std::function<void()> surFin_;
};
