/*
 * Reads and writes the settings of the driver and of the emulated printer in the machine hive,
 * under one key for each. Nothing is cached, so each call sees the values stored at that moment.
 * Most getters replace a missing value with a default; the two serial numbers and PAF_GT report
 * its absence instead. Serial numbers under the driver's key are stored scrambled, and each reader
 * undoes what its writer did.
 */
#include "simuladores/ecf/ConfiguracaoDriver.h"

#include "plataforma/EmbaralhaSerie.h"
#include "plataforma/Registro.h"
#include "simuladores/ecf/FormatoECF.h"

namespace {

// The default stands in only for a missing value; one stored as empty text is returned empty.
std::string Texto(const char* chave, const char* nome, const std::string& padrao) {
    auto v = Registro::LeTexto(Colmeia::Maquina, chave, nome);
    return v ? *v : padrao;
}

uint32_t Numero(const char* chave, const char* nome, uint32_t padrao) {
    auto v = Registro::LeNumero(Colmeia::Maquina, chave, nome);
    return v ? *v : padrao;
}

}  // namespace

int ConfiguracaoDriver::Fabricante() {
    uint32_t f = Numero(kChave, "Fabricante", kFabricanteNenhum);
    // A stored number outside 1 to 6 is treated as no maker chosen, the same range that
    // GravaFabricante accepts.
    return (f >= 1 && f <= 6) ? static_cast<int>(f) : kFabricanteNenhum;
}

bool ConfiguracaoDriver::GravaFabricante(int fabricante) {
    if (fabricante < 1 || fabricante > 6) return false;
    return Registro::GravaNumero(Colmeia::Maquina, kChave, "Fabricante",
                                 static_cast<uint32_t>(fabricante));
}

int ConfiguracaoDriver::Convenio() { return static_cast<int>(Numero(kChave, "Convenio", 0)); }

bool ConfiguracaoDriver::GravaConvenio(int convenio) {
    return Registro::GravaNumero(Colmeia::Maquina, kChave, "Convenio",
                                 static_cast<uint32_t>(convenio));
}

std::optional<std::string> ConfiguracaoDriver::NumeroSerie() {
    auto v = Registro::LeTexto(Colmeia::Maquina, kChave, "NumeroSerie");
    if (!v) return std::nullopt;
    return EmbaralhaSerie::Desembaralha(*v);
}

bool ConfiguracaoDriver::GravaNumeroSerie(const std::string& serie) {
    return Registro::GravaTexto(Colmeia::Maquina, kChave, "NumeroSerie",
                                EmbaralhaSerie::Embaralha(serie));
}

std::optional<std::string> ConfiguracaoDriver::PAF_NumeroSerie() {
    auto v = Registro::LeTexto(Colmeia::Maquina, kChave, "PAF_NumeroSerie");
    if (!v) return std::nullopt;
    return EmbaralhaSerie::Desembaralha(*v);
}

bool ConfiguracaoDriver::GravaPAF_NumeroSerie(const std::string& serie) {
    return Registro::GravaTexto(Colmeia::Maquina, kChave, "PAF_NumeroSerie",
                                EmbaralhaSerie::Embaralha(serie));
}

std::optional<CY> ConfiguracaoDriver::PAF_GT() {
    auto v = Registro::LeTexto(Colmeia::Maquina, kChave, "PAF_GT");
    if (!v || v->empty()) return std::nullopt;
    // INT64_MIN is passed as the fallback for unreadable text and then recognised as such. A
    // stored total of 0 thus remains a valid result, distinct from none.
    int64_t marca = INT64_MIN;
    int64_t n = FormatoECF::Inteiro(*v, marca);
    if (n == marca) return std::nullopt;
    CY gt{};
    gt.int64 = n;
    return gt;
}

bool ConfiguracaoDriver::GravaPAF_GT(CY gt) {
    // The raw CY integer is stored, with four implied decimals: 1234.56 is written as 12345600.
    // PAF_GT puts it back into int64 unscaled, so both must change together.
    return Registro::GravaTexto(Colmeia::Maquina, kChave, "PAF_GT", std::to_string(gt.int64));
}

bool ConfiguracaoDriver::LeConfiguracao(REG_VBDRIVER_CONFIG_IMPRESSORA& r) {
    r = REG_VBDRIVER_CONFIG_IMPRESSORA{};
    std::string porta = Texto(kChave, "Porta", "DEFAULT");
    std::string gaveta = Texto(kChave, "ModoGaveta", "0");
    FormatoECF::Copia(r.Porta, sizeof r.Porta, porta);
    // Only "1" selects the other mode; any other text, or none, gives '0'.
    r.ModoGaveta[0] = gaveta == "1" ? '1' : '0';
    return true;
}

bool ConfiguracaoDriver::GravaConfiguracao(const REG_VBDRIVER_CONFIG_IMPRESSORA& r) {
    std::string porta = FormatoECF::Campo(r.Porta, sizeof r.Porta);
    // The values are written one after the other and the second is skipped if the first fails. A
    // false result can therefore mean that the port was already saved.
    return Registro::GravaTexto(Colmeia::Maquina, kChave, "Porta", porta) &&
           Registro::GravaTexto(Colmeia::Maquina, kChave, "ModoGaveta",
                                r.ModoGaveta[0] == '1' ? "1" : "0");
}

std::string ConfiguracaoDriver::Pasta() {
    return Texto(kChaveSimulador, "Pasta", Registro::Pasta() + "/ecf");
}

std::string ConfiguracaoDriver::SerieSimulador() {
    std::string s = Texto(kChaveSimulador, "NumeroSerie", kSeriePadrao);
    // The serial becomes part of the printer's file names, so one that fails the name check is
    // replaced by an empty string, which callers must test for.
    return FormatoECF::NomeSeguro(s, 20) ? s : std::string();
}

uint32_t ConfiguracaoDriver::NumeroCaixa() { return Numero(kChaveSimulador, "NumeroCaixa", 1); }

uint32_t ConfiguracaoDriver::NumeroLoja() { return Numero(kChaveSimulador, "NumeroLoja", 1); }

std::vector<std::string> ConfiguracaoDriver::Cabecalho() {
    std::vector<std::string> r;
    const char* nomes[] = {"Cabecalho1", "Cabecalho2", "Cabecalho3"};
    const char* padrao[] = {"ZV REVEVUVO COMERCIO DEMONSTRACAO LTDA", "LOJA DE DEMONSTRAÇÃO",
                            "RUA DAS AMOSTRAS, 100 - CENTRO"};
    for (int i = 0; i < 3; ++i) {
        std::string l = Texto(kChaveSimulador, nomes[i], padrao[i]);
        // Storing an empty text removes that line from the header, and the later ones move up;
        // leaving the value out brings back its default.
        if (!l.empty()) r.push_back(l);
    }
    return r;
}

std::string ConfiguracaoDriver::CNPJ() {
    return Texto(kChaveSimulador, "CNPJ", "00.000.000/0001-91");
}

std::string ConfiguracaoDriver::IE() { return Texto(kChaveSimulador, "IE", "000000000000"); }

std::string ConfiguracaoDriver::IM() { return Texto(kChaveSimulador, "IM", ""); }
