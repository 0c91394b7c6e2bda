/*
 * Holds the logic of the coupon cancellation dialog apart from its window. Abre registers the
 * window with the engine and fills the fields; Confirma or Cancela then chooses the engine's next
 * activity and ends in Fecha, which takes the window off again. A refused or failed confirmation
 * leaves the dialog open.
 */
#include "vbtelas/venda/ModeloCancelamentoCupom.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;

std::string Endereco(const std::string& rua, const std::string& cidade, const std::string& uf) {
    return rua + " - " + cidade + " - " + uf;
}
}  // namespace

void ModeloCancelamentoCupom::Abre(JanelaTela janela) {
    m_janela = janela;
    m_motor.SetOperacaoExecutada(C::OperacaoCancelamentoCupomAberto);
    m_motor.SetWndAtual(janela);
    m_aberto = true;
    // Cleared first because Preenche may return without setting anything.
    m_campos = {};
    Preenche();
}

void ModeloCancelamentoCupom::Preenche() {
    CQHDadosCupom cupom;
    unsigned long cooAtual = 0;
    // A printer that cannot tell leaves the fields empty: the engine's own
    // checks decide when the cashier confirms.
    if (!m_motor.GetDadosUltimoCupomEmitido(&cupom, &cooAtual, kPartesUltimoCupom)) return;
    // A coupon in progress replaces the last one issued, while cooAtual stays as the printer gave
    // it.
    const CQHDadosCupom& emAndamento = *m_motor.GetDadosCupomFiscal();
    if (emAndamento.GetNumeroCOO() != 0 || emAndamento.GetCupomFiscalAberto() != 0)
        cupom.Copiar(&emAndamento);
    m_campos.cooAtual = static_cast<uint32_t>(cooAtual);
    m_campos.cooCupom = cupom.GetNumeroCOO();
    if (cupom.GetPonteiroCliente() != 0) {
        CQHDadosCliente cliente;
        // If this read fails the customer fields stay empty; the data typed on the coupon is used
        // only when there is no customer number.
        if (m_motor.GetConexoes()->LeBufferCliente(cupom.GetPonteiroCliente(), &cliente) >= 0) {
            m_campos.cpfCnpj = cliente.GetCnpjCpf();
            m_campos.nome = cliente.GetNome();
            m_campos.endereco = Endereco(cliente.GetEndereco(), cliente.GetNomeCidade(),
                                         cliente.GetSiglaEstado());
        }
    } else if (cupom.GetQuantidadeCliente() != 0) {
        const CQHDadosCupomDadosCliente& c = cupom.GetRefCliente(0);
        m_campos.cpfCnpj = c.GetCpfCnpj();
        m_campos.nome = c.GetNomeCliente();
        m_campos.endereco = Endereco(c.GetEnderecoCliente(), c.GetMunicipioCliente(), c.GetUF());
    }
}

bool ModeloCancelamentoCupom::Confirma() {
    // The second button, No, is the default, so a stray Enter does not cancel a coupon.
    if (MostraMensagem(static_cast<wxWindow*>(m_janela), 253,
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        return false;
    }
    if (!m_motor.CancelarCupomFiscal()) {
        m_motor.GetTela().MostraErro(*m_motor.GetConexoes()->GetUltimoErro(), m_janela);
        return false;
    }
    m_motor.SetProximaAtividade(C::AtividadeNenhuma);
    Fecha();
    return true;
}

void ModeloCancelamentoCupom::Cancela() {
    m_motor.SetProximaAtividade(C::AtividadePainelControle);
    Fecha();
}

void ModeloCancelamentoCupom::Fecha() {
    // Makes a repeated close harmless: the window is taken off once per Abre.
    if (!m_aberto) return;
    m_aberto = false;
    m_motor.DesempilhaWndAtual();
}
