/*
 * Carries out the document's work on coupons: search, save, ERP hand-over, removal and re-read,
 * using the connection that the rules object hands out. DefineUsuario and InicializaEmpresa come
 * first, since they set the rights and module flags that gate the commands. A coupon key of 0
 * means a new record, and saving, enabling and removing branch on it. BuscaCupons fills the key
 * registry in which AtualizaCupomAtual later looks up the shown coupon. A call that succeeds may
 * still leave a warning in the connection's error record, so successful commands end in
 * MostraAvisoDados.
 */
#include "vbnotas/logica/LogicaNotas.h"

#include <cstring>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/integracao/QHInterpretaErroIntegracao.h"

namespace {

constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr const char* kFonte = "VbNotasDoc";

// Accepts a null connection, answering 0, so that a search that failed for want of one can still
// be reported.
int32_t CodigoServidor(CQHAcesso* conexao) {
    return conexao ? static_cast<int32_t>(conexao->GetUltimoErro()->GetCodigoServidor()) : 0;
}

// Splits a composite key into the date and position that the save and removal calls take;
// BuscaCupons goes the other way, from positions to keys.
_REG_QH_POSICAO_CUPOMPS PosicaoDaChave(uint64_t chave) {
    _REG_QH_POSICAO_CUPOMPS posicao{};
    posicao.DataPosicao = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
    posicao.Posicao = static_cast<uint32_t>(CQHChaveComposta::GetPosicao(chave));
    return posicao;
}

}  // namespace

CLogicaNotas::CLogicaNotas(CRegistroQHDadosCupom& registro) : m_registro(registro) {}

void CLogicaNotas::DefineUsuario(const CQHDadosUsuarioPermissao& permissao, bool supervisor) {
    // The rights are false until this runs, so commands that depend on one stay disabled before a
    // user is known.
    m_podeConsultar = permissao.GetPermissao_ConsultarCupomEmitido() != 0;
    m_podeIntegrarFT = permissao.GetPermissao_IntegrarFT() != 0;
    m_podeIntegrarES = permissao.GetPermissao_IntegrarES() != 0;
    m_podeIntegrarFN = permissao.GetPermissao_IntegrarFN() != 0;
    m_supervisor = supervisor;
}

void CLogicaNotas::InicializaEmpresa(const std::string& empresa, uint32_t usuario, int32_t sessao) {
    // The order is fixed: the company record is read through the connection of the rules object,
    // so that object must be initialised first.
    const long r = m_regras.Inicializa(empresa, usuario, sessao);
    if (r < 0) ReportaErroFatal(static_cast<uint32_t>(r), 383414, 1151, kFonte, 139, kCompilacao);
    CQHDadosEmpresa registro;
    const long lido = m_regras.GetConexoes()->LeEmpresa(&registro);
    if (lido < 0)
        ReportaErroFatal(static_cast<uint32_t>(lido), 393100,
                         CodigoServidor(m_regras.GetConexoes()), kFonte, 143, kCompilacao);
    DefineEmpresa(registro);
}

void CLogicaNotas::DefineEmpresa(const CQHDadosEmpresa& empresa) {
    m_possuiComercial = empresa.GetPossuiVelmoComercial() != 0;
    m_possuiEstoque = empresa.GetPossuiVelmoEstoque() != 0;
    m_possuiFinanceiro = empresa.GetPossuiVelmoFinanceiro() != 0;
}

bool CLogicaNotas::PodeIncluir(bool empresaAberta) const {
    return empresaAberta && m_podeIntegrarFT && m_supervisor;
}

int CLogicaNotas::BuscaCupons(uint32_t movimentoInicial, uint32_t movimentoFinal) {
    CQHAcesso* conexao = m_regras.GetConexoes();
    const _REG_QH_FILTRO_CUPOMPS filtro =
        MontaFiltroBusca(m_filtro, movimentoInicial, movimentoFinal);
    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    // No connection is treated as a failed search.
    const long r = conexao ? conexao->BuscaPonteirosCupomFiscal(filtro, &posicoes) : -1;
    if (r < 0) {
        // Released before the report, because a fatal error may end the program and a failed
        // search may have filled part of the list.
        LiberaLista(&posicoes);
        ReportaErroFatal(static_cast<uint32_t>(r), 382906, CodigoServidor(conexao), kFonte, 167,
                         kCompilacao);
    }
    // With no hits the conversion is skipped, but the registry is still given a count of 0 below.
    std::vector<uint64_t> chaves(posicoes.Quantidade);
    if (posicoes.Quantidade > 0)
        CQHChaveComposta::GetListaChaveCompostaFromCupomFiscal(posicoes.Quantidade, posicoes.Lista,
                                                               chaves.data());
    // The keys are now in the vector, so the list from the search can go.
    LiberaLista(&posicoes);
    // The registry gets its connection before its keys, as it reads coupons by itself later on.
    m_registro.SetConexao(conexao);
    m_registro.AlocaRegistros(static_cast<int>(chaves.size()), chaves.data());
    return static_cast<int>(chaves.size());
}

int32_t CLogicaNotas::GravaRegistro(CMyQHDadosCupom& atual) {
    CQHAcesso* conexao = m_regras.GetConexoes();
    if (conexao == nullptr) return -1;
    const uint64_t chave = CRegistroQHDadosCupom::GetChaveCupom(atual);
    long r = 0;
    if (chave != 0) {
        // A stored coupon in another situation is left alone, and 0 tells the caller that this is
        // no failure.
        if (atual.GetSituacao() != kSituacaoEmitido) return 0;
        const _REG_QH_POSICAO_CUPOMPS posicao = PosicaoDaChave(chave);
        // For a stored coupon only the invoice data is sent, addressed by position; the whole
        // coupon is stored only in the new-record branch.
        r = conexao->GravarDadosNotaFiscal(posicao, &atual);
    } else {
        r = conexao->GravaCupomFiscal(&atual);
        // The key goes back into the record so that the next save takes the stored branch; without
        // it the same coupon would be stored a second time.
        if (r >= 0)
            CRegistroQHDadosCupom::SetChaveCupom(atual, atual.GetChaveCompostaCupomFiscal());
    }
    if (r >= 0) MostraAvisoDados();
    return static_cast<int32_t>(r);
}

void CLogicaNotas::ColetaNovoRegistro(CMyQHDadosCupom& atual) {
    // A stored coupon must not be overwritten by the working one.
    if (CRegistroQHDadosCupom::GetChaveCupom(atual) != 0) return;
    // A working coupon that already has a key keeps its own origin and situation.
    if (m_trabalho.GetChaveCompostaCupomFiscal() == 0) MarcaNotaAvulsa(m_trabalho);
    atual.Copiar(&m_trabalho);
}

void CLogicaNotas::MarcaNotaAvulsa(CQHDadosCupom& cupom) {
    // These marks drive later steps: the origin opens removal and closes stock and finance
    // integration, and the situation lets GravaRegistro update the invoice data once the coupon is
    // stored.
    cupom.SetMD5_Emissor(CQHAcessoRegistry::GetIdentificacaoPAF());
    cupom.SetSituacao(kSituacaoEmitido);
    cupom.SetTipoOrigem(kOrigemNotaAvulsa);
}

bool CLogicaNotas::Habilitado(int comando, const CQHDadosCupom& atual, bool empresaAberta) const {
    if (!empresaAberta) return false;
    const uint64_t chave = CRegistroQHDadosCupom::GetChaveCupom(atual);
    switch (comando) {
        case CMD_GERAR_NOTA_FISCAL:
            return m_podeIntegrarFT && m_possuiComercial && atual.GetSituacao() == kSituacaoEmitido;
        // Stock and finance follow one pattern: user right, company module, stored coupon, and not
        // a standalone invoice.
        case CMD_INTEGRAR_ESTOQUE:
            return m_podeIntegrarES && m_possuiEstoque && chave != 0 &&
                   atual.GetTipoOrigem() != kOrigemNotaAvulsa;
        case CMD_INTEGRAR_FINANCEIRO:
            return m_podeIntegrarFN && m_possuiFinanceiro && chave != 0 &&
                   atual.GetTipoOrigem() != kOrigemNotaAvulsa;
        // The reverse of the integrations: only a stored standalone invoice still in the issued
        // situation can be removed.
        case CMD_REMOVER_NF:
            return PodeIncluir(empresaAberta) && chave != 0 &&
                   atual.GetTipoOrigem() == kOrigemNotaAvulsa &&
                   atual.GetSituacao() == kSituacaoEmitido;
        case CMD_INCLUIR:
            return PodeIncluir(empresaAberta);
        case CMD_ALTERAR_CONSULTAR:
            return chave != 0;
        // These need nothing beyond the open company tested at the top.
        case CMD_FILTRO:
        case CMD_LIMPAR:
        case CMD_MENU_FISCAL:
        case CMD_ATUALIZAR:
        case CMD_IMPRIMIR:
            return true;
        default:
            return false;
    }
}

bool CLogicaNotas::Marcado(int comando, const CQHDadosCupom& atual, bool empresaAberta) const {
    const uint64_t chave = CRegistroQHDadosCupom::GetChaveCupom(atual);
    // The two checks exclude each other: key 0 marks 32773, even with no company open, and any
    // other key marks 32774 once a company is open.
    if (comando == CMD_INCLUIR) return chave == 0;
    if (comando == CMD_ALTERAR_CONSULTAR) return empresaAberta && chave != 0;
    return false;
}

void CLogicaNotas::GerarNotaFiscal(const CQHDadosCupom& atual, bool empresaAberta) {
    // Repeats the right and module tests of Habilitado; the coupon itself is judged by the rules
    // object below.
    if (!empresaAberta || !m_podeIntegrarFT || !m_possuiComercial) return;
    CQHAcesso* conexao = m_regras.GetConexoes();
    if (conexao == nullptr) return;
    const uint64_t chave = CRegistroQHDadosCupom::GetChaveCupom(atual);
    if (!m_regras.ValidarEmissaoNotaFiscal(chave)) {
        // The reason for the refusal is read from the connection's last error, so no other call
        // may come in between.
        MostraErroDados(*conexao->GetUltimoErro());
        return;
    }
    const long r = conexao->GeraNotaFiscal(chave);
    // Any result but 0 is an error code to put into words, positive ones too, whereas the other
    // calls here fail only below 0.
    if (r != 0)
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO,
                            CQHInterpretaErroIntegracao::GetDescricaoErroFT(r));
    else
        MostraAvisoDados();
}

void CLogicaNotas::Integrar(int comando, const CQHDadosCupom& atual, bool empresaAberta,
                            const MostraErrosIntegracao& mostra) {
    // Any command other than stock integration is handled as finance.
    const bool estoque = comando == CMD_INTEGRAR_ESTOQUE;
    const bool pode =
        estoque ? (m_podeIntegrarES && m_possuiEstoque) : (m_podeIntegrarFN && m_possuiFinanceiro);
    if (!empresaAberta || !pode) return;
    CQHAcesso* conexao = m_regras.GetConexoes();
    if (conexao == nullptr) return;
    uint64_t chave = atual.GetChaveCompostaCupomFiscal();
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido;
    // Clears the flag of the integration not asked for, along with the fields not set below.
    std::memset(&pedido, 0, sizeof pedido);
    pedido.Quantidade = 1;
    (estoque ? pedido.IntegrarEstoque : pedido.IntegrarFinanceiro) = 1;
    // The request points at the local key, which therefore has to live until the call returns.
    pedido.ChavesCompostas = &chave;
    _REG_QH_LISTA_INTEGRACAO_ERROPS erros{0, nullptr};
    const long r = conexao->GeraIntegracaoCupomFiscal(&pedido, &erros);
    // The error list outranks the result: when it has entries they are shown, and a negative
    // result is not fatal.
    if (erros.Quantidade > 0) {
        if (mostra) mostra(erros);
    } else if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), estoque ? 0x605A5 : 0x6059D,
                         CodigoServidor(conexao), kFonte, estoque ? 476 : 514, kCompilacao);
    } else {
        MostraAvisoDados();
    }
    // Runs after all three outcomes. The callback only borrows the list and must not keep it.
    LiberaListaIntegracaoErro(&erros);
}

bool CLogicaNotas::RemoverNotaFiscal(const CQHDadosCupom& atual) {
    const uint64_t chave = CRegistroQHDadosCupom::GetChaveCupom(atual);
    if (chave == 0 || atual.GetTipoOrigem() != kOrigemNotaAvulsa) return false;
    // No is the default button, so pressing Enter at once removes nothing.
    if (MostraMensagem(186, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
    CQHAcesso* conexao = m_regras.GetConexoes();
    // True reports the answer Yes, not a removal, so it is returned here and after a failed
    // removal as well.
    if (conexao == nullptr) return true;
    const long r = conexao->RemoveCupomFiscal(PosicaoDaChave(chave));
    if (r < 0)
        MostraMensagem(429, MB_OK | MB_ICONWARNING);
    else
        MostraAvisoDados();
    return true;
}

bool CLogicaNotas::AtualizaCupomAtual(const CQHDadosCupom& atual, CMyQHDadosCupom& lido) {
    const uint64_t chave = CRegistroQHDadosCupom::GetChaveCupom(atual);
    if (chave == 0) return false;
    // A negative position means the list does not hold the coupon, for instance one just stored
    // that the last search did not bring; it is then read by key.
    const int posicao = m_registro.GetPosicao(chave);
    if (posicao >= 0) return m_registro.RecarregaRegistro(posicao, &lido);
    return m_registro.LeCupomCompleto(chave, &lido);
}

void CLogicaNotas::MostraAvisoDados() {
    CQHAcesso* conexao = m_regras.GetConexoes();
    if (conexao == nullptr) return;
    const CQHDadosErro& erro = *conexao->GetUltimoErro();
    // Both tests are needed: a code of 0 means there is nothing to say, and other error types are
    // not warnings. The code doubles as the message number.
    if (erro.GetCodigoErro() != 0 && erro.GetTipoErro() == CQHDadosErro::kAviso)
        MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_OK | MB_ICONWARNING);
}

void CLogicaNotas::MostraErroDados(const CQHDadosErro& erro) {
    // A failed read leaves no message, only its status: reported, never
    // taken for a refusal without words.
    if (erro.GetCodigoErro() == 0 && erro.GetTipoErro() != CQHDadosErro::kAvisoPersonalizado) {
        // Without a code only a negative status is worth reporting; otherwise there is nothing to
        // show. Custom warnings skip this branch because they carry their own text.
        if (erro.GetHr() < 0)
            ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), 0,
                             static_cast<int32_t>(erro.GetCodigoServidor()), kFonte, __LINE__,
                             kCompilacao);
        return;
    }
    switch (erro.GetTipoErro()) {
        case CQHDadosErro::kAviso:
            MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_OK | MB_ICONWARNING);
            break;
        case CQHDadosErro::kAvisoPersonalizado:
            MostraMensagemTexto(TIPO_MENSAGEM_AVISO, erro.GetMensagemErro());
            break;
        // The answer to this question is not passed back, so callers go on the same way after Yes
        // or No.
        case 1:
            MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_YESNO | MB_ICONQUESTION);
            break;
        // A type not listed above is fatal, and is reported under another source name than kFonte.
        default:
            ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()),
                             static_cast<int32_t>(erro.GetCodigoErro()),
                             static_cast<int32_t>(erro.GetCodigoServidor()), "QHMensagemErro",
                             __LINE__, kCompilacao);
    }
}
