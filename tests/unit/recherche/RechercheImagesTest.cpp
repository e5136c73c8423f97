// The picture search over a temporary folder: the files looked at and their order, the copies
// of a reference confirmed byte for byte, and the name search.
#include "core/recherche/RechercheImages.h"
#include "core/recherche/ContenuReference.h"
#include "core/recherche/FichiersRecherches.h"
#include "core/shell/NomsOctets.h"
#include "imaging/HeaderReader.h"
#include "imaging/ImageWriter.h"
#include "support/FichiersTest.h"

#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

QSize dimensionsEnTete(const QString& chemin) {
    const imaging::ImageInfo info = imaging::readFileInfo(chemin);
    return {info.width, info.height};
}

// A plain grey JPEG of `largeur` x `hauteur` padded after its end to exactly `taille` bytes (the
// decoders ignore what follows the end of the picture).
QByteArray jpeg(const QString& dossierTravail, int largeur, int hauteur, int taille) {
    const QString chemin = dossierTravail + QStringLiteral("/modele.jpg");
    QImage gris(largeur, hauteur, QImage::Format_RGB32);
    gris.fill(Qt::gray);
    imaging::SaveParameters grossier;
    grossier.jpegQuality = 10;
    grossier.jpegGrey = true;
    EXPECT_TRUE(imaging::writeImage(chemin, gris, grossier).isEmpty());
    QByteArray octets = lisFichier(chemin);
    EXPECT_LT(octets.size(), taille);
    octets.append(taille - octets.size(), '\0');
    return octets;
}

struct Dossier {
    QTemporaryDir racine;
    QString chemin(const QString& relatif) const { return racine.path() + u'/' + relatif; }
    void ecris(const QString& relatif, const QByteArray& octets) const {
        ASSERT_TRUE(ecrisFichier(chemin(relatif), octets));
    }
    QStringList cherche(const DemandeRecherche& demande) const {
        const std::atomic<bool> jamais{false};
        return RechercheImages(demande, dimensionsEnTete).lance(jamais);
    }
    DemandeRecherche identiques(const QString& reference, bool sousDossiers = false) const {
        DemandeRecherche d;
        d.reference = chemin(reference);
        d.dossier = racine.path();
        d.sousDossiers = sousDossiers;
        return d;
    }
};

} // namespace

// Files of each folder by name without regard to case, folders in the order of their paths,
// hidden files and links to files included; hidden folders, links to folders and names the
// mask refuses left out. Names that are not UTF-8 keep their bytes.
TEST(FichiersRecherches, OrderAndWhatIsLookedAt) {
    Dossier d;
    const QString latin1 = nomDepuisOctets("caf\xe9.jpg");
    for (const QString& f :
         {QStringLiteral("b.jpg"), QStringLiteral("A.jpg"), QStringLiteral(".cache.jpg"),
          QStringLiteral("notes.txt"), QStringLiteral("x/z.jpg"), QStringLiteral("x/Y.JPG"),
          QStringLiteral("X2/a.jpg"), QStringLiteral("x/w/a.jpg"), QStringLiteral(".cachee/a.jpg"),
          latin1})
        d.ecris(f, "x");
    ASSERT_EQ(
        symlink(octetsDuNom(d.chemin("x")).constData(), octetsDuNom(d.chemin("lien")).constData()),
        0);
    ASSERT_EQ(symlink(octetsDuNom(d.chemin("b.jpg")).constData(),
                      octetsDuNom(d.chemin("c.jpg")).constData()),
              0);
    const std::atomic<bool> jamais{false};
    const Masque jpg(QStringLiteral("*.jpg"));
    const auto chemins = [&](bool sousDossiers, const std::atomic<bool>& arret) {
        QStringList l;
        for (const FichierTrouve& f :
             fichiersRecherches(d.racine.path() + u'/', jpg, sousDossiers, arret))
            l << f.relatif;
        return l;
    };
    EXPECT_EQ(chemins(true, jamais), (QStringList{".cache.jpg", "A.jpg", "b.jpg", "c.jpg", latin1,
                                                  "x/Y.JPG", "x/z.jpg", "x/w/a.jpg", "X2/a.jpg"}));
    EXPECT_EQ(chemins(false, jamais),
              (QStringList{".cache.jpg", "A.jpg", "b.jpg", "c.jpg", latin1}));
    const std::atomic<bool> arrete{true};
    EXPECT_TRUE(chemins(true, arrete).isEmpty());
}

// Reference a.jpg of 10 000 bytes, 640 x 480: a byte copy is listed (in a subfolder too, with
// the subfolders); one changed byte, the picture turned, one byte longer, a PNG, or a hard link
// to the reference is not.
TEST(RechercheImages, IdenticalMeansTheSameBytes) {
    Dossier d;
    const QByteArray a = jpeg(d.racine.path(), 640, 480, 10000);
    d.ecris("a.jpg", a);
    d.ecris("b.jpg", a);
    d.ecris("sub/b.jpg", a);
    QByteArray change = a;
    change[5000] = char(change[5000] ^ 1);
    d.ecris("change.jpg", change);
    d.ecris("tourne.jpg", jpeg(d.racine.path(), 480, 640, 10000));
    d.ecris("long.jpg", a + 'x');
    d.ecris("copie.png", a);
    // Another name of the reference itself is no copy of it.
    ASSERT_EQ(link(octetsDuNom(d.chemin("a.jpg")).constData(),
                   octetsDuNom(d.chemin("lien.jpg")).constData()),
              0);
    EXPECT_EQ(d.cherche(d.identiques("a.jpg")), QStringList{"b.jpg"});
    EXPECT_EQ(d.cherche(d.identiques("a.jpg", true)), (QStringList{"b.jpg", "sub/b.jpg"}));
    // From another folder, a copy named like the reference is a copy like any other.
    DemandeRecherche ailleurs = d.identiques("a.jpg", true);
    ailleurs.dossier = d.chemin("sub");
    EXPECT_EQ(d.cherche(ailleurs), QStringList{"b.jpg"});
    // Only the files of the reference's name, still confirmed.
    d.ecris("sub/a.jpg", change);
    d.ecris("sub2/a.jpg", a);
    DemandeRecherche memeNom = d.identiques("a.jpg", true);
    memeNom.nomSeulement = true;
    EXPECT_EQ(d.cherche(memeNom), QStringList{"sub2/a.jpg"});
}

// A header that cannot be read is no reason to list a file, nor to refuse one: the bytes decide.
TEST(RechercheImages, UnreadableHeadersAreJudgedByTheirBytes) {
    Dossier d;
    const QByteArray texte(3000, 'n');
    d.ecris("ref.jpg", texte);
    d.ecris("copie.jpg", texte);
    d.ecris("autre.jpg", QByteArray(3000, 'm'));
    EXPECT_EQ(d.cherche(d.identiques("ref.jpg")), QStringList{"copie.jpg"});
    const QByteArray a = jpeg(d.racine.path(), 64, 48, 3000);
    d.ecris("vraie.jpg", a);
    EXPECT_EQ(d.cherche(d.identiques("vraie.jpg")), QStringList{});
}

// Files larger than a block: equal, differing in the last block, or one block longer.
TEST(ContenuReference, ComparesEveryBlock) {
    Dossier d;
    QByteArray gros(ContenuReference::kBloc * 2 + 17, '\0');
    for (qsizetype i = 0; i < gros.size(); ++i)
        gros[i] = char(i * 31 + i / 7);
    d.ecris("ref", gros);
    d.ecris("egal", gros);
    QByteArray fin = gros;
    fin[fin.size() - 1] = char(fin.back() ^ 0x40);
    d.ecris("fin", fin);
    d.ecris("plus", gros + QByteArray(ContenuReference::kBloc, '\0'));
    d.ecris("vide", {});
    ContenuReference reference(d.chemin("ref"));
    const struct {
        const char* nom;
        bool identique;
    } cas[] = {{"egal", true}, {"fin", false}, {"plus", false}, {"vide", false}, {"absent", false}};
    const std::atomic<bool> jamais{false};
    for (const auto& c : cas)
        EXPECT_EQ(reference.identique(d.chemin(c.nom), jamais), c.identique) << c.nom;
    // A search stopped meanwhile leaves the file in hand unconfirmed.
    const std::atomic<bool> arretee{true};
    EXPECT_FALSE(ContenuReference(d.chemin("ref")).identique(d.chemin("egal"), arretee));
    EXPECT_FALSE(reference.identique(d.chemin("egal"), arretee));
}

// Name mode: the typed mask lists every matching file, but the file the typed name names in the
// search folder; the masks of the modes.
TEST(RechercheImages, NameSearchAndMasks) {
    Dossier d;
    for (const char* f : {"a.png", "B.PNG", "c.jpg", "sub/d.png"})
        d.ecris(QString::fromLatin1(f), "x");
    DemandeRecherche nom;
    nom.mode = DemandeRecherche::Mode::Nom;
    nom.nomSeulement = true;
    nom.reference = QStringLiteral("*.png");
    nom.dossier = d.racine.path();
    EXPECT_EQ(d.cherche(nom), (QStringList{"a.png", "B.PNG"}));
    nom.sousDossiers = true;
    EXPECT_EQ(d.cherche(nom), (QStringList{"a.png", "B.PNG", "sub/d.png"}));
    nom.reference = QStringLiteral("d.png");
    EXPECT_EQ(d.cherche(nom), QStringList{"sub/d.png"});
    nom.dossier = d.chemin("sub");
    EXPECT_EQ(d.cherche(nom), QStringList{});

    const struct {
        DemandeRecherche::Mode mode;
        const char* reference;
        bool nomSeulement;
        const char* masque;
    } masques[] = {{DemandeRecherche::Mode::Identiques, "/p/a.jpg", false, "*.jpg"},
                   {DemandeRecherche::Mode::Identiques, "/p/a.jpg", true, "a.jpg"},
                   {DemandeRecherche::Mode::Identiques, "/p.d/sans", false, "*"},
                   {DemandeRecherche::Mode::Nom, "*.png", true, "*.png"},
                   {DemandeRecherche::Mode::Nom, "*.png", false, "*.png"}};
    for (const auto& m : masques) {
        DemandeRecherche demande;
        demande.mode = m.mode;
        demande.reference = QString::fromLatin1(m.reference);
        demande.nomSeulement = m.nomSeulement;
        EXPECT_EQ(demande.masque(), QString::fromLatin1(m.masque)) << m.reference;
    }
}

TEST(RechercheImages, StatusTexts) {
    EXPECT_EQ(texteVerification(12, 3),
              QString::fromUtf8("11 Fichier(s). Vérification du fichier 3"));
    EXPECT_EQ(texteFinRecherche(2),
              QString::fromUtf8("Fin de Recherche - 2 Fichier(s) trouvé(s) "));
}
