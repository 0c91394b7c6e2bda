/*
 * Reads and writes machine settings and lists the serial ports. Each identification or folder call
 * goes straight to the configuration store, with a default supplied on reads; the identification
 * calls first have a pending writing finished, so that they work on its result. The port list
 * comes from a settings key when that key opens, else from a tty class folder, whose entries are
 * filtered by name, checked for presence and sorted.
 */
#include "vbnucleo/arquivos/QHAcessoRegistry.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/IdentificacaoEmCurso.h"
#include "vbnucleo/base/QHChaveRegistro.h"
#include "vbnucleo/base/QHConfiguracao.h"

namespace {

// The index is the kind: it orders the listing, and 0 is the one checked with PortaPresente, so
// the entries cannot be reordered alone.
const char* const kPrefixosPorta[] = {"ttyS", "ttyUSB", "ttyACM"};

// Kind (index of the prefix) and number of a serial device name; false for
// any other name.
bool ClassificaPorta(const std::string& nome, size_t* tipo, unsigned long* numero) {
    // Longest prefix first, so "ttyUSB0" is not read as "ttyS" + "USB0".
    for (size_t t : {size_t{1}, size_t{2}, size_t{0}}) {
        const std::string prefixo = kPrefixosPorta[t];
        if (nome.compare(0, prefixo.size(), prefixo) != 0 || nome.size() == prefixo.size()) {
            continue;
        }
        const std::string resto = nome.substr(prefixo.size());
        // At most six digits, so stoul can neither overflow nor throw: 999999 passes, 1000000 is
        // refused, and the "AC0" of ttySAC0 fails the digit test.
        if (resto.size() > 6 ||
            !std::all_of(resto.begin(), resto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        *tipo = t;
        *numero = std::stoul(resto);
        return true;
    }
    return false;
}

// A ttyS entry exists for every port the driver reserved; "type" 0 says no
// UART answers there.
bool PortaPresente(const std::string& entrada) {
    std::string texto;
    // A type file that cannot be read or holds no number counts as a present port; only a readable
    // 0 drops it.
    if (!sistemaarquivos::LeArquivoInteiro(entrada + "/type", &texto)) return true;
    std::istringstream tipo(texto);
    int valor = -1;
    if (!(tipo >> valor)) return true;
    return valor != 0;
}

// A setting that is stored but empty comes back empty; the default stands in only when it is
// absent.
std::string LeTEF(int32_t tipo) { return LeConfiguracao(tipo, GetPadraoConfiguracao(tipo)); }

}  // namespace

void CQHAcessoRegistry::GetPortasCOM(std::vector<std::string>& portas) {
    portas.clear();
    CQHChaveRegistro chave;
    // A key that opens decides alone: when it has no values the list stays empty and the devices
    // are not looked at.
    if (chave.Abre(kChavePortasSerie) != CQHChaveRegistro::ERROR_SUCCESS) {
        ListaPortasDispositivos(kPastaClasseTty, portas);
        return;
    }
    std::vector<std::string> nomes;
    chave.GetNomesValores(nomes);
    for (const std::string& nome : nomes) {
        std::string porta = chave.LeValor(nome, std::string());
        if (!porta.empty()) portas.push_back(std::move(porta));
    }
}

void CQHAcessoRegistry::ListaPortasDispositivos(const std::string& pastaClasse,
                                                std::vector<std::string>& portas) {
    portas.clear();
    std::vector<std::tuple<size_t, unsigned long, std::string>> achadas;
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pastaClasse, &nomes);
    for (const std::string& nome : nomes) {
        size_t tipo = 0;
        unsigned long numero = 0;
        if (!ClassificaPorta(nome, &tipo, &numero)) continue;
        if (tipo == 0 && !PortaPresente(pastaClasse + "/" + nome)) continue;
        achadas.emplace_back(tipo, numero, nome);
    }
    // Numbers compare as numbers, so ttyS2 comes before ttyS10, which sorting by name would
    // reverse.
    std::sort(achadas.begin(), achadas.end());
    for (auto& [tipo, numero, nome] : achadas) portas.push_back(std::move(nome));
}

std::string CQHAcessoRegistry::GetIdentificacaoPAF() {
    // A start-up may still be writing it beside its first window.
    ConcluiIdentificacaoPendente();
    return LeConfiguracao(cfgIdentificacaoPAF, GetPadraoConfiguracao(cfgIdentificacaoPAF));
}

bool CQHAcessoRegistry::SetIdentificacaoPAF(const std::string& texto) {
    // Nor may a pending writing replace this value afterwards.
    ConcluiIdentificacaoPendente();
    return GravaConfiguracao(cfgIdentificacaoPAF, texto);
}

std::string CQHAcessoRegistry::GetDiretorioTEFPayGoRequisicao() {
    return LeTEF(cfgTEFPayGoRequisicao);
}

std::string CQHAcessoRegistry::GetDiretorioTEFPayGoResposta() { return LeTEF(cfgTEFPayGoResposta); }

std::string CQHAcessoRegistry::GetDiretorioTEFTecbanRequisicao() {
    return LeTEF(cfgTEFTecbanRequisicao);
}

std::string CQHAcessoRegistry::GetDiretorioTEFTecbanResposta() {
    return LeTEF(cfgTEFTecbanResposta);
}

bool CQHAcessoRegistry::SetDiretorioTEFPayGoRequisicao(const std::string& pasta) {
    return GravaConfiguracao(cfgTEFPayGoRequisicao, pasta);
}

bool CQHAcessoRegistry::SetDiretorioTEFPayGoResposta(const std::string& pasta) {
    return GravaConfiguracao(cfgTEFPayGoResposta, pasta);
}

bool CQHAcessoRegistry::SetDiretorioTEFTecbanRequisicao(const std::string& pasta) {
    return GravaConfiguracao(cfgTEFTecbanRequisicao, pasta);
}

bool CQHAcessoRegistry::SetDiretorioTEFTecbanResposta(const std::string& pasta) {
    return GravaConfiguracao(cfgTEFTecbanResposta, pasta);
}
