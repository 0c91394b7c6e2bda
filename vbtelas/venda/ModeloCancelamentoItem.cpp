/*
 * Lets the cashier cancel one item of the coupon in progress. The grid works on the engine's own
 * coupon and connections, handed over in the constructor. Abre pushes the window and Fecha pops
 * it, so Abre comes before Confirma or Cancela. Only a successful cancellation or Cancela sets the
 * next activity.
 */
#include "vbtelas/venda/ModeloCancelamentoItem.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

ModeloCancelamentoItem::ModeloCancelamentoItem(CQHControleEmissaoCupomFiscal& motor)
    : m_motor(motor) {
    m_grade.SetCupom(motor.GetDadosCupomFiscal());
    m_grade.SetConexoes(motor.GetConexoes());
}

void ModeloCancelamentoItem::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoSelecaoItem);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    m_numeroItem = 0;
    m_grade.Preenche();
    if (m_grade.GetQuantidadeLinhas() > 0) SelecionaLinha(0);
}

// The grid is asked before the assignment, so a throw leaves the previous number in place.
void ModeloCancelamentoItem::SelecionaLinha(long linha) { m_numeroItem = m_grade.NumeroItem(linha); }

bool ModeloCancelamentoItem::Confirma() {
    if (MostraMensagem(static_cast<wxWindow*>(m_janela), 255,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return false;
    }
    if (!m_motor.CancelarItemCupomFiscal(m_numeroItem)) {
        m_motor.GetTela().MostraErro(*m_motor.GetConexoes()->GetUltimoErro(), m_janela);
        return false;
    }
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
    return true;
}

void ModeloCancelamentoItem::Cancela() {
    m_motor.SetProximaAtividade(C::AtividadePainelControle);
    Fecha();
}

void ModeloCancelamentoItem::Fecha() {
    // Pops at most once per Abre, however often the dialog is closed.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
