/*
 * Runs each report behind one common sequence of checks. A public operation creates its report
 * object, turns the caller's filter structure into a record and hands both to Executa with the
 * permission getter that guards that report. Executa checks rights and branch, builds the output
 * path, and only then initialises and runs the report. Refusals go through Recusa, which leaves
 * the message number in m_mensagemRecusa, while other failures pass their status on and leave that
 * number at 0.
 */
#include "vbnucleo/fiscais/ServidorRelatorios.h"

#include <set>

#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/fiscais/QHRelatorioCuponsEmitidos.h"
#include "vbnucleo/fiscais/QHRelatorioLogCOO.h"
#include "vbnucleo/fiscais/QHRelatorioMapaResumo.h"
#include "vbnucleo/fiscais/QHRelatorioPagamentosPorCupom.h"
#include "vbnucleo/fiscais/QHRelatorioTotalVendas.h"
#include "vbnucleo/fiscais/QHRelatorioTotalizadores.h"
#include "vbnucleo/fiscais/QHRelatorioTotalizadoresAliquotas.h"
#include "vbnucleo/fiscais/QHRelatorioTransacoesTEF.h"
#include "vbnucleo/fiscais/QHRelatorioTrocaOperador.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/servidor/StatusServidor.h"

CServidorRelatorios::~CServidorRelatorios() { Finaliza(); }

bool CServidorRelatorios::NomeArquivoValido(const std::string& nome) {
    if (nome.empty() || nome.size() > 64) return false;
    // The dot is an accepted character, so the parent-folder sequence needs its own test; it also
    // refuses a name such as a..b.
    if (nome.find("..") != std::string::npos) return false;
    // Separators and drive colons are outside the accepted set, so the name cannot add a folder to
    // the path. Explicit ASCII ranges keep the result independent of the locale, and accented
    // bytes, negative where char is signed, simply fail.
    for (const char c : nome) {
        const bool valido = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (!valido) return false;
    }
    return true;
}

std::string CServidorRelatorios::CaminhoRelatorio(const std::string& empresa,
                                                  const std::string& nomeArquivo) {
    if (!NomeArquivoValido(nomeArquivo)) return std::string();
    const std::string pasta = GetDiretorioTemporarioEmpresa(empresa);
    if (pasta.empty()) return std::string();
    // Joined as they are, so the folder text has to end in its own separator. With a folder of 200
    // characters, a name of 55 still fits the limit of 255 and one of 56 is refused.
    std::string caminho = pasta + nomeArquivo;
    // Never cut: a cut path would name another file.
    if (caminho.size() > kMaxCaminho) return std::string();
    return caminho;
}

// Hands the status back so that a caller can record the number and return in one statement.
long CServidorRelatorios::Recusa(uint32_t mensagem, long status) {
    m_mensagemRecusa = mensagem;
    return status;
}

// Two conditions must hold: the getter passed in answers non-zero for the user, and the branch is
// among the user's active ones. For a user with branches 1 and 2 in a company that also has 3,
// filter 2 passes, filter 3 is refused, and filter 0 is refused too because it would include
// branch 3.
long CServidorRelatorios::VerificaPermissao(Permissao permissao, uint32_t filial) {
    CQHBufferDados* conexao = GetConexoes();
    CQHDadosUsuarioPermissao permissoes;
    // A failed read returns its own status without a message number, so the caller can tell it
    // from a refusal.
    if (const long status = conexao->LePermissaoUsuario(GetUsuario(), &permissoes); status < 0)
        return status;
    if ((permissoes.*permissao)() == 0) return Recusa(kMensagemSemPermissao, kRecusada);

    CQHDadosUsuario usuario;
    if (const long status = conexao->LeUsuario(GetUsuario(), &usuario); status < 0) return status;
    std::set<uint32_t> permitidas;
    for (int i = 0; i < usuario.GetQuantidadeFilialAtiva(); ++i)
        permitidas.insert(usuario.GetRefFilialAtiva(i).GetPonteiroFilial());
    if (filial != 0) {
        if (permitidas.count(filial) == 0) return Recusa(kMensagemFilialNegada, kRecusada);
        return 0;
    }
    // No branch in the filter covers every branch of the company.
    _REG_QH_FILTRO_FILIALPS filtro{};
    // The list must hold all the company's branches, not just the user's, or the comparison below
    // would prove nothing.
    filtro.TodasFiliais = 1;
    T_Lista<CQHDadosFilial> filiais;
    if (const long status = conexao->BuscaFiliais(filtro, &filiais); status < 0) return status;
    for (int i = 0; i < filiais.GetQuantidade(); ++i) {
        if (permitidas.count(filiais.GetRef(i).GetPonteiroFilial()) == 0)
            return Recusa(kMensagemFilialNegada, kRecusada);
    }
    return 0;
}

long CServidorRelatorios::Executa(CQHRelatorioBase& relatorio, Permissao permissao, uint32_t filial,
                                  const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                  const std::string& relatorioSelecionado,
                                  const CQHDadosRegBase& filtro) {
    // Cleared before anything can return, so the number of an earlier refusal does not survive
    // into this run.
    m_mensagemRecusa = 0;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // Rights come before the file name: a user without the right gets 865 even when the name is
    // also invalid.
    if (const long status = VerificaPermissao(permissao, filial); status != 0) return status;
    // The folder comes from the object's own company; the caller's nomeEmpresa is only handed to
    // the report as a parameter.
    const std::string caminho = CaminhoRelatorio(GetEmpresa(), nomeArquivo);
    // An empty path stands for a refused name, a folder that could not be obtained or a path that
    // is too long; all three answer 867.
    if (caminho.empty()) return Recusa(kMensagemNomeArquivo, E_INVALIDARG);

    if (const long status = relatorio.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
        status < 0) {
        return status;
    }
    if (const long status = relatorio.SetParametros(caminho, nomeEmpresa, relatorioSelecionado);
        status < 0) {
        return status;
    }
    // The filter is passed by address; the record belongs to the calling operation and outlives
    // this call.
    return relatorio.GeraRelatorio(&filtro);
}

namespace {

// Registro is named by the caller and Struct is deduced from the argument, so each operation has
// to pair the record class with its matching structure.
template <class Registro, class Struct>
Registro Filtro(const Struct& dados) {
    Registro registro;
    registro.CopiarDe(&dados);
    return registro;
}

}  // namespace

// The pattern the other operations follow: a new report object per call, so no report state is
// carried between runs. The branch to check is read from the same structure the record is copied
// from, so the check and the report work on the same filter.
long CServidorRelatorios::RelatorioCuponsEmitidos(
    const std::string& nomeArquivo, const std::string& nomeEmpresa, const std::string& relatorio,
    const _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS& filtro) {
    CQHRelatorioCuponsEmitidos objeto;
    const auto registro = Filtro<CQHDadosFiltroRelCuponsEmitidos>(filtro);
    return Executa(objeto, &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioCuponsEmitidos,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioMapaResumo(const std::string& nomeArquivo,
                                              const std::string& nomeEmpresa,
                                              const std::string& relatorio,
                                              const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro) {
    CQHRelatorioMapaResumo objeto;
    const auto registro = Filtro<CQHDadosFiltroRelMapaResumo>(filtro);
    return Executa(objeto, &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioMapasResumo,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioLogCOO(const std::string& nomeArquivo,
                                          const std::string& nomeEmpresa,
                                          const std::string& relatorio,
                                          const _REG_QH_FILTRO_REL_LOG_COOPS& filtro) {
    CQHRelatorioLogCOO objeto;
    const auto registro = Filtro<CQHDadosFiltroRelLogCOO>(filtro);
    return Executa(objeto, &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioLogCOO,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioTotalizadores(const std::string& nomeArquivo,
                                                 const std::string& nomeEmpresa,
                                                 const std::string& relatorio,
                                                 const _REG_QH_FILTRO_REL_TOTALIZADORESPS& filtro) {
    CQHRelatorioTotalizadores objeto;
    const auto registro = Filtro<CQHDadosFiltroRelTotalizadores>(filtro);
    // This right is the one for totals by payment form; the report by tax rate below has a
    // separate one.
    return Executa(objeto,
                   &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioTotalizadoresFormasPagto,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioTrocaOperador(
    const std::string& nomeArquivo, const std::string& nomeEmpresa, const std::string& relatorio,
    const _REG_QH_FILTRO_REL_TROCA_OPERADORPS& filtro) {
    CQHRelatorioTrocaOperador objeto;
    const auto registro = Filtro<CQHDadosFiltroRelTrocaOperador>(filtro);
    return Executa(objeto, &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioTrocaOperador,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioTotalizadoresAliquotas(
    const std::string& nomeArquivo, const std::string& nomeEmpresa, const std::string& relatorio,
    const _REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS& filtro) {
    CQHRelatorioTotalizadoresAliquotas objeto;
    const auto registro = Filtro<CQHDadosFiltroRelTotalizadoresAliquotas>(filtro);
    return Executa(objeto,
                   &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioTotalizadoresAliquotas,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioTotalVendas(const std::string& nomeArquivo,
                                               const std::string& nomeEmpresa,
                                               const std::string& relatorio,
                                               const _REG_QH_FILTRO_REL_TOTAL_VENDASPS& filtro) {
    CQHRelatorioTotalVendas objeto;
    const auto registro = Filtro<CQHDadosFiltroRelTotalVendas>(filtro);
    return Executa(objeto, &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioTotalVendas,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioTransacoesTEF(
    const std::string& nomeArquivo, const std::string& nomeEmpresa, const std::string& relatorio,
    const _REG_QH_FILTRO_REL_TRANSACOES_TEFPS& filtro) {
    CQHRelatorioTransacoesTEF objeto;
    const auto registro = Filtro<CQHDadosFiltroRelTransacoesTEF>(filtro);
    return Executa(objeto, &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioTransacoesTEF,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}

long CServidorRelatorios::RelatorioPagamentosPorCupom(
    const std::string& nomeArquivo, const std::string& nomeEmpresa, const std::string& relatorio,
    const _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS& filtro) {
    // Shares the filter structure and record of the issued coupons report but is guarded by its
    // own permission, so the right to one does not grant the other.
    CQHRelatorioPagamentosPorCupom objeto;
    const auto registro = Filtro<CQHDadosFiltroRelCuponsEmitidos>(filtro);
    return Executa(objeto,
                   &CQHDadosUsuarioPermissao::GetPermissao_EmitirRelatorioPagamentosPorCupom,
                   filtro.PonteiroFilial, nomeArquivo, nomeEmpresa, relatorio, registro);
}
