/*
 * Maps a numeric setting kind to a section and key of one INI file, and reads or writes its text
 * there. The kind is an index into a constant table, and the reader and the writer use the same
 * two lookups, so both reach the same entry. The file's path is worked out anew on each access
 * from the installation folder. Defaults stay apart from reading: a caller that wants one fetches
 * it and passes it in.
 */
#include "vbnucleo/base/QHConfiguracao.h"

#include "plataforma/ArquivoIni.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"

namespace {

struct Configuracao {
    const char* secao;
    const char* chave;
};

// Row n belongs to the TipoConfiguracao enumerator of value n: cfgModeloBalanca (10) picks
// "Balanca" and "Modelo". A row inserted or moved without the enum shifts the later kinds to other
// keys.
const Configuracao kConfiguracoes[] = {
    {"PAF", "IdentificacaoPAF"},
    {"PAF", "NumeroSerie"},
    {"PAF", "GT"},
    {"TEF", "DiretorioTEFPayGoRequisicao"},
    {"TEF", "DiretorioTEFPayGoResposta"},
    {"TEF", "DiretorioTEFTecbanRequisicao"},
    {"TEF", "DiretorioTEFTecbanResposta"},
    {"ImpressoraFiscal", "Fabricante"},
    {"ImpressoraFiscal", "NumeroSerie"},
    {"ImpressoraFiscal", "Convenio"},
    {"Balanca", "Modelo"},
    {"Balanca", "BitsPorSegundo"},
    {"Balanca", "BitsDeDados"},
    {"Balanca", "Paridade"},
    {"Balanca", "BitsDeParada"},
    {"Balanca", "Timeout"},
    {"Balanca", "TipoComunicacao"},
    {"Balanca", "Porta"},
    {"Balanca", "IP"},
    {"ImpressoraNaoFiscal", "Utiliza"},
    {"ImpressoraNaoFiscal", "Modelo"},
    {"ImpressoraNaoFiscal", "Porta"},
    {"ImpressoraNaoFiscal", "ImprimeAoGravar"},
};

constexpr int32_t kQuantidade =
    static_cast<int32_t>(sizeof kConfiguracoes / sizeof kConfiguracoes[0]);

}  // namespace

std::string GetArquivoIniPAF() { return ConcatenaCaminho("VbPivo.ini", GetPastaInstalacao()); }

std::string GetSecaoConfiguracao(int32_t tipo) {
    return tipo >= 0 && tipo < kQuantidade ? kConfiguracoes[tipo].secao : "";
}

std::string GetChaveConfiguracao(int32_t tipo) {
    return tipo >= 0 && tipo < kQuantidade ? kConfiguracoes[tipo].chave : "";
}

// Rejects an unknown kind up front, since the lookups would hand the writer an empty section and
// key.
bool GravaConfiguracao(int32_t tipo, const std::string& texto) {
    if (tipo < 0 || tipo >= kQuantidade) return false;
    return ArquivoIni::GravaTexto(GetArquivoIniPAF(), GetSecaoConfiguracao(tipo),
                                  GetChaveConfiguracao(tipo), texto);
}

bool GravaConfiguracaoNumero(int32_t valor, int32_t tipo) {
    return GravaConfiguracao(tipo, std::to_string(valor));
}

std::string LeConfiguracao(int32_t tipo, const std::string& padrao) {
    // An unknown kind looks up empty names and so ends in the default. The limit of 260 counts a
    // terminator, which leaves 259 characters.
    return ArquivoIni::LeTexto(GetArquivoIniPAF(), GetSecaoConfiguracao(tipo),
                               GetChaveConfiguracao(tipo), padrao, 260);
}

std::string GetPadraoConfiguracao(int32_t tipo) {
    std::string unidade = ExtraiUnidade(GetPastaInstalacao());
    switch (tipo) {
        case cfgIdentificacaoPAF:
            return std::string(32, '?');
        case cfgTEFPayGoRequisicao:
            return unidade + "PAYGO/Req";
        case cfgTEFPayGoResposta:
            return unidade + "PAYGO/Resp";
        case cfgTEFTecbanRequisicao:
            return unidade + "tef_disc/Req";
        case cfgTEFTecbanResposta:
            return unidade + "tef_disc/Resp";
        default:
            return {};
    }
}
