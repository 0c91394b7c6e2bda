/*
 * Connects the day closing to the generator of the PAF registers file. Inicializa only stores the
 * engine's connections and identity; each later call builds its own generator from them.
 * Generation first runs the preparation callback and then works off the local base, whereas the
 * existence check uses the engine's connections just to work out the file name. A failed
 * generation leaves its reason in m_motivo.
 */
#include "vbtelas/venda/QHArquivoRegistrosPAFAdaptador.h"

#include <cstdio>

#include "plataforma/ArquivoPosix.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"
#include "vbnucleo/registros/QHDadosErro.h"

CQHArquivoRegistrosPAFAdaptador::CQHArquivoRegistrosPAFAdaptador(PreparaServidor prepara)
    : m_prepara(std::move(prepara)) {}

long CQHArquivoRegistrosPAFAdaptador::Inicializa(CQHBufferDados* conexoes,
                                                 const std::string& empresa, uint32_t usuario,
                                                 int32_t sessao) {
    // The engine's connection is the local base: it only names the file.
    m_conexoes = conexoes;
    m_empresa = empresa;
    m_usuario = usuario;
    m_sessao = sessao;
    return 0;
}

// Tries the most specific text first: a custom message, then the message table entry for the error
// code, and last the HRESULT in hexadecimal, so 5 reads "0x00000005".
std::string CQHArquivoRegistrosPAFAdaptador::MotivoDoErro(const CQHDadosErro& erro) {
    if (erro.GetTipoErro() == CQHDadosErro::kAvisoPersonalizado && !erro.GetMensagemErro().empty())
        return erro.GetMensagemErro();
    if (erro.GetCodigoErro() != 0) {
        bool falhou = false;
        const std::string texto = LeMensagem(static_cast<int32_t>(erro.GetCodigoErro()), falhou);
        if (!falhou) return texto;
    }
    char texto[64];
    std::snprintf(texto, sizeof texto, "Código de erro 0x%08X.",
                  static_cast<unsigned>(erro.GetHr()));
    return texto;
}

bool CQHArquivoRegistrosPAFAdaptador::GerarArquivo(uint32_t ecf, uint32_t dataInicial,
                                                   uint32_t dataFinal) {
    // Cleared first so a failure cannot show the reason or file name of an earlier run. Without a
    // callback the reason stays empty.
    m_motivo.clear();
    m_nomeArquivo.clear();
    if (!m_prepara || !m_prepara(m_motivo)) return false;
    CQHGeradorArquivoRegistrosPAF gerador;
    // Set before Inicializa, which opens the connections according to it.
    gerador.SetBaseLocal(false);
    if (gerador.Inicializa(m_empresa, m_usuario, m_sessao) < 0) {
        m_motivo = MotivoDoErro(*gerador.GetConexoes()->GetUltimoErro());
        return false;
    }
    REG_QH_PARAMETROS_REGISTROS_PAF parametros{};
    parametros.PonteiroECF = ecf;
    parametros.DataInicial = dataInicial;
    parametros.DataFinal = dataFinal;
    if (!gerador.GerarArquivo(parametros, nullptr)) {
        m_motivo = MotivoDoErro(*gerador.GetConexoes()->GetUltimoErro());
        return false;
    }
    m_nomeArquivo = gerador.GetNomeArquivo();
    return true;
}

bool CQHArquivoRegistrosPAFAdaptador::ExisteArquivo(uint32_t ecf, uint32_t data) {
    // Every case that cannot be decided, here and below, answers true, so the caller does not
    // generate the file again.
    if (!m_conexoes) return true;
    CQHGeradorArquivoRegistrosPAF gerador;
    gerador.SetConexoes(m_conexoes);
    if (gerador.Inicializa(m_empresa, m_usuario, m_sessao) < 0) return true;
    const std::string nome = gerador.NomeArquivoDia(ecf, data);
    return nome.empty() || ArquivoPosix::Existe(nome);
}
