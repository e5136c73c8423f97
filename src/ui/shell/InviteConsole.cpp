/*
 * Counts each message and writes it to the error output, then answers as Escape would.
 */
#include "InviteConsole.h"

#include <cstdio>

int InviteConsole::message(const DemandeMessage& demande) {
    ++nombre_;
    QString texte = demande.texte;
    // Labels break lines with CR; turning CR into LF keeps the console text readable.
    texte.replace(u'\r', u'\n');
    std::fprintf(stderr, "[%s] %s\n", qPrintable(demande.titre), qPrintable(texte));
    return demande.boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Annuler;
}

int InviteConsole::remplacement(const DemandeRemplacement&) {
    return Remplacement::Annuler;
}
