#include "biochem/sequence_overviews.h"

namespace rtx {

BioWorkpadText AminoAcidOverview() {
    return {" Übersicht der wichtigsten Aminosäuren",
            {
                " Ala = L-Alanin               Leu = L-Leucin",
                " Arg = L-Arginin              Lys = L-Lysin",
                " Asp = L-Asparaginsäure       Met = L-Methionin",
                " Asn = L-Asparagin            Phe = L-Phenylalanin",
                " Cys = L-Cystein              Pro = L-Prolin",
                " Gln = L-Glutamin             Ser = L-Serin",
                " Glu = L-Glutaminsäure        Thr = L-Threonin",
                " Gly = Glykokoll (Glycin)     Try = L-Tryptophan",
                " His = L-Histidin             Tyr = L-Tyrosin",
                " Ile = L-Isoleucin            Val = L-Valin",
            }};
}

BioWorkpadText NucleotideOverview() {
    return {" Übersicht der wichtigsten Nucleotide",
            {
                " Base/Zucker   Nucleosid        Nucleotid",
                " " + std::string(55, '-'),
                " Adenin  R   Adenosin        AMP  = Adenosinmonophosphat",
                "         D   Desoxyadenosin  dAMP = Desoxy - ''",
                " Cytosin R   Cytidin         CMP  = Cytidinmonophosphat",
                "         D   Desoxycytidin   dCMP = Desoxy - ''",
                " Guanin  R   Guanosin        GMP  = Guanosinmonophosphat",
                "         D   Desoxyguanosin  dGMP = Desoxy - ''",
                " Thymin  D   Desoxythymidin  dTMP = Desoxytymidinmonoph.",
                " Uracil  R   Uridin          UMP  = Uridinmonophosphat",
                " ",
                " R = D-Ribose   D = 2-Desoxy-D-Ribose",
            }};
}

BioWorkpadText SequenceInputRules() {
    return {"Eingabeformate für Polypeptide und Nucleotidsequenzen",
            {
                "Für Polypeptide    : Abkürzungen der Aminosäuren z.B. Asp",
                "Für DNA-Nucleotide : dAMP, dGMP, dCMP, dTMP  oder  die",
                "                     Kurzformen : A,G,C,T",
                "Für RNA-Nucleotide : AMP, GMP, CMP, UMP  oder die",
                "                     Kurzformen : A,G,C,U",
                " ",
                "Erlaubte Eingabesequenzen in beliebiger Mischform z.B. :",
                " ",
                "Asn-Ser-Tyr  oder  AsnSerTyr  oder  Asn.Ser3.Tyr.Phe  oder",
                "Val5-Ser3.Phe4Thr  oder  dAMP-dGMP-dCMP4  oder  A.G-C15T",
                "oder  AGC  oder  AMP5.UMP-CMP3GMP  oder  A5.U-C3G  usw.",
                " ",
                " *** Suchen Sie sich daraus Ihr Lieblingsformat aus ***",
            }};
}

}  // namespace rtx
