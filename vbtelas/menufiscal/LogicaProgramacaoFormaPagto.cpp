/*
 * Lists the base's payment forms that the printer does not have yet and programs them one by one.
 * The printer's names are read first, because they and the printer's name length decide which base
 * forms get listed. An m_aberto of false turns both programming commands off, while the base list
 * is still filled. After a successful run both lists are rebuilt, so the programmed forms leave
 * the base list.
 */
#include "vbtelas/menufiscal/LogicaProgramacaoFormaPagto.h"

#include <cstring>

#include "plataforma/QHConexaoImpressora.h"
#include "plataforma/RegistrosVbDriver.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbtelas/impressora/QHAcessoECF.h"

namespace {
// Information kind of GetTamanhoInformacaoImpressora: a payment form's name.
constexpr unsigned char kInformacaoNomeForma = 1;
}  // namespace

void LogicaProgramacaoFormaPagto::Abre() {
    m_aberto = m_acesso.InicializaAcesso(false, true);
    if (m_aberto) {
        CarregarListaFormaPagtoECF();
        // The length must be known before the base list is built below, since the cut of each name
        // depends on it.
        if (CQHConexaoImpressora* conexao = m_acesso.GetConexaoImpressora())
            m_tamanhoMaximo = conexao->GetTamanhoInformacaoImpressora(kInformacaoNomeForma);
    }
    CarregarListaFormaPagtoBase();
}

void LogicaProgramacaoFormaPagto::CarregarListaFormaPagtoECF() {
    m_nomesECF.clear();
    if (!m_aberto) return;
    CQHConexaoImpressora* conexao = m_acesso.GetConexaoImpressora();
    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO lista{};
    if (!conexao || !conexao->VerificarFormasPagamentoMFD(lista)) {
        // Only Abre sets this flag to true, so after a failed read ProgramaUm and ProgramaTodos
        // return false at once, without a message.
        m_aberto = false;
        return;
    }
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        const char* nome = lista.Lista[i].Nome;
        // A name that fills its whole field may have no terminator, so the length is bounded by
        // the field size.
        m_nomesECF.emplace_back(nome, strnlen(nome, sizeof lista.Lista[i].Nome));
    }
    // The array is the caller's to free; the names were copied into strings above.
    delete[] lista.Lista;
}

std::string LogicaProgramacaoFormaPagto::NomeForma(const CQHDadosFormaPagto& forma) {
    const std::string tef = forma.GetTotalizadorTEF();
    return tef.empty() ? forma.GetDescricao() : tef;
}

void LogicaProgramacaoFormaPagto::CarregarListaFormaPagtoBase() {
    m_base.RemoveTodos();
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    T_Lista<CQHDadosFormaPagto> formas;
    if (m_acesso.GetConexoes()->BuscaFormasPagto(filtro, &formas) < 0) return;
    const auto maximo = static_cast<std::size_t>(m_tamanhoMaximo);
    for (int i = 0; i < formas.GetQuantidade(); ++i) {
        const std::string completo = NomeForma(formas.GetRef(i));
        // Cut in bytes to what the printer keeps (nothing before it answered).
        const std::string curto = completo.substr(0, maximo);
        // With a length of 16, "Cartao Credito Loja Centro" is looked up in the printer as "Cartao
        // Credito L", but among the forms already listed under its full name. The list being built
        // is itself part of the check, which is what drops repeated names.
        if (!ExisteFormaPagto(curto, completo)) m_base.Adiciona(formas.GetRef(i));
    }
}

bool LogicaProgramacaoFormaPagto::ExisteFormaPagto(const std::string& curto,
                                                   const std::string& completo) const {
    for (const std::string& nome : m_nomesECF)
        if (nome == curto) return true;
    for (int i = 0; i < m_base.GetQuantidade(); ++i)
        if (NomeForma(m_base.GetRef(i)) == completo) return true;
    return false;
}

bool LogicaProgramacaoFormaPagto::ProgramaFormaPagto(const CQHDadosFormaPagto& forma) {
    // Either a TEF type or a cheque query is enough to program the form as linked.
    const bool vinculado = forma.GetTipoTEF() != 0 || forma.GetTipoConsultaCheque() != 0;
    if (m_acesso.ProgramaFormaPagamento(NomeForma(forma), vinculado)) return true;
    MostraMensagem(static_cast<int32_t>(m_acesso.GetConexoes()->GetUltimoErro()->GetCodigoErro()),
                   MB_ICONWARNING);
    return false;
}

void LogicaProgramacaoFormaPagto::Recarrega() {
    // The printer's names come first, because the base list is filtered against them.
    CarregarListaFormaPagtoECF();
    CarregarListaFormaPagtoBase();
}

bool LogicaProgramacaoFormaPagto::ProgramaUm(int indice) {
    if (!m_aberto) return false;
    if (indice < 0 || indice >= m_base.GetQuantidade()) {
        MostraMensagem(kMensagemSemSelecao, MB_ICONWARNING);
        return false;
    }
    const CQHDadosFormaPagto forma = m_base.GetRef(indice);
    if (!ProgramaFormaPagto(forma)) return false;
    Recarrega();
    return true;
}

bool LogicaProgramacaoFormaPagto::ProgramaTodos() {
    if (!m_aberto) return false;
    // Forms sent before a failure stay in the printer although the list still shows them, since
    // the reload happens only after the last success.
    const T_Lista<CQHDadosFormaPagto> formas = m_base;
    for (int i = 0; i < formas.GetQuantidade(); ++i)
        if (!ProgramaFormaPagto(formas.GetRef(i))) return false;
    Recarrega();
    return true;
}
