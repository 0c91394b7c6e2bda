/*
 * Turns a fiscal printer's maker, model and firmware texts into its identification code by
 * searching tables held in the code. The maker picks one table, and Procura walks that table's
 * groups from top to bottom, testing the model first and the firmware second. Position in a table
 * is therefore part of the data: an earlier group that yields a code hides the later ones. Each
 * table is built on the first call that needs it and is only read after that. A combination that
 * finds no entry ends as an empty string.
 */
#include "vbnucleo/base/QHIdentificacaoECF.h"

#include <strings.h>

#include <initializer_list>
#include <vector>

namespace {

// One test of the model text: contains and lacks are case-sensitive,
// equals ignores case.
enum class Teste { Contem, NaoContem, Igual };

// Keeps the pointer, not the text, so texto must outlive the table; the string literals used below
// do.
struct Condicao {
    Teste teste;
    const char* texto;
};

// The firmware is compared as text, with no numeric reading, so "1,5" and "1.5" would be two
// different versions.
struct Versao {
    const char* firmware;
    const char* codigo;
};

// A group matches when every condition on the model holds; then a firmware
// of its list gives the code, or the code for any firmware when the list is
// empty. A final group that matched the model ends the search.
struct Grupo {
    // An empty list would match every model, because Procura starts from true; the helpers below
    // put in one or two conditions.
    std::vector<Condicao> condicoes;
    std::vector<Versao> versoes;
    // When set, it answers before versoes is looked at, so a group needs one or the other.
    const char* codigoQualquer = nullptr;
    bool final = false;
};

// Compares whole texts up to the first NUL. Blanks count: "IF ST2500 " with a trailing blank does
// not equal "IF ST2500".
bool Igual(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

bool Passa(const Condicao& c, const std::string& modelo) {
    switch (c.teste) {
        case Teste::Contem:
            return modelo.find(c.texto) != std::string::npos;
        case Teste::NaoContem:
            return modelo.find(c.texto) == std::string::npos;
        case Teste::Igual:
            return Igual(modelo, c.texto);
    }
    // Reached only by a value outside the enum, since the three cases return; such a condition
    // fails.
    return false;
}

// The first group that yields a code wins. For "MP-2100 TH FI" with 010101 the "2000" group fails
// on the model, the "2100" group passes, and its third entry gives 030904.
std::string Procura(const std::vector<Grupo>& tabela, const std::string& modelo,
                    const std::string& firmware) {
    for (const Grupo& g : tabela) {
        bool passa = true;
        for (const Condicao& c : g.condicoes) passa = passa && Passa(c, modelo);
        if (!passa) continue;
        // The null test must come first, as a std::string cannot be built from a null pointer.
        if (g.codigoQualquer) return g.codigoQualquer;
        for (const Versao& v : g.versoes)
            if (Igual(firmware, v.firmware)) return v.codigo;
        // Gets here when the model matched but the firmware did not. Without final the search goes
        // on: "MP-6000/6100" with 010102 misses in the "6000" group and gets 031801 from the
        // "6100" group.
        if (g.final) break;
    }
    return {};
}

// The list's entries are copied into the group's vector, which is needed because the array behind
// an initializer_list does not outlive the call expression.
Grupo Contem(const char* texto, std::initializer_list<Versao> versoes, bool final = false) {
    return {{{Teste::Contem, texto}}, versoes, nullptr, final};
}

Grupo ContemQualquer(const char* texto, const char* codigo, bool final = false) {
    return {{{Teste::Contem, texto}}, {}, codigo, final};
}

// Shares its name with the bool comparison above; the second argument, a braced list of versions
// or a plain text, decides which of the two is called.
Grupo Igual(const char* texto, std::initializer_list<Versao> versoes, bool final = false) {
    return {{{Teste::Igual, texto}}, versoes, nullptr, final};
}

Grupo IgualQualquer(const char* texto, const char* codigo, bool final = false) {
    return {{{Teste::Igual, texto}}, {}, codigo, final};
}

// Both conditions must hold: teste says whether marca has to be present or absent, while texto
// must be present in either case.
Grupo Epson(Teste teste, const char* marca, const char* texto,
            std::initializer_list<Versao> versoes, bool final = false) {
    return {{{teste, marca}, {Teste::Contem, texto}}, versoes, nullptr, final};
}

// The model numbers are looked for anywhere in the text, so a model that holds two of them is
// tried against both groups in table order.
const std::vector<Grupo>& Bematech() {
    static const std::vector<Grupo> t = {
        Contem("2000", {{"010000", "030801"},
                        {"010001", "030802"},
                        {"010101", "030803"},
                        {"010202", "030804"},
                        {"010302", "030805"},
                        {"010303", "030806"}}),
        Contem("2100", {{"010000", "030901"}, {"010100", "030902"}, {"010101", "030904"}}),
        Contem("3000", {{"010000", "031901"}, {"010100", "031902"}, {"010101", "031903"}}),
        Contem("6000", {{"010000", "031701"},
                        {"010101", "031702"},
                        {"010202", "031703"},
                        {"010302", "031704"},
                        {"010303", "031705"}}),
        Contem("6100", {{"010102", "031801"}, {"010302", "031802"}}),
        Contem("7000", {{"010001", "032001"}}),
        Contem("4000", {{"010001", "032101"}}, true),
    };
    return t;
}

// FS600 is matched whole because "FS600 USB" contains it and has a code of its own. The groups
// without a firmware list accept even an empty firmware, but the ones using Contem need the
// capital letter: "FS700L" matches "700L" and "fs700l" does not.
const std::vector<Grupo>& Daruma() {
    static const std::vector<Grupo> t = {
        Contem("2100", {{"010000", "080201"},
                        {"010200", "080202"},
                        {"010300", "080203"},
                        {"010400", "080204"},
                        {"010500", "080205"}}),
        Igual("FS600", {{"010100", "080801"},
                        {"010200", "080802"},
                        {"010300", "080803"},
                        {"010400", "080804"},
                        {"010500", "080805"}}),
        IgualQualquer("FS600 USB", "080901"),
        ContemQualquer("700L", "081001"),
        ContemQualquer("700M", "081101"),
        ContemQualquer("700H", "081201"),
        IgualQualquer("MACH 1", "081301"),
        IgualQualquer("MACH 2", "081401"),
        IgualQualquer("MACH 3", "081501", true),
    };
    return t;
}

// The III stage has to stay ahead of the II stage because their firmware lists overlap. "TM-T81
// FBIII" with 010004 gets 150802 from the first group; if the II stage came first, the same input
// would get 150402.
const std::vector<Grupo>& EpsonTabela() {
    constexpr Teste Com = Teste::Contem;
    constexpr Teste Sem = Teste::NaoContem;
    // A model with III also contains II: it skips the middle stage and falls
    // through to the last one.
    static const std::vector<Grupo> t = {
        Epson(Com, "III", "81", {{"010001", "150801"}, {"010004", "150802"}}),
        Epson(Com, "III", "88", {{"010001", "150701"}, {"010004", "150702"}}),
        Epson(Com, "III", "6000", {{"010001", "150901"}, {"010004", "150902"}}),
        Epson(Sem, "II", "6000",
              {{"010000", "150101"},
               {"010101", "150102"},
               {"010200", "150103"},
               {"010600", "150104"}}),
        Epson(Sem, "II", "88", {{"010000", "150201"}, {"010100", "150202"}, {"010600", "150203"}}),
        Epson(Sem, "II", "675", {{"010000", "150301"}}, true),
        Epson(Com, "II", "81",
              {{"010000", "150401"},
               {"010004", "150402"},
               {"010200", "150403"},
               {"010300", "150404"},
               {"010500", "150405"},
               {"010700", "150406"},
               {"011000", "150407"}}),
        Epson(Com, "II", "88",
              {{"010200", "150601"},
               {"010300", "150602"},
               {"010500", "150603"},
               {"010700", "150604"},
               {"011000", "150605"}}),
        Epson(Com, "II", "6000",
              {{"010200", "150501"},
               {"010300", "150502"},
               {"010500", "150503"},
               {"010700", "150504"},
               {"011000", "150505"}},
              true),
    };
    return t;
}

// Models are matched whole because the names nest: "IF S-7000 I" is contained in the IE, II and
// III names, so a contains test would give those models the wrong codes.
const std::vector<Grupo>& Sweda() {
    static const std::vector<Grupo> t = {
        Igual("IF S-7000 I", {{"1", "380704"},
                              {"1,5", "380705"},
                              {"1,6", "380706"},
                              {"V02", "380701"},
                              {"V03", "380702"},
                              {"V04", "380703"}}),
        Igual("IF S-7000 IE", {{"1", "380803"},
                               {"1,5", "380805"},
                               {"1,6", "380806"},
                               {"1.A", "380804"},
                               {"V03", "380801"},
                               {"V04", "380802"}}),
        Igual("IF S-7000 II", {{"1", "380904"},
                               {"1,5", "380905"},
                               {"1,6", "380906"},
                               {"V02", "380901"},
                               {"V03", "380902"},
                               {"V04", "380903"}}),
        Igual("IF S-7000 III", {{"V02", "381001"}}),
        Igual("IF S-9000 I", {{"1,1", "381101"}, {"1,7", "381102"}}),
        Igual("IF S-9000 IE", {{"1,1", "381201"}, {"1,7", "381202"}}),
        Igual("IF S-9000 II", {{"1", "381301"}, {"1,1", "381302"}}),
        Igual("S-9000 IIE", {{"1,1", "381401"}}),
        Igual("IF S-9000 IIIE", {{"1", "381501"}, {"1,7", "381502"}}),
        Igual("IF S-9000 PR", {{"1,1", "381601"}}),
        Igual("IF ST100", {{"01.00.03", "381701"},
                           {"01.00.04", "381702"},
                           {"02.00.00", "381703"},
                           {"02.00.01", "381704"}}),
        Igual("IF ST1000",
              {{"01.00.03", "381801"}, {"01.00.04", "381802"}, {"02.00.03", "381803"}}),
        Igual("IF ST200", {{"01.00.01", "381901"}, {"01.00.05", "381902"}}),
        Igual("IF ST120", {{"01.00.01", "382001"}, {"01.00.05", "382002"}}),
        Igual("IF ST2000", {{"01.00.01", "382101"}, {"02.00.02", "382102"}}),
        Igual("IF ST2500", {{"01.00.05", "382201"}}),
    };
    return t;
}

}  // namespace

// The firmware comes first here but last in Procura. All are strings, so a swapped pair would
// still compile and merely find nothing or the wrong entry.
std::string GetCodigoIdentificacaoECF(const std::string& versaoFirmware,
                                      const std::string& fabricante, const std::string& modelo) {
    if (Igual(fabricante, "BEMATECH")) return Procura(Bematech(), modelo, versaoFirmware);
    if (Igual(fabricante, "DARUMA")) return Procura(Daruma(), modelo, versaoFirmware);
    if (Igual(fabricante, "EPSON")) return Procura(EpsonTabela(), modelo, versaoFirmware);
    if (Igual(fabricante, "SWEDA")) return Procura(Sweda(), modelo, versaoFirmware);
    return {};
}
