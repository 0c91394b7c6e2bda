/*
 * Resolves a typed location code to one stock lot balance of the current product and branch.
 * Existe loads the lots and compares codes, and when several match it has OnConsulta let the user
 * pick one. SetPosicao then sets the record, text, state and label together. m_escolhido holds the
 * result, while m_lista is a working list that OnConsulta empties when it ends.
 */
#include "vbtelas/cadastros/QHEditLocalES.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"

void ModeloEditLocalES::Limpa() {
    m_escolhido = CQHDadosSaldoLoteEstoque();
    m_lista.RemoveTodos();
}

void ModeloEditLocalES::Esvazia() {
    SetEstado(Vazio);
    SetTextoJanela("");
    Limpa();
}

void ModeloEditLocalES::SetPonteiroFilial(uint32_t ponteiro) {
    // Setting the same branch again must not lose the user's choice; a different one makes the
    // chosen lot meaningless, so everything is cleared.
    if (ponteiro == m_filial) return;
    Esvazia();
    SetStaticText();
    m_filial = ponteiro;
}

void ModeloEditLocalES::SetPonteiroProduto(uint32_t ponteiro) {
    if (ponteiro == m_produto) return;
    Esvazia();
    SetStaticText();
    m_produto = ponteiro;
}

void ModeloEditLocalES::CarregaLista(const T_Lista<CQHDadosSaldoLoteEstoque>* lista) {
    if (lista) {
        // The list passed in must not be m_lista itself, since this would empty it before it is
        // copied.
        m_lista.RemoveTodos();
        for (int i = 0; i < lista->GetQuantidade(); ++i) m_lista.Adiciona(lista->GetRef(i));
        return;
    }
    _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS filtro{};
    filtro.PonteiroProdutoServicoChave = m_produto;
    filtro.PonteiroFilial = m_filial;
    const long s = GetConexoes()->BuscaSaldoLoteEstoque(filtro, &m_lista);
    // The failure is reported here and not returned, so callers simply go on with whatever the
    // list holds.
    if (s < 0) ReportaFalha(s, 390313, "QHEditLocalES", 184);
}

bool ModeloEditLocalES::Existe(const std::string& texto) {
    CarregaLista(nullptr);
    T_Lista<CQHDadosSaldoLoteEstoque> correspondencias;
    int achados = 0;
    for (int i = 0; i < m_lista.GetQuantidade(); ++i) {
        const CQHDadosSaldoLoteEstoque& lote = m_lista.GetRef(i);
        if (lote.GetCodigoVelmoLocal() != texto) continue;
        ++achados;
        // The flag is off while the dialogue of OnConsulta is open. A call made then only counts,
        // so it neither replaces the choice nor opens a second dialogue.
        if (m_pegaCorrespondencias) {
            m_escolhido = lote;
            correspondencias.Adiciona(lote);
        }
    }
    // One match is taken directly. With two, the list is narrowed to those two and the user
    // decides; the result is still true if the dialogue is cancelled.
    if (correspondencias.GetQuantidade() > 1) {
        CarregaLista(&correspondencias);
        OnConsulta();
    }
    return achados > 0;
}

void ModeloEditLocalES::OnConsulta() {
    m_pegaCorrespondencias = false;
    if (CFabricaTelas::Existe(IDD_CONSULTA_LOCAL_ES)) {
        // A list already narrowed by Existe is kept; only an empty one is loaded in full.
        if (m_lista.GetQuantidade() == 0) CarregaLista(nullptr);
        CQHDadosSaldoLoteEstoque escolhido;
        ConsultaTela consulta;
        consulta.lista = &m_lista;
        consulta.ponteiroProduto = m_produto;
        consulta.registroEscolhido = &escolhido;
        if (AbreConsulta(IDD_CONSULTA_LOCAL_ES, consulta) == IDOK) {
            SetPosicao(&escolhido);
            if (escolhido.GetPonteiroVelmoLocal() != 0) SetEstado(Encontrado);
        } else {
            OnCancel();
        }
    }
    // Emptied so that the next consultation loads all lots again instead of showing old matches.
    m_lista.RemoveTodos();
    m_pegaCorrespondencias = true;
}

void ModeloEditLocalES::OnCancel() {
    Esvazia();
    SetStaticText();
}

void ModeloEditLocalES::SetPosicao(uint32_t ponteiro) {
    if (ponteiro == 0) SetPosicao(static_cast<const CQHDadosSaldoLoteEstoque*>(nullptr));
}

void ModeloEditLocalES::SetPosicao(const CQHDadosSaldoLoteEstoque* lote) {
    if (lote == nullptr) {
        Esvazia();
    } else if (lote->GetPonteiroVelmoLocal() != 0) {
        m_escolhido = *lote;
        SetTextoJanela(lote->GetCodigoVelmoLocal());
        SetEstado(Encontrado);
    } else {
        SetEstado(Vazio);
    }
    SetStaticText();
}

bool ModeloEditLocalES::GetPosicao(CQHDadosSaldoLoteEstoque* lote) const {
    // The record is copied even when the result is false; null is allowed for callers that only
    // ask whether a lot is chosen.
    if (lote) *lote = m_escolhido;
    return m_escolhido.GetPonteiroVelmoLocal() != 0;
}

std::string ModeloEditLocalES::GetStaticText() {
    if (GetEstado() != Encontrado || m_escolhido.GetPonteiroVelmoLocal() == 0) return {};
    return m_escolhido.GetNomeLocal();
}

void ModeloEditLocalES::MandaMensagem() { MostraMensagem(nullptr, 632, MB_OK | MB_ICONWARNING); }
