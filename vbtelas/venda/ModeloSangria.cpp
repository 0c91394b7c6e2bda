/*
 * Carries a cash withdrawal from opening to closing against the engine. Opening registers the
 * window and reads the cash; confirming reads it again, checks the amount and withdraws. Success
 * and cancelling end in the same close, while a refusal keeps the window registered for another
 * try.
 */
#include "vbtelas/venda/ModeloSangria.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

void ModeloSangria::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(C::OperacaoSangria);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    MostraValorDisponivel();
}

void ModeloSangria::MostraValorDisponivel() {
    CY valor{};
    // The amount and its text change together or not at all, so they keep agreeing after a failed
    // read.
    if (!m_motor.GetValorEmCaixaDinheiro(valor, 0, 0)) return;
    m_valorDisponivel = valor;
    m_textoDisponivel = FormataValorMilharDecimaisVariaveis(valor);
}

bool ModeloSangria::Confirma(CY valor, JanelaTela dialogo) {
    // The cash of this moment: another till's sale may have changed it.
    MostraValorDisponivel();
    if (valor.int64 > 0) {
        // Equal amounts pass, so the till can be emptied.
        if (valor.int64 > m_valorDisponivel.int64) {
            MostraMensagem(nullptr, 279, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        if (!m_motor.EfetuaSangria(valor)) {
            MostraErroRegistro(*m_conexoes->GetUltimoErro(), static_cast<wxWindow*>(dialogo));
            return false;
        }
    }
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
    return true;
}

void ModeloSangria::Cancela() { Fecha(); }

void ModeloSangria::Fecha() {
    // A second close must not pop a window that belongs to another screen.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
