/*
 * Plays a scale from files: the settings come from an INI file in the installation folder and each
 * weighing from a small text file. InstanciaBalanca must succeed before FazLeitura will answer,
 * and it fixes the model that decides whether a reading is a weight or an amount. Failing calls
 * that set an error go through Falha, which keeps the code for GetCodigoUltimoErro. The paths are
 * looked up again on each use, so a changed folder or file name takes effect without a new start.
 */
#include "simuladores/balanca/QHConexaoBalancaSimulada.h"

#include <cstring>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "plataforma/ArquivoIni.h"
#include "plataforma/Registro.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/balanca/ControleBalanca.h"

namespace {

constexpr const char* kSecao = "Balanca";
// The installation folder of the system, where its settings file lives.
constexpr const char* kChaveProduto = "SOFTWARE\\ZV Revevuvo\\RE RUR";
// A reading file is a line or two; anything bigger is not a scale's answer.
constexpr size_t kTamanhoMaximo = 256;

std::string PastaInstalacao() {
    // Trailing separators go, because callers append "/" and a name; a lone "/" stays, as the size
    // test stops at one character. A missing value gives an empty string, which callers take as
    // not installed.
    std::string pasta =
        Registro::LeTexto(Colmeia::Maquina, kChaveProduto, "Path").value_or(std::string());
    while (pasta.size() > 1 && (pasta.back() == '/' || pasta.back() == '\\')) pasta.pop_back();
    return pasta;
}

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only a is raised to capitals, so b must already be in capitals; letters outside a to z must
// match exactly.
bool MesmoTexto(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// "1,2345" or "1.2345": at most 9 integer digits and 4 decimals, never negative.
std::optional<int64_t> LeValor(std::string_view texto) {
    // For "0,5" the loop leaves inteiro 0, fracao 5 and decimais 1; padding makes fracao 5000, and
    // so the result is 5000 ten-thousandths.
    int64_t inteiro = 0, fracao = 0;
    int digitosInteiros = 0, decimais = 0;
    bool separador = false;
    for (char c : texto) {
        if (c == ',' || c == '.') {
            if (separador) return std::nullopt;
            separador = true;
        } else if (c >= '0' && c <= '9') {
            if (separador) {
                if (++decimais > 4) return std::nullopt;
                fracao = fracao * 10 + (c - '0');
            } else {
                // Leading zeros count too. Nine digits keep the largest result at 9999999999999,
                // well inside int64_t.
                if (++digitosInteiros > 9) return std::nullopt;
                inteiro = inteiro * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    // Refuses empty text, a lone separator and ",5"; "5," passes as 5,0000.
    if (digitosInteiros == 0) return std::nullopt;
    for (int i = decimais; i < 4; ++i) fracao *= 10;
    return inteiro * 10000 + fracao;
}

enum class Estado { Ok, Ilegivel, Instavel };

// The reading file holds one line: the value, then "INSTAVEL" while the
// pan has not settled.
Estado InterpretaLeitura(const std::string& conteudo, int64_t& valor) {
    std::vector<std::string_view> partes;
    std::string_view resto(conteudo);
    // Each turn skips blanks up to i, takes the word up to f and drops both. Trailing blanks leave
    // i equal to f, so no empty part is added. Line ends are blanks as well, so a second line
    // counts as a further part.
    while (!resto.empty()) {
        size_t i = 0;
        while (i < resto.size() && Branco(resto[i])) ++i;
        size_t f = i;
        while (f < resto.size() && !Branco(resto[f])) ++f;
        if (f > i) partes.push_back(resto.substr(i, f - i));
        resto.remove_prefix(f);
    }
    if (partes.empty() || partes.size() > 2) return Estado::Ilegivel;
    // The value is checked before the mark, so "abc INSTAVEL" is unreadable, not unstable. valor
    // is written only when the result is Ok.
    auto lido = LeValor(partes[0]);
    if (!lido) return Estado::Ilegivel;
    if (partes.size() == 2) {
        if (!MesmoTexto(partes[1], "INSTAVEL")) return Estado::Ilegivel;
        return Estado::Instavel;
    }
    valor = *lido;
    return Estado::Ok;
}

int32_t LeInteiro(const std::string& arquivo, const char* chave, int32_t padrao) {
    return ArquivoIni::LeInteiro(arquivo, kSecao, chave, padrao);
}

}  // namespace

// In a destructor the virtual call runs this class's own LiberaBalanca.
CQHConexaoBalancaSimulada::~CQHConexaoBalancaSimulada() { LiberaBalanca(); }

const char* CQHConexaoBalancaSimulada::GetNomeBalanca(uint32_t modelo) const {
    switch (modelo) {
        case eModeloPeso:
            return "Balança de peso (simulada)";
        case eModeloPreco:
            return "Balança de preço (simulada)";
        default:
            return "";
    }
}

std::string CQHConexaoBalancaSimulada::ArquivoConfiguracao() {
    std::string pasta = PastaInstalacao();
    return pasta.empty() ? std::string() : pasta + "/VbPivo.ini";
}

std::string CQHConexaoBalancaSimulada::ArquivoLeitura() {
    std::string ini = ArquivoConfiguracao();
    if (ini.empty()) return {};
    std::string nome = ArquivoIni::LeTexto(ini, kSecao, "ArquivoLeitura", "");
    // A configured name is used as it stands, not joined to the installation folder.
    if (!nome.empty()) return nome;
    return PastaInstalacao() + "/Balanca.txt";
}

// Returns false so that callers can record the code and leave in one statement. Successful calls
// do not clear the code, so it only has meaning right after a failure.
bool CQHConexaoBalancaSimulada::Falha(uint32_t codigo) {
    ultimoErro_ = codigo;
    return false;
}

bool CQHConexaoBalancaSimulada::GetConfiguracoes(REG_VBPESAGEM_CONFIGURACOES* c) {
    if (!c) return Falha(kErroInicio);
    std::string ini = ArquivoConfiguracao();
    if (ini.empty()) return Falha(kErroInicio);
    // Cleared only once the path is known: a failure before this leaves the caller's record
    // untouched.
    std::memset(c, 0, sizeof *c);
    c->Modelo = static_cast<uint32_t>(LeInteiro(ini, "Modelo", 0));
    c->BitsPorSegundo = static_cast<uint32_t>(LeInteiro(ini, "BitsPorSegundo", 0));
    c->BitsDeDados = static_cast<int16_t>(LeInteiro(ini, "BitsDeDados", 0));
    // Parity and stop bits fall back to -1, because 0 is a setting that can be chosen.
    c->Paridade = static_cast<int16_t>(LeInteiro(ini, "Paridade", -1));
    c->BitsDeParada = static_cast<int16_t>(LeInteiro(ini, "BitsDeParada", -1));
    c->Timeout = static_cast<int16_t>(LeInteiro(ini, "Timeout", 0));
    c->Porta = static_cast<uint8_t>(LeInteiro(ini, "Porta", 0));
    // The settings file has no key of its own for it: a chosen model is a scale in use.
    c->EmUso = c->Modelo != eModeloNenhum ? 1 : 0;
    return true;
}

bool CQHConexaoBalancaSimulada::SetConfiguracoes(const REG_VBPESAGEM_CONFIGURACOES* c) {
    if (!c) return Falha(kErroInicio);
    std::string ini = ArquivoConfiguracao();
    if (ini.empty()) return Falha(kErroInicio);
    // A scale not in use is stored as no model, from which GetConfiguracoes derives EmUso 0; the
    // other settings are still kept.
    uint32_t modelo = c->EmUso ? c->Modelo : static_cast<uint32_t>(eModeloNenhum);
    // One rewrite for all the values, so a reader never sees half of them.
    bool gravado = ArquivoIni::Altera(ini, [&](ArquivoIni& arq) {
        auto grava = [&](const char* chave, int64_t valor) {
            return arq.Define(kSecao, chave, std::to_string(valor));
        };
        // The first value refused ends the chain and makes the callback answer false.
        return grava("Modelo", modelo) && grava("BitsPorSegundo", c->BitsPorSegundo) &&
               grava("BitsDeDados", c->BitsDeDados) && grava("Paridade", c->Paridade) &&
               grava("BitsDeParada", c->BitsDeParada) && grava("Timeout", c->Timeout) &&
               grava("Porta", c->Porta);
    });
    return gravado || Falha(kErroInicio);
}

bool CQHConexaoBalancaSimulada::InstanciaBalanca() {
    if (ControleBalanca::FalhaInicio()) return Falha(kErroInicio);
    REG_VBPESAGEM_CONFIGURACOES c{};
    // GetConfiguracoes has already recorded the error.
    if (!GetConfiguracoes(&c)) return false;
    if (c.EmUso != 1 || (c.Modelo != eModeloPeso && c.Modelo != eModeloPreco))
        return Falha(kErroInicio);
    aberta_ = true;
    modelo_ = c.Modelo;
    return true;
}

bool CQHConexaoBalancaSimulada::LiberaBalanca() {
    aberta_ = false;
    modelo_ = eModeloNenhum;
    return true;
}

bool CQHConexaoBalancaSimulada::FazLeitura(REG_VBPESAGEM_LEITURA* leitura) {
    if (!leitura) return Falha(kErroLeitura);
    // Cleared before the other checks, so a failed weighing leaves zeros instead of the previous
    // value.
    std::memset(leitura, 0, sizeof *leitura);
    if (!aberta_) return Falha(kErroInicio);
    if (ControleBalanca::FalhaLeitura()) return Falha(kErroLeitura);

    std::string conteudo;
    // A missing file and one above kTamanhoMaximo both end as a reading error.
    if (!sistemaarquivos::LeArquivoInteiro(ArquivoLeitura(), &conteudo, kTamanhoMaximo))
        return Falha(kErroLeitura);

    int64_t valor = 0;
    // An unstable pan fails just like unreadable text; the caller has to ask again.
    if (InterpretaLeitura(conteudo, valor) != Estado::Ok) return Falha(kErroLeitura);
    CURRENCY cy{};
    cy.int64 = valor;
    std::memcpy(&leitura->Valor, &cy, sizeof cy);
    // Uses the model taken at the start: a model changed in the settings counts only after the
    // next InstanciaBalanca.
    leitura->Tipo = modelo_ == eModeloPreco ? eLeituraValor : eLeituraPeso;
    return true;
}

extern "C" {

uint32_t VbPesagem_VersaoInterface() { return kVersaoInterfaceVbPesagem; }

CQHConexaoBalanca* VbPesagem_CriaConexaoBalanca() {
    // Gives null when memory runs out, so no exception crosses the C interface.
    return new (std::nothrow) CQHConexaoBalancaSimulada();
}

// Objects from VbPesagem_CriaConexaoBalanca must come back here, so that they are freed by the
// library that allocated them; null is accepted.
void VbPesagem_DestroiConexaoBalanca(CQHConexaoBalanca* conexao) { delete conexao; }
}
