// Entry points of the stand-in that write: the hand-overs, the invoice
// request, the printed DAV and daily summary, the fiscal files and the report
// generator. Each is one transaction; a generated file is written whole to
// the folder of the settings, under a name of the stand-in's own.

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/IntegracaoVelmo.h"
#include "simuladores/erp/NotaNFeVelmo.h"
#include "simuladores/erp/PaginaPDF.h"
#include "simuladores/erp/SessaoVelmo.h"
#include "simuladores/erp/SintegraVelmo.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/integracao/EntradasVelmo.h"

using namespace velmo_erp;

namespace {

constexpr std::size_t kTamanhoResposta = 260;
constexpr uint32_t kMaiorTexto = 65535;

// Records a generated file and writes it whole, in one transaction: a file
// that cannot be written leaves no row behind. *caminho gets its path.
// A file of a public layout (sintegra) is the body alone, without the
// stand-in's heading line.
Erro GeraArquivo(Chamada& chamada, const char* tipo, const std::string& prefixo,
                 const std::string& corpo, std::string* caminho, bool pdf = false,
                 bool sintegra = false) {
    Erro e = chamada.GetBase().Inicia();
    if (e != ERRO_NENHUM) return e;
    Comando prox(chamada.Db(), "SELECT IFNULL(MAX(id), 0) + 1 FROM arquivos_gerados");
    if (prox.Passo() != SQLITE_ROW) return ERRO_GRAVACAO;
    const int64_t numero = prox.Inteiro(0);
    char nome[64];
    std::snprintf(nome, sizeof nome, "%s_%06lld.%s", prefixo.c_str(),
                  static_cast<long long>(numero), pdf ? "PDF" : "TXT");
    Comando c(chamada.Db(),
              "INSERT INTO arquivos_gerados (id, empresa_id, tipo, nome) VALUES (?, ?, ?, ?)");
    c.Liga(1, numero).Liga(2, chamada.GetSessao().empresaId).Liga(3, tipo).Liga(4, nome);
    if (!c.Executa()) return ERRO_GRAVACAO;
    const std::string pasta = PastaArquivosGerados();
    *caminho = pasta + "/" + nome;
    std::string conteudo =
        sintegra ? corpo : std::string(tipo) + " " + std::to_string(numero) + "\r\n" + corpo;
    if (pdf) conteudo = DocumentoPDF(LinhasTexto(conteudo));
    if (!sistemaarquivos::CriaPastas(pasta, 0700) || !gravacao::Grava(*caminho, conteudo, 0600)) {
        return ERRO_ARQUIVO;
    }
    e = chamada.GetBase().Confirma();
    if (e != ERRO_NENHUM) sistemaarquivos::RemoveArquivo(*caminho);
    return e;
}

// The detail is made once the session is checked: it reads the ERP's data.
int32_t Imprime(uint32_t* sessao, const void* pedido, char* resposta, REG_VQQH_ERRO* erro,
                const char* tipo, const char* prefixo,
                const std::function<std::string(sqlite3*, int64_t)>& detalhe,
                bool pdf = false) {
    if (pedido == nullptr || resposta == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    std::string caminho;
    const Erro e =
        GeraArquivo(chamada, tipo, prefixo,
                    "Documento impresso pelo ERP.\r\n" +
                        detalhe(chamada.Db(), chamada.GetSessao().empresaId),
                    &caminho, pdf);
    if (e != ERRO_NENHUM) return chamada.Falha(e);
    if (caminho.size() > kTamanhoResposta) return chamada.Falha(ERRO_TEXTO_LONGO);
    std::memset(resposta, 0, kTamanhoResposta);
    std::memcpy(resposta, caminho.data(), caminho.size());
    return 1;
}

int32_t Arquivo(uint32_t* sessao, REG_VQQH_PAR_LISTA* nome, REG_VQQH_ERRO* erro, const char* tipo,
                const char* prefixo, const std::string& corpo) {
    if (nome == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    nome->Quantidade = 0;
    nome->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    std::string caminho;
    const Erro e = GeraArquivo(chamada, tipo, prefixo, corpo, &caminho);
    if (e != ERRO_NENHUM) return chamada.Falha(e);
    auto* texto = static_cast<char*>(VQQH_Aloca(caminho.size() + 1));
    std::memcpy(texto, caminho.c_str(), caminho.size() + 1);
    nome->Lista = texto;
    nome->Quantidade = static_cast<uint32_t>(caminho.size() + 1);
    return 1;
}

// One line of the report generator's log, in its own transaction.
int32_t LinhaRelatorio(Chamada& chamada, const char* tipo, const std::string& texto) {
    if (chamada.GetBase().Inicia() != ERRO_NENHUM) return chamada.Falha(ERRO_BASE_OCUPADA);
    Comando c(chamada.Db(), "INSERT INTO relatorio_linhas (sessao, tipo, texto) VALUES (?, ?, ?)");
    c.Liga(1, chamada.GetSessao().numero).Liga(2, tipo).Liga(3, texto);
    if (!c.Executa()) return chamada.Falha(ERRO_GRAVACAO);
    const Erro e = chamada.GetBase().Confirma();
    return e == ERRO_NENHUM ? 1 : chamada.Falha(e);
}

}  // namespace

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_IntegraCupomFiscal_V03(uint32_t* sessao, void* cupons,
                                                             REG_VQQH_PAR_LISTA* erros) {
    return IntegraDocumentos(sessao, cupons, erros, 'C');
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_IntegraMapaResumo_V03(uint32_t* sessao, void* mapas,
                                                            REG_VQQH_PAR_LISTA* erros) {
    return IntegraDocumentos(sessao, mapas, erros, 'M');
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_IntegraPVDAV_V04(uint32_t* sessao, void* pvdav,
                                                       REG_VQQH_PAR_LISTA* erros) {
    return IntegraDocumentos(sessao, pvdav, erros, 'D');
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GeraNotaFiscal_V03(uint32_t* sessao, uint32_t posicao,
                                                         uint32_t operacao, uint32_t mesAno,
                                                         void* cupom, REG_VQQH_ERRO* erro) {
    if (cupom == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    const auto mes = mesAno > 0xFFFF
                         ? std::nullopt
                         : JanelaDatas::Atual().DecompoeMes(static_cast<uint16_t>(mesAno));
    if (!mes) return chamada.Falha(ERRO_DATA);
    if (EntradaRecusada(chamada, 'N')) return chamada.Falha(ERRO_CHAVE);
    char referencia[48];
    std::snprintf(referencia, sizeof referencia, "%u/%u/%04d-%02d", posicao, operacao & 0xFF,
                  mes->ano, mes->mes);
    // Accepted: the invoice as the ERP keeps it after the authorisation.
    const IntegracaoNota integracao{posicao, operacao, static_cast<uint16_t>(mesAno)};
    const Erro e = RegistraNotaNFe(chamada, *static_cast<const REG_VQ_CUPOM_V03*>(cupom),
                                   integracao, referencia);
    return e == ERRO_NENHUM ? 1 : chamada.Falha(e);
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_ImprimeDAV_V03(uint32_t* sessao, const void* pedido,
                                                     char* resposta, REG_VQQH_ERRO* erro) {
    if (pedido == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    // The DAV is handed to the salesperson as a PDF.
    return Imprime(
        sessao, pedido, resposta, erro, "DAV", "DAV",
        [pedido](sqlite3* db, int64_t empresa) { return CorpoDAV(db, empresa, pedido); }, true);
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_ImprimeMapaResumo_V03(uint32_t* sessao, const void* pedido,
                                                            char* resposta, REG_VQQH_ERRO* erro) {
    if (pedido == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    return Imprime(sessao, pedido, resposta, erro, "MAPA", "MAPA",
                   [pedido](sqlite3*, int64_t) { return CorpoMapaResumo(pedido); });
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GeraArquivoConvenio5795_V03(
    uint32_t* sessao, const void* parametros, const void* mapas, const void* cupons,
    REG_VQQH_PAR_LISTA* nome, REG_VQQH_ERRO* erro) {
    if (parametros == nullptr || nome == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    nome->Quantidade = 0;
    nome->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    // The file of the maps and loose coupons handed over; nothing is
    // recorded when it cannot be written.
    std::string corpo;
    Erro e = ArquivoSintegra(chamada.Db(), chamada.GetSessao().empresaId,
                             *static_cast<const REG_VQ_PARAMETROS_CONVENIO_5795*>(parametros),
                             static_cast<const REG_VQQH_LISTA_MAPA_RESUMO_V03*>(mapas),
                             static_cast<const REG_VQ_LISTA_CUPOM_V03*>(cupons), &corpo);
    std::string caminho;
    if (e == ERRO_NENHUM)
        e = GeraArquivo(chamada, "CONVENIO5795", "CONV5795", corpo, &caminho, false, true);
    if (e != ERRO_NENHUM) return chamada.Falha(e);
    auto* texto = static_cast<char*>(VQQH_Aloca(caminho.size() + 1));
    std::memcpy(texto, caminho.c_str(), caminho.size() + 1);
    nome->Lista = texto;
    nome->Quantidade = static_cast<uint32_t>(caminho.size() + 1);
    return 1;
}

VELMO_EXPORTA int32_t VQQH_INTEGRACAO_GeraArquivoCotepe0908_V03(uint32_t* sessao,
                                                                const void* parametros,
                                                                const void*,
                                                                REG_VQQH_PAR_LISTA* nome,
                                                                REG_VQQH_ERRO* erro) {
    if (parametros == nullptr || nome == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    nome->Quantidade = 0;
    nome->Lista = nullptr;
    Chamada chamada(sessao, erro);
    if (!chamada.Ok()) return 0;
    // The stand-in keeps no fiscal books to write an EFD from: it refuses,
    // naming where the file is made, and writes nothing that would pass for
    // one. The text is its own (a warning with its own text).
    chamada.Falha(ERRO_EFD_NAO_OFERECIDO);
    if (erro != nullptr) erro->Tipo = 3;
    return 0;
}

// The report generator receives only the session's second word (the
// generator itself: GeradorRelatorios.cpp).
VELMO_EXPORTA int32_t VQQH_RELATORIO_InicializaRelatorio_V03(uint32_t* tag,
                                                             REG_VQQH_REL_INICIALIZACAO* rel,
                                                             REG_VQQH_ERRO* erro) {
    if (rel == nullptr) return Falha(erro, ERRO_REGISTRO_NULO);
    Chamada chamada(tag, erro, Chamada::Tipo::Tag);
    if (!chamada.Ok()) return 0;
    const auto titulo = LeCampo(rel->Titulo);
    if (!titulo) return chamada.Falha(ERRO_TEXTO_LONGO);
    if (LinhaRelatorio(chamada, "I", *titulo) == 0) return 0;
    rel->Retorno = 1;
    return 1;
}
