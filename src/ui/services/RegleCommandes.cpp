/*
 * Reads one command's state from the rule applied to the current situation; an unknown name gives
 * false.
 */
#include "RegleCommandes.h"

bool RegleCommandes::permet(const char* commande) const {
    return etatCommandes(situation()).value(QString::fromLatin1(commande), false);
}
