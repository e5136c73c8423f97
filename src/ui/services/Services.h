#pragma once

// The services a feature of the main window may receive, declared for the features' headers;
// each has its own header with what it offers.
class CadrageVue;
class ChoixDestinations;
class ControleEdition;
class ImageCourante;
class ListeLiens;
class Occupation;
class ParcoursListe;
class Paroles;
class PasDuZoom;
class RegleCommandes;
class SelectionListe;
class Session;
class Suppression;
