// Fuzz target: the language-file reader (line splitting, Windows-1252 decoding, line rules,
// label lookup and field splitting) must accept any bytes without crashing.
#include "core/shell/Cp1252.h"
#include "core/shell/TableLibelles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TableLibelles table;
    int depassements = 0;
    table.setSurDepassement([&](const QString&) { ++depassements; });
    const auto chargement = table.chargeTexte(cp1252::decode(octets));
    if (chargement.echec == TableLibelles::Echec::Aucun) {
        for (int n = 1; n <= table.nombre() + 1; ++n) {
            const QString libelle = table.Libelle(n);
            if (libelle.size() > TableLibelles::LongueurMax)
                __builtin_trap();
            ChampSepare(libelle, u';', n % 8);
        }
        if (depassements != 1)
            __builtin_trap();
    }
    if (cp1252::encode(cp1252::decode(octets)).size() != octets.size())
        __builtin_trap();
    return 0;
}
