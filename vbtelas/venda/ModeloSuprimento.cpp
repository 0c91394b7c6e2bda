/*
 * Carries a cash supply from opening to closing, in one of two modes. Normally confirming asks the
 * engine to supply a positive amount, and zero just closes. In day-opening mode it only keeps the
 * amount, which must be positive, for the caller to fetch.
 */
#include "vbtelas/venda/ModeloSuprimento.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/ModeloEditValor.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

void ModeloSuprimento::FormataValor(ModeloEditValor& campo) {
    campo.SetExcederDecimais(false);
    campo.SetPodeNegativo(false);
    campo.SetDecimais(2);
    campo.SetInteiros(5);
    campo.SetValor(CY{});
}

void ModeloSuprimento::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(C::OperacaoSuprimento);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
}

bool ModeloSuprimento::Confirma(CY valor, JanelaTela dialogo) {
    // Kept before any check, so GetValorInformado returns the typed amount even after a refusal.
    m_valorInformado = valor;
    if (m_modoAberturaDia) {
        if (valor.int64 <= 0) {
            MostraMensagem(nullptr, 387, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    } else if (valor.int64 > 0 && !m_motor.EfetuaSuprimento(valor)) {
        MostraErroRegistro(*m_conexoes->GetUltimoErro(), static_cast<wxWindow*>(dialogo));
        return false;
    }
    Fecha();
    return true;
}

void ModeloSuprimento::Cancela() { Fecha(); }

void ModeloSuprimento::Fecha() {
    // Only the first close after Abre pops the stack, so a later Cancela does nothing.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
